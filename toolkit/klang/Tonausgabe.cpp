#include "toolkit/klang/Tonausgabe.h"

#include "toolkit/klang/Wavedatei.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

namespace toolkit {

namespace {

// The game's wave files: 44.1 kHz, mono, 16 bit.
constexpr int kRate = 44100;
constexpr int kKanaele = 1;
// The stream holds little, so that a new sound follows the call at once, and
// is topped up often, so that a busy machine does not starve it: 20 ms and
// less made a loaded server skip and drop sound. (PulseAudio grants 30 ms
// of this.)
constexpr int kPufferMs = 40;
constexpr int kNachfuellenMs = 5;
// A pause costs the next sound a few milliseconds: only a long one.
constexpr int kRuheNachMs = 10000;

} // namespace

Tonausgabe::Tonausgabe()
{
    format_.setSampleRate(kRate);
    format_.setChannelCount(kKanaele);
    format_.setSampleFormat(QAudioFormat::Int16);
    nachfuellen_.setTimerType(Qt::PreciseTimer);
    nachfuellen_.setInterval(kNachfuellenMs);
    connect(&nachfuellen_, &QTimer::timeout, this, &Tonausgabe::nachfuellen);
}

Tonausgabe::~Tonausgabe()
{
    if (senke_)
        senke_->stop();
}

void Tonausgabe::Oeffnen()
{
    if (senke_)
        return;
    const QAudioDevice geraet = QMediaDevices::defaultAudioOutput();
    if (geraet.isNull() || !geraet.isFormatSupported(format_))
        return;
    senke_ = std::make_unique<QAudioSink>(geraet, format_);
    senke_->setBufferSize(format_.bytesForDuration(kPufferMs * 1000));
    connect(senke_.get(), &QAudioSink::stateChanged, this, &Tonausgabe::zustandGeaendert);
    ziel_ = senke_->start();
    // A failed start may have closed the stream already, through its signal.
    if (senke_ && (!ziel_ || senke_->error() != QAudio::NoError)) {
        schliessen();
        return;
    }
    nachfuellen();
    nachfuellen_.start();
}

void Tonausgabe::Abspielen(const std::filesystem::path& datei)
{
    Oeffnen();
    const QByteArray* klang = proben(datei);
    if (!senke_ || !klang)
        return;
    if (senke_->state() == QAudio::SuspendedState) {
        senke_->resume();
        nachfuellen_.start();
    }
    quelle_.Starten(*klang);
    stilleRunden_ = 0;
    nachfuellen();
}

void Tonausgabe::nachfuellen()
{
    if (!senke_)
        return;
    const qsizetype frei = senke_->bytesFree();
    if (frei > 0) {
        puffer_.resize(frei);
        ziel_->write(puffer_.constData(), quelle_.read(puffer_.data(), frei));
    }
    // Pausing asks the server, which must still be there (a stream that it
    // has dropped reports less than nothing free).
    if (!quelle_.Klingt() && ++stilleRunden_ * kNachfuellenMs >= kRuheNachMs && frei >= 0) {
        nachfuellen_.stop();
        senke_->suspend();
    }
}

// A server that goes away stops the stream with an error; the next sound
// opens a new one.
void Tonausgabe::zustandGeaendert(QAudio::State zustand)
{
    if (zustand == QAudio::StoppedState && senke_ && senke_->error() != QAudio::NoError)
        schliessen();
}

// Called from the stream's own signal too, so it goes later.
void Tonausgabe::schliessen()
{
    nachfuellen_.stop();
    ziel_ = nullptr;
    senke_->disconnect(this);
    senke_.release()->deleteLater();
}

// Each file is read once; one that cannot be read is tried again next time.
const QByteArray* Tonausgabe::proben(const std::filesystem::path& datei)
{
    if (const auto gelesen = wellen_.find(datei); gelesen != wellen_.end())
        return &gelesen->second;
    std::optional<QByteArray> neu = WavedateiLesen(datei, format_);
    if (!neu)
        return nullptr;
    return &wellen_.emplace(datei, std::move(*neu)).first->second;
}

} // namespace toolkit
