#pragma once

#include <cstdint>
#include <filesystem>

#include "highscore/HighscoreTabelle.h"

namespace morvedan {

// highscore.dat in the given folder: a 16-bit signed little-endian length, then the scrambled rows.
class HighscoreDatei {
public:
    explicit HighscoreDatei(std::filesystem::path ordner);

    // Fills the table from the file. Rows the file does not reach keep what they held; anything
    // wrong with the file (missing, negative length, a score out of range, an eleventh row) gives
    // the ten default rows instead. Never fails.
    void HighscoreLaden(HighscoreTabelle& tabelle) const;

    // Writes the ten rows with the score inserted where it beats a row; sets punktestand to 0 when
    // inserted. The player's name is stored with separators blanked and at most 3268 bytes long.
    // The table is left unchanged. Returns false (after one line on std::cerr) when the file could
    // not be written; the old file then stays as it was.
    bool HighscoreSpeichern(const HighscoreTabelle& tabelle, const Text& aktuellerSpieler, std::int16_t& punktestand) const;

    std::filesystem::path Pfad() const;

private:
    std::filesystem::path pfad_;
};

}  // namespace morvedan
