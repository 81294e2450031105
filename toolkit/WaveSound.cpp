#include "toolkit/WaveSound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace toolkit {

WaveSound::WaveSound() = default;

WaveSound::~WaveSound() = default;

// Qt's sound backend complains on the terminal when it finds no device;
// the game stays silent instead, as it does without the wave file.
bool WaveSound::geraetDa()
{
    if (!geraetDa_) {
        const QtMessageHandler vorher =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        geraetDa_ = !QMediaDevices::audioOutputs().isEmpty();
        qInstallMessageHandler(vorher);
    }
    return *geraetDa_;
}

void WaveSound::sndPlaySound(const std::filesystem::path& datei)
{
    std::error_code fehler;
    if (!geraetDa() || !std::filesystem::is_regular_file(datei, fehler))
        return;
    auto& effekt = effekte_[datei];
    if (!effekt) {
        effekt = std::make_unique<QSoundEffect>();
        effekt->setSource(QUrl::fromLocalFile(QString::fromStdString(datei.string())));
    }
    // A new start cuts the sound short if it is still playing.
    effekt->stop();
    effekt->play();
}

} // namespace toolkit
