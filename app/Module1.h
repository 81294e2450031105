#pragma once

#include "highscore/HighscoreDatei.h"
#include "highscore/HighscoreTabelle.h"

#include <cstdint>
#include <filesystem>

// The state that lives for the whole run: the player, the score of the
// current game and the highscore table with its file.
class Module1 {
public:
    explicit Module1(const std::filesystem::path& ordner) : datei_(ordner) {}

    morvedan::Text AktuellerSpieler; // Windows-1252, empty until the game starts
    std::int16_t Punktestand = 0;
    morvedan::HighscoreTabelle Tabelle;

    void HighscoreLaden() { datei_.HighscoreLaden(Tabelle); }
    void HighscoreSpeichern() { datei_.HighscoreSpeichern(Tabelle, AktuellerSpieler, Punktestand); }

private:
    morvedan::HighscoreDatei datei_;
};
