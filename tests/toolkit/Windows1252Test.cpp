/*
 * Checks the conversion between Windows-1252 bytes and QString. Every byte maps to one character
 * and back, including the five codes the code page leaves undefined and the zero byte. Characters
 * the code page lacks become one question mark each. The parameterised cases give UTF-8 input
 * together with the bytes expected.
 */
#include "toolkit/Windows1252.h"

#include <gtest/gtest.h>

#include <string>

using toolkit::ausWindows1252;
using toolkit::zuWindows1252;

TEST(Windows1252, everyByteComesBackAsItWent)
{
    // One byte at a time, so each byte must give exactly one character before it is turned back.
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const QString zeichen = ausWindows1252(byte);
        ASSERT_EQ(zeichen.size(), 1) << "byte " << b;
        EXPECT_EQ(zuWindows1252(zeichen), byte) << "byte " << b;
    }
}

TEST(Windows1252, allBytesInOneTextComeBackInOrder)
{
    std::string alle;
    for (int b = 0; b < 256; ++b)
        alle += static_cast<char>(b);
    // The whole range in one string must survive the round trip with its order unchanged.
    EXPECT_EQ(zuWindows1252(ausWindows1252(alle)), alle);
}

TEST(Windows1252, theFiveUndefinedCodesStandForTheCharacterOfTheSameNumber)
{
    // These five codes have no Windows-1252 character. They must map to the code point of the same
    // number in both directions, so that no byte is lost.
    for (unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(ausWindows1252(std::string(1, static_cast<char>(b))), QString(QChar(b)));
        EXPECT_EQ(zuWindows1252(QString(QChar(b))), std::string(1, static_cast<char>(b)));
    }
}

struct Umwandlungsfall {
    const char* fall;
    const char* text; // UTF-8
    std::string bytes;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const Umwandlungsfall& f, std::ostream* os)
{
    *os << f.fall;
}

class Windows1252Faelle : public ::testing::TestWithParam<Umwandlungsfall> {};

TEST_P(Windows1252Faelle, convertsToTheWindowsBytes)
{
    EXPECT_EQ(zuWindows1252(QString::fromUtf8(GetParam().text)), GetParam().bytes);
}

// The last argument names each test after its fall field, so that field must hold only characters
// allowed in a test name.
INSTANTIATE_TEST_SUITE_P(
    Zeichen, Windows1252Faelle,
    ::testing::Values(Umwandlungsfall{"empty", "", ""}, Umwandlungsfall{"ascii", "Ada", "Ada"},
                      Umwandlungsfall{"umlaut", "J\xC3\xBCrgen", "J\xFCrgen"},
                      Umwandlungsfall{"sharpS", "Gro\xC3\x9F", "Gro\xDF"},
                      Umwandlungsfall{"euro", "\xE2\x82\xAC" "uro", "\x80uro"},
                      Umwandlungsfall{"typographicQuotes", "\xE2\x80\x9EZitat\xE2\x80\x9C", "\x84Zitat\x93"},
                      // Characters that Windows-1252 lacks become "?", one each,
                      // also one outside the basic plane.
                      Umwandlungsfall{"missingCharacter", "\xE6\x97\xA5", "?"},
                      Umwandlungsfall{"missingOutsideBasicPlane", "a\xF0\x9F\x98\x80" "b", "a?b"},
                      Umwandlungsfall{"twoMissing", "\xE6\x97\xA5\xE6\x9C\xAC", "??"},
                      // The C library's converter drops these without a word.
                      Umwandlungsfall{"byteOrderMarkInside", "A\xEF\xBB\xBFnn", "A?nn"},
                      Umwandlungsfall{"firstTagCharacter", "a\xF3\xA0\x80\x80" "b", "a?b"},
                      Umwandlungsfall{"tagLetterAtTheStart", "\xF3\xA0\x81\x81" "b", "?b"},
                      Umwandlungsfall{"lastTagCharacter", "a\xF3\xA0\x81\xBF", "a?"}),
    [](const ::testing::TestParamInfo<Umwandlungsfall>& info) { return std::string(info.param.fall); });

// Built from the character itself: QString::fromUtf8 would take it for a byte order mark.
TEST(Windows1252, byteOrderMarkAtTheStartOfANameBecomesAQuestionMark)
{
    EXPECT_EQ(zuWindows1252(QString(QChar(0xFEFF)) + "Ann"), "?Ann");
}

TEST(Windows1252, aZeroByteIsAnOrdinaryCharacter)
{
    // Built with an explicit length of 3; the constructor that takes a plain C string would stop
    // at the zero byte.
    const std::string bytes("a\0b", 3);
    const QString text = ausWindows1252(bytes);
    // The zero byte stays a character of its own, so the text is 3 long and comes back unchanged.
    EXPECT_EQ(text.size(), 3);
    EXPECT_EQ(zuWindows1252(text), bytes);
}
