#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace morvedan {

// Windows-1252 bytes that carry their own length; zero bytes are ordinary characters.
using Text = std::string;

inline constexpr int kZeilen = 10;

// Row 0 is the best row; a fresh table holds ten empty names with the score 0.
struct HighscoreTabelle {
    std::array<Text, kZeilen> HighscoreNamen{};
    std::array<std::int16_t, kZeilen> HighscorePunkte{};
};

// The ten rows that stand in whenever reading the file fails.
HighscoreTabelle Standardtabelle();

bool operator==(const HighscoreTabelle& a, const HighscoreTabelle& b);
bool operator!=(const HighscoreTabelle& a, const HighscoreTabelle& b);

}  // namespace morvedan
