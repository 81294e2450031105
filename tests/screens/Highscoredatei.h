/*
 * Builds and writes highscore files for tests: alsDatei turns a table into the stored bytes, and
 * highscoreDateiSchreiben puts any byte string on disk unchanged, replacing what was there.
 */
#pragma once

#include "highscore/HighscoreTabelle.h"
#include "highscore/Tabellentext.h"
#include "highscore/Verschluesselung.h"

#include <filesystem>
#include <fstream>
#include <string>

// Writes highscore.dat as the game stores it: the 16-bit little-endian
// length, then the scrambled rows.
inline void highscoreDateiSchreiben(const std::filesystem::path& pfad, const std::string& inhalt)
{
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

inline std::string alsDatei(const morvedan::HighscoreTabelle& tabelle)
{
    const morvedan::Text text = morvedan::Tabellentext(tabelle);
    // The length is stored low byte first, so a text of 300 characters gives 0x2C, 0x01.
    const std::string laenge{static_cast<char>(text.size() & 0xFF), static_cast<char>((text.size() >> 8) & 0xFF)};
    return laenge + morvedan::Verschluesseln(text, morvedan::Schluessel);
}
