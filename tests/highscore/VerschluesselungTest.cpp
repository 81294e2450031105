/*
 * Checks the scrambling that the highscore file uses. Each byte is XORed with the key byte at its
 * position, and the key starts again after its last byte. Applying it twice gives the text back.
 * The key is checked to be 112 letters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "highscore/Verschluesselung.h"

namespace morvedan {
namespace {

// The key's expected length, also used to find where the key starts again.
constexpr std::size_t kSchluessellaenge = 112;

// Read as unsigned char so that the byte 0xF6 compares as a high value rather than a negative one.
bool IstBuchstabe(char zeichen)
{
    const auto code = static_cast<unsigned char>(zeichen);
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code == 0xF6;
}

TEST(Verschluesselung, keyIsOneHundredAndTwelveLettersWithLowerAndUpperCaseAndOUmlaut)
{
    ASSERT_EQ(Schluessel.size(), kSchluessellaenge);
    EXPECT_TRUE(std::all_of(Schluessel.begin(), Schluessel.end(), IstBuchstabe));
    EXPECT_NE(Schluessel.find('\xF6'), Text::npos);
    EXPECT_TRUE(std::any_of(Schluessel.begin(), Schluessel.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
    EXPECT_TRUE(std::any_of(Schluessel.begin(), Schluessel.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
}

TEST(Verschluesselung, emptyTextScramblesToEmptyText)
{
    EXPECT_EQ(Verschluesseln(Text{}, Schluessel), Text{});
}

// Worked XOR: 0x01^0x10=0x11, 0x02^0x20=0x22, 0xFF^0x0F=0xF0.
TEST(Verschluesselung, eachByteIsXoredWithTheKeyByteAtItsPosition)
{
    EXPECT_EQ(Verschluesseln(Text("\x01\x02\xFF", 3), Text("\x10\x20\x0F", 3)), Text("\x11\x22\xF0", 3));
}

TEST(Verschluesselung, position113MeetsTheKeysFirstLetterAgain)
{
    // Zero bytes XORed with the key give the key itself, so the output shows which key byte each
    // position used.
    const Text nullen(kSchluessellaenge + 2, '\0');
    const Text ergebnis = Verschluesseln(nullen, Schluessel);
    ASSERT_EQ(ergebnis.size(), nullen.size());
    EXPECT_EQ(ergebnis.substr(0, kSchluessellaenge), Schluessel);
    EXPECT_EQ(ergebnis[kSchluessellaenge], Schluessel[0]);
    EXPECT_EQ(ergebnis[kSchluessellaenge + 1], Schluessel[1]);
}

TEST(Verschluesselung, keyShorterThanTextRepeats)
{
    // A two-byte key over five bytes: positions 0, 2 and 4 take 'a', and 1 and 3 take 'b'.
    EXPECT_EQ(Verschluesseln(Text(5, '\0'), "ab"), "ababa");
}

TEST(Verschluesselung, scramblingTwiceGivesTheTextBackZeroBytesIncluded)
{
    // The key slice is placed at positions 5 to 7, the same positions it has in the key, so those
    // bytes scramble to zero. The appended byte sits at index 11 and is key byte 11, so the last
    // byte is zero too.
    Text mitNullen = Text("Yoga\x0C") + Schluessel.substr(5, 3) + Text("\x0D\0\xF6", 3);
    mitNullen += Schluessel[mitNullen.size() % kSchluessellaenge];
    const Text verschluesselt = Verschluesseln(mitNullen, Schluessel);
    // The key bytes in the text scramble to zero bytes, in the middle and at the end.
    ASSERT_EQ(verschluesselt.substr(5, 3), Text(3, '\0'));
    ASSERT_EQ(verschluesselt.back(), '\0');
    EXPECT_EQ(Verschluesseln(verschluesselt, Schluessel), mitNullen);
}

}  // namespace
}  // namespace morvedan
