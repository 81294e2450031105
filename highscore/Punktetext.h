#pragma once

#include <cstdint>
#include <optional>

#include "highscore/HighscoreTabelle.h"

namespace morvedan {

// Reads a stored score text leniently: optional sign, digits, optional "." and digits, with blanks,
// tabs and line feeds skipped anywhere (" 1 2" is 12); whatever follows is ignored and a text that
// starts with no number reads as 0. "." is the decimal point in every locale. The number is rounded
// to the nearest whole number, halves to the even one. Empty when that lies outside a 16-bit score.
std::optional<std::int16_t> PunkteAusText(const Text& text);

}  // namespace morvedan
