#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "highscore/HighscoreTabelle.h"

namespace morvedan {

inline constexpr char kNamensende = '\x0C';
inline constexpr char kPunkteende = '\x0D';
// The file's length field is a signed 16-bit number.
inline constexpr std::size_t kTextlaengeMax = 32767;

// One row as stored: the name unchanged, code 12, the score in decimal, code 13.
Text Zeilentext(const Text& name, std::int16_t punkte);

// Rows 0 to 9 back to back.
Text Tabellentext(const HighscoreTabelle& tabelle);

// The first row whose score is strictly lower; ties stay above the new score.
std::optional<int> Einfuegestelle(const HighscoreTabelle& tabelle, std::int16_t punktestand);

// The table with a new row at `stelle`; the old last row drops out.
HighscoreTabelle MitNeuerZeile(const HighscoreTabelle& tabelle, int stelle, const Text& name, std::int16_t punkte);

// The player's name as it may be stored: separators become blanks, so the row cannot split when
// read back, and it is cut to at most `laengeMax` bytes.
Text SpielernameFuerDatei(const Text& spieler, std::size_t laengeMax);

}  // namespace morvedan
