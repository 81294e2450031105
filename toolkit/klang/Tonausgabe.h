#pragma once

#include "toolkit/Klangausgabe.h"
#include "toolkit/klang/Klangquelle.h"

#include <QAudio>
#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <filesystem>
#include <map>
#include <memory>

class QAudioSink;

namespace toolkit {

// The sound module's output: one audio stream, opened once, kept running on
// silence and topped up every few milliseconds, through which a new sound
// starts at once. After ten seconds of silence the stream pauses, so that a
// quiet game costs no CPU, and the next sound resumes it. Lives in the
// thread that calls it, which needs an event loop.
class Tonausgabe : public QObject, public Klangausgabe {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "de.morvedan.Klangausgabe/1")
    Q_INTERFACES(toolkit::Klangausgabe)
public:
    Tonausgabe();
    ~Tonausgabe() override;

    void Oeffnen() override;
    void Abspielen(const std::filesystem::path& datei) override;

private:
    void nachfuellen();
    void zustandGeaendert(QAudio::State zustand);
    void schliessen();
    const QByteArray* proben(const std::filesystem::path& datei);

    QAudioFormat format_;
    Klangquelle quelle_;
    QTimer nachfuellen_;
    QByteArray puffer_;
    int stilleRunden_ = 0; // top-ups since the last sound ended
    std::unique_ptr<QAudioSink> senke_;
    QIODevice* ziel_ = nullptr; // the stream's input, owned by senke_
    std::map<std::filesystem::path, QByteArray> wellen_;
};

} // namespace toolkit
