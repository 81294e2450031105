/*
 * Checks the text form of the highscore table. Each row is the name, byte 12, the decimal score
 * and byte 13, and the default table's rows follow one another with nothing between them. Player
 * names are cleaned before they are stored.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "highscore/Tabellentext.h"

namespace morvedan {
namespace {

// One row case: a description for the test name, the row's name and score, and the exact bytes
// expected.
struct Zeilenfall {
    const char* beschreibung;
    Text name;
    std::int16_t punkte;
    Text bytes;
};

void PrintTo(const Zeilenfall& f, std::ostream* os)
{
    *os << f.beschreibung << " (" << testing::PrintToString(f.name) << ", " << f.punkte << ")";
}

class Zeilentexte : public testing::TestWithParam<Zeilenfall> {};

// Names and scores go in unchanged; only the separators are added around the score.
TEST_P(Zeilentexte, rowIsNameCode12DecimalScoreCode13)
{
    EXPECT_EQ(Zeilentext(GetParam().name, GetParam().punkte), GetParam().bytes);
}

// The negative case shows the full 16-bit minimum written with its minus sign. The length-taking
// Text constructors keep the zero byte that a plain string literal would end at.
INSTANTIATE_TEST_SUITE_P(
    Highscore, Zeilentexte,
    testing::Values(Zeilenfall{"yoga", "Yoga", 240, "\x59\x6F\x67\x61\x0C\x32\x34\x30\x0D"},
                    Zeilenfall{"emptyNameWithZero", "", 0, "\x0C\x30\x0D"},
                    Zeilenfall{"negativeScoreKeepsItsMinus", "a", -32768, "a\x0C-32768\x0D"},
                    Zeilenfall{"blanksAndZeroBytesStayInTheName", Text(" \0 ", 3), 7, Text(" \0 \x0C" "7\x0D", 6)}),
    [](const testing::TestParamInfo<Zeilenfall>& info) { return info.param.beschreibung; });

TEST(Tabellentext, defaultTableIsItsTenRowsBackToBack)
{
    EXPECT_EQ(Tabellentext(Standardtabelle()),
              "Tolbern\x0C" "250\x0DYoga\x0C" "240\x0DMaze Window\x0C" "230\x0D"
              "Arnakin\x0C" "220\x0DOpi-Wahn\x0C" "210\x0D" "Commandant Condy\x0C" "200\x0D"
              "General Grovous\x0C" "190\x0D" "Connt Dauko\x0C" "180\x0D" "Dloidika\x0C" "170\x0D"
              "R3-D4\x0C" "160\x0D");
}

// Bytes 12 and 13 would break the row format, so they become blanks. The number is the room left,
// and 0 leaves an empty name.
TEST(Tabellentext, playersNameHasSeparatorsBlankedAndIsCutToTheRoomLeft)
{
    EXPECT_EQ(SpielernameFuerDatei("a\x0C" "b\x0D" "c", 100), "a b c");
    EXPECT_EQ(SpielernameFuerDatei("abcdef", 3), "abc");
    EXPECT_EQ(SpielernameFuerDatei("abc", 0), "");
}

}  // namespace
}  // namespace morvedan
