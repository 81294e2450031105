#pragma once

#include "playfield/Hauptspiel.h"

#include <fstream>
#include <iterator>
#include <string>

// Far right of any screen, so a flight meets no enemy on its way.
inline constexpr float kAusserReichweite = 100000;

inline void feindeWegschieben(Hauptspiel& spiel)
{
    for (toolkit::Image* feind : spiel.TieFighter)
        feind->setLeft(kAusserReichweite);
}

// Fires, and lets the shot fly that many ticks clear of every enemy.
inline void schussUnterwegs(Hauptspiel& spiel, int ticks)
{
    feindeWegschieben(spiel);
    spiel.KeyDown(32, 0);
    for (int tick = 0; tick < ticks; ++tick)
        spiel.Schiesser_Timer();
}

// Ticks the countdown up to the one that decides the game.
inline void zeitLaufenLassenBisVorDemSieg(Hauptspiel& spiel)
{
    while (spiel.Restzeit > 1)
        spiel.Zeittimer_Timer();
}

inline std::string dateiInhalt(const std::filesystem::path& datei)
{
    std::ifstream in(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
