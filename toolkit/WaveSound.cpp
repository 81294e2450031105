#include "toolkit/WaveSound.h"

#include <QLoggingCategory>
#include <QSoundEffect>
#include <QUrl>

namespace toolkit {

WaveSound::WaveSound()
{
    // Without an audio device Qt warns on every sound; the game stays
    // silent instead, as it does without the wave file.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia.*=false"));
}

WaveSound::~WaveSound() = default;

void WaveSound::sndPlaySound(const std::filesystem::path& datei)
{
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
