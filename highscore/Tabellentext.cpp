/*
 * Turns a table into its stored text and makes room for a new score. Einfuegestelle finds the row,
 * MitNeuerZeile shifts the lower rows down, and SpielernameFuerDatei blanks the separators so the
 * codes 12 and 13 written by Zeilentext stay unambiguous.
 */
#include "highscore/Tabellentext.h"

#include <algorithm>

namespace morvedan {

Text Zeilentext(const Text& name, std::int16_t punkte)
{
    // For example, "Yoga" with 240 gives the name bytes, code 12, "240", code 13; a negative score
    // is written with a leading minus.
    return name + kNamensende + std::to_string(punkte) + kPunkteende;
}

Text Tabellentext(const HighscoreTabelle& tabelle)
{
    Text text;
    for (int zeile = 0; zeile < kZeilen; ++zeile) {
        text += Zeilentext(tabelle.HighscoreNamen[zeile], tabelle.HighscorePunkte[zeile]);
    }
    return text;
}

std::optional<int> Einfuegestelle(const HighscoreTabelle& tabelle, std::int16_t punktestand)
{
    for (int zeile = 0; zeile < kZeilen; ++zeile) {
        // The comparison is strict: with scores 250, 240, 230, and so on, a score of 240 returns
        // row 2, below the existing 240.
        if (punktestand > tabelle.HighscorePunkte[zeile]) {
            return zeile;
        }
    }
    return std::nullopt;
}

HighscoreTabelle MitNeuerZeile(const HighscoreTabelle& tabelle, int stelle, const Text& name, std::int16_t punkte)
{
    HighscoreTabelle neu = tabelle;
    // The loop copies from the unchanged source, walking up from row 9, so the old entry at stelle
    // lands in stelle + 1 and the old row 9 is lost; stelle 9 moves nothing. stelle must lie in 0
    // to 9.
    for (int zeile = kZeilen - 1; zeile > stelle; --zeile) {
        neu.HighscoreNamen[zeile] = tabelle.HighscoreNamen[zeile - 1];
        neu.HighscorePunkte[zeile] = tabelle.HighscorePunkte[zeile - 1];
    }
    neu.HighscoreNamen[stelle] = name;
    neu.HighscorePunkte[stelle] = punkte;
    return neu;
}

Text SpielernameFuerDatei(const Text& spieler, std::size_t laengeMax)
{
    // The name is cut by bytes first, so laengeMax 0 gives an empty name; a shorter name stays
    // whole.
    Text name = spieler.substr(0, laengeMax);
    std::replace(name.begin(), name.end(), kNamensende, ' ');
    std::replace(name.begin(), name.end(), kPunkteende, ' ');
    return name;
}

}  // namespace morvedan
