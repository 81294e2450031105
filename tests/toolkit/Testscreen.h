#pragma once

#include "toolkit/Screen.h"

// A bare screen whose control builders the tests may call.
class Testscreen : public toolkit::Screen {
public:
    Testscreen() : Screen(QStringLiteral("Testscreen"), QString(), toolkit::kSchwarz) {}

    using Screen::image;
    using Screen::label;
    using Screen::setHintergrundbild;
    using Screen::timer;
};
