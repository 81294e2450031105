#pragma once

#include "toolkit/Screen.h"

// The rules of play, and the way back to the start screen.
class Anleitung : public toolkit::Screen {
    Q_OBJECT
public:
    Anleitung();
};
