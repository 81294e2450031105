#pragma once

#include "toolkit/Screen.h"

#include <array>
#include <cstdint>
#include <functional>

class Programm;

// The play field: the ship at the bottom, its single shot, sixteen enemies
// falling from the top and a 120-second countdown. The three tick handlers
// are plain member functions; the timers only call them.
class Hauptspiel : public toolkit::Screen {
    Q_OBJECT
public:
    static constexpr int kFeinde = 16;
    // Uniform random numbers in [0, 1); one is drawn per hit.
    using Zufallsquelle = std::function<float()>;

    // Draws from a toolkit::Zufall, so every run draws the same sequence.
    explicit Hauptspiel(Programm& programm);
    Hauptspiel(Programm& programm, Zufallsquelle rnd);

    void Load() override;
    void KeyDown(std::int16_t keyCode, std::int16_t shift) override;

    void Schiesser_Timer();
    void TieFighterFaller_Timer();
    void Zeittimer_Timer();

    // True when the two rectangles overlap or touch.
    static bool Kollision(const toolkit::Image& schuss, const toolkit::Image& ziel);

    toolkit::Timer* Zeittimer;
    toolkit::Timer* TieFighterFaller;
    toolkit::Timer* Schiesser;
    toolkit::Label* Zeitanzeige;
    toolkit::Label* Punkteanzeige;
    std::array<toolkit::Image*, kFeinde> TieFighter{};
    toolkit::Image* Schuss;
    toolkit::Image* XFighter;

    std::int16_t Schussgeschwindigkeit = 0; // twips per tick of the shot
    std::int16_t Restzeit = 0;              // seconds left

private:
    void SchussZentrieren();
    void SchussAufsetzen();
    void Treffer(toolkit::Image& feind);
    void SpielVerloren();
    void SpielGewonnen();
    void TimerAus();

    Programm& programm_;
    Zufallsquelle rnd_;
};
