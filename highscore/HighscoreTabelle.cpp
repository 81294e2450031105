/*
 * Builds the fixed default table and compares tables row by row; Standardtabelle copies the ten
 * constant rows in order, so row 0 gets the highest default score.
 */
#include "highscore/HighscoreTabelle.h"

namespace morvedan {
namespace {

struct Standardzeile {
    const char* name;
    std::int16_t punkte;
};

// The scores fall by 10 from 250 to 160, so the defaults are already sorted best first, as the
// insertion search expects.
constexpr std::array<Standardzeile, kZeilen> kStandardzeilen{{
    {"Tolbern", 250},
    {"Yoga", 240},
    {"Maze Window", 230},
    {"Arnakin", 220},
    {"Opi-Wahn", 210},
    {"Commandant Condy", 200},
    {"General Grovous", 190},
    {"Connt Dauko", 180},
    {"Dloidika", 170},
    {"R3-D4", 160},
}};

}  // namespace

HighscoreTabelle Standardtabelle()
{
    HighscoreTabelle tabelle;
    for (int zeile = 0; zeile < kZeilen; ++zeile) {
        tabelle.HighscoreNamen[zeile] = kStandardzeilen[zeile].name;
        tabelle.HighscorePunkte[zeile] = kStandardzeilen[zeile].punkte;
    }
    return tabelle;
}

bool operator==(const HighscoreTabelle& a, const HighscoreTabelle& b)
{
    // Both names and scores must match in every row; names compare as whole byte strings, zero
    // bytes included.
    return a.HighscoreNamen == b.HighscoreNamen && a.HighscorePunkte == b.HighscorePunkte;
}

bool operator!=(const HighscoreTabelle& a, const HighscoreTabelle& b)
{
    return !(a == b);
}

}  // namespace morvedan
