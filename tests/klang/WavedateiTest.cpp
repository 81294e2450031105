// Reading a wave file into the output's format: 16-bit samples at 44.1 kHz,
// mono. Each case is a small file written byte by byte.
#include "toolkit/klang/Wavedatei.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Writes the low `bytes` bytes of wert least significant first, as RIFF stores numbers:
// kleinEndig(0x1234, 2) gives 34 12.
QByteArray kleinEndig(std::uint32_t wert, int bytes)
{
    QByteArray b;
    for (int i = 0; i < bytes; ++i)
        b.append(char((wert >> (8 * i)) & 0xff));
    return b;
}

// Format codes of the fmt chunk from the WAVE format: 1 is integer PCM, 3 is IEEE float.
constexpr int kPcm = 1;
constexpr int kFliesskomma = 3;

// A RIFF/WAVE file with a "fmt " chunk and a "data" chunk holding daten.
QByteArray wave(int rate, int kanaele, int bits, const QByteArray& daten, int art = kPcm)
{
    // Bytes per frame: 2 for 16-bit mono, 4 for 16-bit stereo; the byte rate field is rate times
    // this.
    const int block = kanaele * bits / 8;
    QByteArray fmt = kleinEndig(art, 2) + kleinEndig(kanaele, 2) + kleinEndig(rate, 4) + kleinEndig(rate * block, 4)
                     + kleinEndig(block, 2) + kleinEndig(bits, 2);
    // The fmt chunk size 16 covers the basic PCM fields. The RIFF size counts only what follows
    // it, so the file's first 8 bytes are not included.
    QByteArray inhalt = "WAVE" + QByteArray("fmt ") + kleinEndig(16, 4) + fmt + "data" + kleinEndig(daten.size(), 4)
                        + daten;
    return "RIFF" + kleinEndig(inhalt.size(), 4) + inhalt;
}

QByteArray int16(std::vector<std::int16_t> proben)
{
    QByteArray b;
    for (std::int16_t p : proben)
        b += kleinEndig(std::uint16_t(p), 2);
    return b;
}

QByteArray int32(std::vector<std::int32_t> proben)
{
    QByteArray b;
    for (std::int32_t p : proben)
        b += kleinEndig(std::uint32_t(p), 4);
    return b;
}

struct Fall {
    std::string name;
    QByteArray datei;
    // nullopt means the reader is expected to refuse the file.
    std::optional<QByteArray> erwartet; // the samples as 16-bit, or nothing
};

// Lets GoogleTest name a case by its name rather than dumping its bytes.
void PrintTo(const Fall& fall, std::ostream* os)
{
    *os << fall.name;
}

const QByteArray kProben = int16({0, 1000, -1000, 32767, -32768});

// For 8 bits, 0xff is 127 above silence, and 127 times 256 gives 32512. For 32 bits the top 16
// bits are kept, so 65536 becomes 1. chopped(1) drops the last data byte, and left(30) ends inside
// the fmt chunk, which runs to byte 36.
const Fall kFaelle[] = {
    {"sixteenBitMonoAsItStands", wave(44100, 1, 16, kProben), kProben},
    // Unsigned 8 bit: 128 is silence; 255 and 0 are the loudest.
    {"eightBitWidened", wave(44100, 1, 8, QByteArray("\x80\xff\x00", 3)), int16({0, 32512, -32768})},
    {"thirtyTwoBitNarrowed", wave(44100, 1, 32, int32({0, 2147483647, -2147483647 - 1, 65536})),
     int16({0, 32767, -32768, 1})},
    {"dataCutShortRefused", wave(44100, 1, 16, kProben).chopped(1), std::nullopt},
    {"floatRefused", wave(44100, 1, 32, int32({0, 0x3f800000}), kFliesskomma), std::nullopt},
    {"otherRateRefused", wave(22050, 1, 16, kProben), std::nullopt},
    {"stereoRefused", wave(44100, 2, 16, kProben + kProben), std::nullopt},
    {"noSamplesRefused", wave(44100, 1, 16, QByteArray()), std::nullopt},
    {"headerCutShortRefused", wave(44100, 1, 16, kProben).left(30), std::nullopt},
    {"notAWaveRefused", QByteArray("laser\n"), std::nullopt},
    {"emptyFileRefused", QByteArray(), std::nullopt},
};

class Wavedatei : public ::testing::TestWithParam<Fall> {};

TEST_P(Wavedatei, readsIntoTheOutputsFormat)
{
    const QTemporaryDir ordner;
    const std::string pfad = ordner.filePath(QStringLiteral("klang.wav")).toStdString();
    // The temporary stream is flushed and closed at the end of the statement, before the read.
    std::ofstream(pfad, std::ios::binary).write(GetParam().datei.constData(), GetParam().datei.size());
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);

    const std::optional<QByteArray> gelesen = toolkit::WavedateiLesen(pfad, format);

    // Stops when only one side has a value, so both optionals are engaged below. Comparing hex
    // strings shows the differing bytes readably.
    ASSERT_EQ(gelesen.has_value(), GetParam().erwartet.has_value());
    if (gelesen) {
        EXPECT_EQ(gelesen->toHex(' '), GetParam().erwartet->toHex(' '));
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Wavedatei, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return info.param.name; });

// A path that does not exist gives nullopt, like a refused file.
TEST(WavedateiOhneDatei, aMissingFileGivesNothing)
{
    const QTemporaryDir ordner;
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    EXPECT_FALSE(toolkit::WavedateiLesen(ordner.filePath(QStringLiteral("fehlt.wav")).toStdString(), format));
}

} // namespace
