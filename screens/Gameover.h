#pragma once

#include "toolkit/Screen.h"

class Programm;

// The loss screen: the end of the story, "Nochmal" to close it and the
// Earth to end the program.
class Gameover : public toolkit::Screen {
    Q_OBJECT
public:
    explicit Gameover(const Programm& programm);
};
