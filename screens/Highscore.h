#pragma once

#include "highscore/HighscoreTabelle.h"
#include "toolkit/Screen.h"

#include <array>

class Programm;

// The ten rows of the highscore table, read anew at every opening.
class Highscore : public toolkit::Screen {
    Q_OBJECT
public:
    explicit Highscore(Programm& programm);

    void Load() override;

    std::array<toolkit::Label*, morvedan::kZeilen> Spielername{};
    std::array<toolkit::Label*, morvedan::kZeilen> Spielerpunkte{};

private:
    Programm& programm_;
};
