/*
 * Tests HighscoreSpeichern. It covers where a score is inserted, the score being reset to 0 only
 * when inserted, and the byte layout on disk. It also covers how a name is cleaned and cut, and
 * that the tail of a longer old file is kept. Each failure must leave existing files as they were
 * and print exactly one line on stderr. Results are checked by reading back through
 * HighscoreLaden, so the save and the load are tested as a pair.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>

#include "Spielerrechte.h"
#include "Testordner.h"
#include "highscore/HighscoreDatei.h"

namespace morvedan {
namespace {

namespace fs = std::filesystem;
using test::BytesLesen;
using test::BytesSchreiben;
using test::Dateiinhalt;

// This is the largest value of the signed 16-bit length field.
constexpr std::size_t kLaengeMax = 32767;
constexpr std::size_t kNamenlaengeMax = 3268;

class HighscoreSpeichernTest : public testing::Test {
protected:
    // Loading into an empty table makes every row come from the file.
    HighscoreTabelle Gelesen() const
    {
        HighscoreTabelle tabelle;
        datei.HighscoreLaden(tabelle);
        return tabelle;
    }

    test::Testordner ordner;
    HighscoreDatei datei{ordner.Pfad()};
};

struct Einfuegefall {
    std::int16_t punktestand;
    int zeileDesSpielers;  // -1: not inserted
    // These are the scores of all ten rows after the save.
    std::array<std::int16_t, kZeilen> punkteDanach;
    // This is the caller's score after the save: 0 when inserted, otherwise unchanged.
    std::int16_t punktestandDanach;
};

void PrintTo(const Einfuegefall& f, std::ostream* os)
{
    *os << "score " << f.punktestand << " into row " << f.zeileDesSpielers;
}

class EinfuegenInDieStandardtabelle : public HighscoreSpeichernTest,
                                      public testing::WithParamInterface<Einfuegefall> {};

// A score goes above the first row it beats. For example, 210 ties with row 4 and lands in row 5
// below it, and 160 ties with the last row and is not inserted.
TEST_P(EinfuegenInDieStandardtabelle, scoreTakesThePlaceAboveTheFirstLowerRow)
{
    const Einfuegefall& fall = GetParam();
    const HighscoreTabelle standard = Standardtabelle();
    std::int16_t punktestand = fall.punktestand;

    ASSERT_TRUE(datei.HighscoreSpeichern(standard, "Ann", punktestand));

    const HighscoreTabelle gelesen = Gelesen();
    EXPECT_EQ(gelesen.HighscorePunkte, fall.punkteDanach);
    for (int zeile = 0; zeile < kZeilen; ++zeile) {
        const bool darunter = fall.zeileDesSpielers >= 0 && zeile > fall.zeileDesSpielers;
        // Rows below the player's row hold the default names shifted down by one, so the old last
        // row falls out.
        const Text erwartet = zeile == fall.zeileDesSpielers ? "Ann" : standard.HighscoreNamen[zeile - (darunter ? 1 : 0)];
        EXPECT_EQ(gelesen.HighscoreNamen[zeile], erwartet) << "row " << zeile;
    }
    EXPECT_EQ(punktestand, fall.punktestandDanach);
}

INSTANTIATE_TEST_SUITE_P(
    Highscore, EinfuegenInDieStandardtabelle,
    testing::Values(
        Einfuegefall{300, 0, {300, 250, 240, 230, 220, 210, 200, 190, 180, 170}, 0},
        Einfuegefall{245, 1, {250, 245, 240, 230, 220, 210, 200, 190, 180, 170}, 0},
        Einfuegefall{210, 5, {250, 240, 230, 220, 210, 210, 200, 190, 180, 170}, 0},
        Einfuegefall{161, 9, {250, 240, 230, 220, 210, 200, 190, 180, 170, 161}, 0},
        Einfuegefall{160, -1, {250, 240, 230, 220, 210, 200, 190, 180, 170, 160}, 160},
        Einfuegefall{0, -1, {250, 240, 230, 220, 210, 200, 190, 180, 170, 160}, 0}),
    [](const testing::TestParamInfo<Einfuegefall>& info) {
        const Einfuegefall& f = info.param;
        return "score" + std::to_string(f.punktestand)
            + (f.zeileDesSpielers < 0 ? std::string("TakesNoRow") : "IntoRow" + std::to_string(f.zeileDesSpielers));
    });

// The length is 33 (0x21): "Ann", a separator, "3" and a separator make 6 bytes, and nine empty
// rows of 3 bytes each make 27.
TEST_F(HighscoreSpeichernTest, writtenFileIsLittleEndianLengthAndScrambledRowsWithEmptyRowsAs0C300D)
{
    std::int16_t punktestand = 3;
    // The empty table has ten empty names with score 0, so 3 beats row 0 and the old last row is
    // dropped.
    ASSERT_TRUE(datei.HighscoreSpeichern(HighscoreTabelle{}, "Ann", punktestand));
    Text leereZeilen;
    for (int i = 1; i < kZeilen; ++i) {
        leereZeilen += "\x0C\x30\x0D";
    }
    EXPECT_EQ(BytesLesen(datei.Pfad()), std::string("\x21\x00", 2) + Verschluesseln("Ann\x0C\x33\x0D" + leereZeilen, Schluessel));
    EXPECT_EQ(punktestand, 0);
}

TEST_F(HighscoreSpeichernTest, emptyPlayersNameReadsBackAsAnEmptyName)
{
    std::int16_t punktestand = 300;
    ASSERT_TRUE(datei.HighscoreSpeichern(Standardtabelle(), "", punktestand));
    EXPECT_EQ(Gelesen().HighscoreNamen[0], "");
    EXPECT_EQ(Gelesen().HighscorePunkte[0], 300);
}

TEST_F(HighscoreSpeichernTest, longerOldFileKeepsItsTailAndStillReadsBackRight)
{
    // The old file is longer than the new content, which tests that its tail is kept.
    const std::string alt(5000, '\xAB');
    BytesSchreiben(datei.Pfad(), alt);
    std::int16_t punktestand = 0;

    ASSERT_TRUE(datei.HighscoreSpeichern(Standardtabelle(), "Ann", punktestand));

    const std::string neu = Dateiinhalt(
        "Tolbern\x0C" "250\x0DYoga\x0C" "240\x0DMaze Window\x0C" "230\x0D" "Arnakin\x0C" "220\x0DOpi-Wahn\x0C" "210\x0D"
        "Commandant Condy\x0C" "200\x0D" "General Grovous\x0C" "190\x0D" "Connt Dauko\x0C" "180\x0D"
        "Dloidika\x0C" "170\x0D" "R3-D4\x0C" "160\x0D");
    // Only the first bytes are overwritten, so the file keeps its 5000 bytes.
    EXPECT_EQ(BytesLesen(datei.Pfad()), neu + alt.substr(neu.size()));
    // The length field makes the loader stop before the old tail.
    EXPECT_EQ(Gelesen(), Standardtabelle());
}

TEST_F(HighscoreSpeichernTest, tenVariedRowsReadBackIdentically)
{
    HighscoreTabelle tabelle;
    // Zero bytes, high bytes, blanks, an empty name, a long name and the key itself must all
    // survive the scrambling and the separators.
    tabelle.HighscoreNamen = {Text("a\0b", 3), Text("\0", 1), "\xFF\xFF", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF", " Yoga ", "",
                              "R3-D4", Text(500, 'x'), "\x80\x9F", Schluessel};
    tabelle.HighscorePunkte = {32767, 250, 1, 0, -1, -250, -32768, 32767, 7, -7};
    std::int16_t punktestand = -32768;  // beats no row

    ASSERT_TRUE(datei.HighscoreSpeichern(tabelle, "Ann", punktestand));

    EXPECT_EQ(Gelesen(), tabelle);
    EXPECT_EQ(punktestand, -32768);
}

TEST_F(HighscoreSpeichernTest, separatorsInThePlayersNameAreWrittenAsBlanks)
{
    std::int16_t punktestand = 300;
    // Both separator bytes become blanks, which gives "a 1 b ", so the name cannot split a row.
    ASSERT_TRUE(datei.HighscoreSpeichern(Standardtabelle(), "a\x0C" "1\x0D" "b\x0D", punktestand));
    const HighscoreTabelle gelesen = Gelesen();
    EXPECT_EQ(gelesen.HighscoreNamen[0], "a 1 b ");
    EXPECT_EQ(gelesen.HighscorePunkte[0], 300);
    // The default row 8 shifting into row 9 shows that exactly one row was inserted.
    EXPECT_EQ(gelesen.HighscoreNamen[9], "Dloidika");
}

TEST_F(HighscoreSpeichernTest, overlongPlayersNameIsCutToItsLimit)
{
    // The name is 40000 bytes, more than even the length field could count.
    const Text name(40000, 'n');
    std::int16_t punktestand = 300;

    ASSERT_TRUE(datei.HighscoreSpeichern(Standardtabelle(), name, punktestand));

    const HighscoreTabelle gelesen = Gelesen();
    EXPECT_EQ(gelesen.HighscoreNamen[0], name.substr(0, kNamenlaengeMax));
    EXPECT_EQ(gelesen.HighscorePunkte[0], 300);
    EXPECT_EQ(gelesen.HighscoreNamen[9], "Dloidika");
}

TEST_F(HighscoreSpeichernTest, tenRowsOfLongestNamesAndScoresStillTakeALaterWin)
{
    const Text name(kNamenlaengeMax + 100, 'n');
    // Every row written by a win with the longest name and the longest score.
    HighscoreTabelle tabelle;
    for (int i = 0; i < kZeilen; ++i) {
        // A score of -32767 beats a table filled with -32768, so each win takes row 0 and pushes
        // the longest names down.
        std::int16_t punktestand = -32767;
        tabelle.HighscorePunkte.fill(-32768);
        ASSERT_TRUE(datei.HighscoreSpeichern(tabelle, name, punktestand)) << "win " << i;
        tabelle = Gelesen();
    }
    // After ten wins every row holds a name cut to the limit.
    ASSERT_EQ(tabelle.HighscoreNamen[9].size(), kNamenlaengeMax);

    std::int16_t punktestand = -32767;
    tabelle.HighscorePunkte.fill(-32768);
    // Ten rows of 3268 name bytes, a separator, a six-character score like "-32768" and a
    // separator come to 10 × 3276 = 32760 bytes, which fits under 32767.
    EXPECT_TRUE(datei.HighscoreSpeichern(tabelle, name, punktestand));
    const std::string inhalt = BytesLesen(datei.Pfad());
    // Reads the little-endian length field.
    const auto n = static_cast<unsigned char>(inhalt[0]) | static_cast<unsigned char>(inhalt[1]) << 8;
    EXPECT_LE(static_cast<std::size_t>(n), kLaengeMax);
    EXPECT_EQ(Gelesen().HighscorePunkte[0], -32767);
}

TEST_F(HighscoreSpeichernTest, tableTooLongForTheLengthFieldLeavesTheFileAsItWas)
{
    HighscoreTabelle riesig = Standardtabelle();
    for (Text& name : riesig.HighscoreNamen) {
        // Ten names of 4000 bytes exceed the length field even before the player's row is added.
        name = Text(4000, 'r');
    }
    const std::string alt = Dateiinhalt("alt\x0C" "1\x0D");
    BytesSchreiben(datei.Pfad(), alt);
    std::int16_t punktestand = 300;

    testing::internal::CaptureStderr();
    EXPECT_FALSE(datei.HighscoreSpeichern(riesig, "Ann", punktestand));
    const std::string meldung = testing::internal::GetCapturedStderr();

    EXPECT_EQ(BytesLesen(datei.Pfad()), alt);
    // A refused save leaves the score as it was.
    EXPECT_EQ(punktestand, 300);
    EXPECT_EQ(std::count(meldung.begin(), meldung.end(), '\n'), 1);
}

TEST_F(HighscoreSpeichernTest, highscoreDatBeingADirectoryFailsWithOneLineOnStderr)
{
    fs::create_directory(datei.Pfad());
    // A file inside the directory shows that the failed save did not replace or empty the
    // directory.
    BytesSchreiben(datei.Pfad() / "drin", "unberuehrt");
    std::int16_t punktestand = 300;

    testing::internal::CaptureStderr();
    EXPECT_FALSE(datei.HighscoreSpeichern(Standardtabelle(), "Ann", punktestand));
    const std::string meldung = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(fs::is_directory(datei.Pfad()));
    EXPECT_EQ(BytesLesen(datei.Pfad() / "drin"), "unberuehrt");
    EXPECT_EQ(std::count(meldung.begin(), meldung.end(), '\n'), 1);
    EXPECT_NE(meldung.find("highscore.dat"), std::string::npos);
}

TEST_F(HighscoreSpeichernTest, missingFolderFailsAndCreatesNothing)
{
    // The folder does not exist, and the save must not create it.
    const HighscoreDatei ohneOrdner(ordner.Pfad() / "fehlt");
    std::int16_t punktestand = 0;

    testing::internal::CaptureStderr();
    EXPECT_FALSE(ohneOrdner.HighscoreSpeichern(Standardtabelle(), "Ann", punktestand));
    testing::internal::GetCapturedStderr();

    EXPECT_FALSE(fs::exists(ordner.Pfad() / "fehlt"));
}

TEST_F(HighscoreSpeichernTest, readOnlyFolderFailsAndLeavesTheOldFileByteIdentical)
{
    const std::string alt = Dateiinhalt("alt\x0C" "1\x0D");
    BytesSchreiben(datei.Pfad(), alt);
    test::FuerSpielerFreigeben(datei.Pfad());
    test::FuerSpielerFreigeben(ordner.Pfad());
    // The file is read-only, and the folder allows reading and listing but not creating entries.
    fs::permissions(datei.Pfad(), fs::perms::owner_read);
    fs::permissions(ordner.Pfad(), fs::perms::owner_read | fs::perms::owner_exec);

    // The save runs as the player, for whom the permissions set above apply.
    test::AlsSpieler([&] {
        std::int16_t punktestand = 300;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(datei.HighscoreSpeichern(Standardtabelle(), "Ann", punktestand));
        testing::internal::GetCapturedStderr();
    });

    // Restores write access so the folder can be read and cleaned up.
    fs::permissions(ordner.Pfad(), fs::perms::owner_all);
    EXPECT_EQ(BytesLesen(datei.Pfad()), alt);
}

}  // namespace
}  // namespace morvedan
