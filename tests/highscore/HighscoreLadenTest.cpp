/*
 * Tests HighscoreLaden against raw file bytes. Each case writes bytes, or leaves no file, then
 * loads into the prefilled Vorbelegung table and compares the rows. A case ends in one of three
 * ways: the table is untouched, only some rows are overwritten, or the whole table falls back to
 * Standardtabelle. Further cases parse one score text, and others put a directory, a FIFO, a link
 * to a FIFO, a link to a device or a link to a real file where highscore.dat is expected.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Testnamen.h"
#include "Testordner.h"
#include "highscore/HighscoreDatei.h"
#include "highscore/Tabellentext.h"

namespace morvedan {
namespace {

using test::Dateiinhalt;
using test::Laengenfeld;
using test::Vorbelegung;

// Ten rows unlike the default rows, as a plain table text.
HighscoreTabelle ZehnDateizeilen()
{
    // The names Datei0 to Datei9 and the scores 100 down to 91 differ from the default rows, so a
    // fallback cannot pass for a successful read.
    HighscoreTabelle tabelle;
    for (int zeile = 0; zeile < kZeilen; ++zeile) {
        tabelle.HighscoreNamen[zeile] = "Datei" + std::to_string(zeile);
        tabelle.HighscorePunkte[zeile] = static_cast<std::int16_t>(100 - zeile);
    }
    return tabelle;
}

// The prefilled table with its first rows replaced.
HighscoreTabelle ErsteZeilen(const std::vector<std::pair<Text, std::int16_t>>& zeilen)
{
    // Rows past the given ones keep their prefilled values, which lets a case show which rows the
    // loader left alone.
    HighscoreTabelle tabelle = Vorbelegung();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        tabelle.HighscoreNamen[i] = zeilen[i].first;
        tabelle.HighscorePunkte[i] = zeilen[i].second;
    }
    return tabelle;
}

// Each part is optional, so a case can change only the name or only the score of one row.
HighscoreTabelle Geaendert(HighscoreTabelle tabelle, int zeile, std::optional<Text> name, std::optional<std::int16_t> punkte)
{
    if (name) {
        tabelle.HighscoreNamen[zeile] = *name;
    }
    if (punkte) {
        tabelle.HighscorePunkte[zeile] = *punkte;
    }
    return tabelle;
}

struct Lesefall {
    const char* beschreibung;
    std::optional<std::string> datei;  // empty: there is no file
    HighscoreTabelle erwartet;         // starting from Vorbelegung()
};

// gtest prints a failing parameter through this, showing the case's description.
void PrintTo(const Lesefall& f, std::ostream* os)
{
    *os << f.beschreibung;
}

class HighscoreLaden : public testing::TestWithParam<Lesefall> {
protected:
    test::Testordner ordner;
    HighscoreDatei datei{ordner.Pfad()};
};

TEST_P(HighscoreLaden, fileContentsGiveTheseRows)
{
    if (GetParam().datei) {
        test::BytesSchreiben(datei.Pfad(), *GetParam().datei);
    }
    // Starting from Vorbelegung rather than an empty table makes rows the loader leaves alone
    // visible.
    HighscoreTabelle tabelle = Vorbelegung();
    datei.HighscoreLaden(tabelle);
    EXPECT_EQ(tabelle.HighscoreNamen, GetParam().erwartet.HighscoreNamen);
    EXPECT_EQ(tabelle.HighscorePunkte, GetParam().erwartet.HighscorePunkte);
}

// This is built once and used as plain text by several cases below.
const Text kZehnZeilen = Tabellentext(ZehnDateizeilen());

// Bytes 1E 80 form the little-endian 16-bit value 0x801E, which is -32738 as a signed value, and
// FF FF is -1. Both negative lengths give the default rows, while length 0 reads nothing. A second
// name separator overwrites the name, and a score separator without a name sets only the score.
// Bytes past the length field are never read. A score out of range after some rows were already
// filled still discards those rows for the defaults.
INSTANTIATE_TEST_SUITE_P(
    Highscore, HighscoreLaden,
    testing::Values(
        Lesefall{"missingFileGivesTheDefaultRows", std::nullopt, Standardtabelle()},
        Lesefall{"emptyFileChangesNoRow", "", Vorbelegung()},
        Lesefall{"oneByteFileChangesNoRow", "\x07", Vorbelegung()},
        Lesefall{"zeroLengthChangesNoRow", Laengenfeld(0) + Verschluesseln("a\x0C" "1\x0D", Schluessel), Vorbelegung()},
        Lesefall{"negativeLengthGivesTheDefaultRows", Text("\x1E\x80", 2) + Verschluesseln(kZehnZeilen, Schluessel),
                 Standardtabelle()},
        Lesefall{"lengthMinusOneGivesTheDefaultRows", "\xFF\xFF", Standardtabelle()},
        Lesefall{"tenRowsFillTheTable", Dateiinhalt(kZehnZeilen), ZehnDateizeilen()},
        Lesefall{"threeRowsLeaveTheOtherRowsAsTheyWere", Dateiinhalt("a\x0C" "1\x0D" "b\x0C" "2\x0D" "c\x0C" "3\x0D"),
                 ErsteZeilen({{"a", 1}, {"b", 2}, {"c", 3}})},
        Lesefall{"eleventhRowGivesTheDefaultRows", Dateiinhalt(kZehnZeilen + "x\x0C"), Standardtabelle()},
        Lesefall{"charactersBehindTheTenthRowWithoutSeparatorAreDropped", Dateiinhalt(kZehnZeilen + "rest"),
                 ZehnDateizeilen()},
        Lesefall{"tailBehindTheLengthIsIgnored", Dateiinhalt(kZehnZeilen) + "\x0C\x0D\x0C" "alt" + Schluessel,
                 ZehnDateizeilen()},
        Lesefall{"fileShorterThanItsLengthFillsTheRowsPresent",
                 Laengenfeld(200) + Verschluesseln("a\x0C" "1\x0D" "b\x0C" "2", Schluessel),
                 Geaendert(ErsteZeilen({{"a", 1}}), 1, "b", std::nullopt)},
        Lesefall{"secondNameSeparatorSetsTheNameAgain", Dateiinhalt("a\x0C" "b\x0C" "5\x0D"), ErsteZeilen({{"b", 5}})},
        Lesefall{"scoreSeparatorWithoutNameChangesOnlyTheScore", Dateiinhalt("7\x0D" "c\x0C" "8\x0D"),
                 Geaendert(ErsteZeilen({{"alt0", 7}}), 1, "c", 8)},
        Lesefall{"adjacentSeparatorsGiveAnEmptyNameAndZero", Dateiinhalt("\x0C\x0D\x0D"), ErsteZeilen({{"", 0}, {"alt1", 0}})},
        Lesefall{"blanksAtBothEndsOfANameStay", Dateiinhalt("  Yoga \x0C" "1\x0D"), ErsteZeilen({{"  Yoga ", 1}})},
        Lesefall{"zeroBytesInANameStay", Dateiinhalt(Text("a\0b\x0C" "1\x0D", 6)), ErsteZeilen({{Text("a\0b", 3), 1}})},
        Lesefall{"outOfRangeScoreAfterRowsWereFilledGivesTheDefaultRows",
                 Dateiinhalt("a\x0C" "1\x0D" "b\x0C" "40000\x0D"), Standardtabelle()}),
    [](const testing::TestParamInfo<Lesefall>& info) { return info.param.beschreibung; });

struct Punktefall {
    Text text;
    std::optional<std::int16_t> punkte;  // empty: the default rows
};

void PrintTo(const Punktefall& f, std::ostream* os)
{
    *os << "score text " << testing::PrintToString(f.text) << " gives "
        << (f.punkte ? std::to_string(*f.punkte) : std::string("the default rows"));
}

class GespeicherterPunktetext : public testing::TestWithParam<Punktefall> {
protected:
    test::Testordner ordner;
    HighscoreDatei datei{ordner.Pfad()};
};

TEST_P(GespeicherterPunktetext, scoreTextReadsAsThisScoreOrGivesTheDefaultRows)
{
    // The name is "n", followed by the score text and the score separator.
    test::BytesSchreiben(datei.Pfad(), Dateiinhalt("n\x0C" + GetParam().text + "\x0D"));
    HighscoreTabelle tabelle = Vorbelegung();
    datei.HighscoreLaden(tabelle);
    const HighscoreTabelle erwartet = GetParam().punkte ? ErsteZeilen({{"n", *GetParam().punkte}}) : Standardtabelle();
    EXPECT_EQ(tabelle.HighscoreNamen, erwartet.HighscoreNamen);
    EXPECT_EQ(tabelle.HighscorePunkte, erwartet.HighscorePunkte);
}

// A score text is read from its leading digits with inner blanks skipped, so " 1 2" gives 12. A
// fraction is rounded half to even: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. So 32767.5 rounds
// to 32768, which is out of range and gives the defaults, while -32768.5 rounds to -32768 and
// fits. Empty text and "x" both give 0.
INSTANTIATE_TEST_SUITE_P(Highscore, GespeicherterPunktetext,
                         testing::Values(Punktefall{"12abc", 12}, Punktefall{" 1 2", 12}, Punktefall{"-5", -5},
                                         Punktefall{"2.5", 2}, Punktefall{"3.5", 4}, Punktefall{"-2.5", -2},
                                         Punktefall{"32767.5", std::nullopt}, Punktefall{"-32768.5", -32768},
                                         Punktefall{"", 0}, Punktefall{"x", 0}, Punktefall{"-32769", std::nullopt}),
                         [](const testing::TestParamInfo<Punktefall>& info) {
                             // The index prefix makes each name unique, whatever AlsTestname makes
                             // of the text.
                             return std::to_string(info.index) + "_" + test::AlsTestname(info.param.text);
                         });

struct Dateiart {
    const char* name;
    // Creates the non-regular file at the given path of highscore.dat.
    void (*anlegen)(const std::filesystem::path& pfad);
};

constexpr unsigned kWachhundSekunden = 60;

class KeineRegulaereDatei : public testing::TestWithParam<Dateiart> {};

// A FIFO would block an ordinary open until something writes to it.
TEST_P(KeineRegulaereDatei, givesTheDefaultRowsWithoutBlocking)
{
    test::Testordner ordner;
    const HighscoreDatei datei(ordner.Pfad());
    GetParam().anlegen(datei.Pfad());
    HighscoreTabelle tabelle = Vorbelegung();
    alarm(kWachhundSekunden);  // ends a blocked read by SIGALRM instead of hanging the test
    datei.HighscoreLaden(tabelle);
    alarm(0);
    // Each kind of non-regular file replaces the whole table with the default rows rather than
    // leaving the prefill.
    EXPECT_EQ(tabelle, Standardtabelle());
}

INSTANTIATE_TEST_SUITE_P(
    Highscore, KeineRegulaereDatei,
    testing::Values(
        Dateiart{"directory", [](const std::filesystem::path& pfad) { std::filesystem::create_directory(pfad); }},
        Dateiart{"fifo", [](const std::filesystem::path& pfad) { ASSERT_EQ(mkfifo(pfad.c_str(), 0644), 0); }},
        Dateiart{"linkToAFifo",
                 [](const std::filesystem::path& pfad) {
                     // The FIFO sits beside highscore.dat, and the link names it relative to its
                     // own folder.
                     ASSERT_EQ(mkfifo((pfad.parent_path() / "fifo").c_str(), 0644), 0);
                     std::filesystem::create_symlink("fifo", pfad);
                 }},
        Dateiart{"linkToADevice",
                 [](const std::filesystem::path& pfad) { std::filesystem::create_symlink("/dev/zero", pfad); }}),
    [](const testing::TestParamInfo<Dateiart>& info) { return info.param.name; });

TEST(HighscoreLadenOhneDatei, linkedFileIsReadThroughItsLink)
{
    test::Testordner ordner;
    const HighscoreDatei datei(ordner.Pfad());
    test::BytesSchreiben(ordner.Pfad() / "echt.dat", Dateiinhalt(kZehnZeilen));
    // The link is relative, so it is resolved against the folder that holds the link.
    std::filesystem::create_symlink("echt.dat", datei.Pfad());
    HighscoreTabelle tabelle = Vorbelegung();
    datei.HighscoreLaden(tabelle);
    EXPECT_EQ(tabelle, ZehnDateizeilen());
}

TEST(HighscoreLadenOhneDatei, pathIsTheFolderJoinedWithHighscoreDat)
{
    // Building a HighscoreDatei only joins the paths, so the folder need not exist.
    EXPECT_EQ(HighscoreDatei("/spiel/ordner").Pfad(), std::filesystem::path("/spiel/ordner/highscore.dat"));
}

}  // namespace
}  // namespace morvedan
