#pragma once

#include "toolkit/Screen.h"

class Programm;

// The win screen: the end of the story, the way to the highscore list and
// the Earth to end the program.
class Gewonnen : public toolkit::Screen {
    Q_OBJECT
public:
    explicit Gewonnen(Programm& programm);

private:
    void Label2_Click();

    Programm& programm_;
};
