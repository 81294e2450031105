#include "toolkit/klang/Wavedatei.h"

#include <QAudioFormat>

#include <sndfile.h>

#include <memory>

namespace toolkit {

namespace {

struct Schliessen {
    void operator()(SNDFILE* datei) const { sf_close(datei); }
};

} // namespace

std::optional<QByteArray> WavedateiLesen(const std::filesystem::path& datei, const QAudioFormat& format)
{
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, Schliessen> wave(sf_open(datei.c_str(), SFM_READ, &info));
    if (!wave || info.samplerate != format.sampleRate() || info.channels != format.channelCount()
        || info.frames <= 0)
        return std::nullopt;
    const qint64 rahmenBytes = qint64(info.channels) * qint64(sizeof(short));
    QByteArray proben(qsizetype(info.frames * rahmenBytes), Qt::Uninitialized);
    // libsndfile converts whatever the file holds (8, 24 or 32 bit, float) to 16 bit.
    const sf_count_t gelesen = sf_readf_short(wave.get(), reinterpret_cast<short*>(proben.data()), info.frames);
    if (gelesen <= 0)
        return std::nullopt;
    proben.truncate(qsizetype(gelesen * rahmenBytes));
    return proben;
}

} // namespace toolkit
