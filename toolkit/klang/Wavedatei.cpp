#include "toolkit/klang/Wavedatei.h"

#include <QAudioFormat>
#include <QFile>
#include <QWaveDecoder>

#include <cstring>

namespace toolkit {

namespace {

// A sample of 8 or 32 bits (the decoder knows integer PCM only; 16 bits
// need no change) as a 16-bit sample: unsigned 8 bit is moved to zero and
// widened, 32 bit keeps its top half. (QAudioFormat::normalizedSampleValue
// maps 255 above 1.0 in Qt 6.4.)
qint16 alsInt16(const char* probe, QAudioFormat::SampleFormat format)
{
    if (format == QAudioFormat::UInt8)
        return qint16((int(*reinterpret_cast<const quint8*>(probe)) - 128) * 256);
    qint32 wert;
    std::memcpy(&wert, probe, sizeof wert);
    return qint16(wert >> 16);
}

QByteArray alsInt16(const QByteArray& roh, const QAudioFormat& format)
{
    if (format.sampleFormat() == QAudioFormat::Int16)
        return roh;
    const int probeBytes = format.bytesPerSample();
    const qsizetype anzahl = roh.size() / probeBytes;
    QByteArray proben(anzahl * qsizetype(sizeof(qint16)), Qt::Uninitialized);
    for (qsizetype i = 0; i < anzahl; ++i) {
        const qint16 wert = alsInt16(roh.constData() + i * probeBytes, format.sampleFormat());
        std::memcpy(proben.data() + i * qsizetype(sizeof wert), &wert, sizeof wert);
    }
    return proben;
}

} // namespace

std::optional<QByteArray> WavedateiLesen(const std::filesystem::path& datei, const QAudioFormat& format)
{
    QFile wave(QString::fromStdString(datei.string()));
    if (!wave.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The decoder reads the header from a file at once, within open().
    QWaveDecoder decoder(&wave);
    if (!decoder.open(QIODevice::ReadOnly))
        return std::nullopt;
    // It knows no format for a file cut short or in a form it cannot read.
    const QAudioFormat gelesen = decoder.audioFormat();
    if (!gelesen.isValid() || gelesen.sampleRate() != format.sampleRate()
        || gelesen.channelCount() != format.channelCount())
        return std::nullopt;
    QByteArray roh = decoder.readAll();
    roh.truncate(roh.size() - roh.size() % gelesen.bytesPerFrame());
    if (roh.isEmpty())
        return std::nullopt;
    return alsInt16(roh, gelesen);
}

} // namespace toolkit
