#pragma once

#include "toolkit/Screen.h"

// A bare screen whose control builders the tests may call.
class Testscreen : public toolkit::Screen {
public:
    explicit Testscreen(const QColor& hintergrund = toolkit::kSchwarz)
        : Screen(QStringLiteral("Testscreen"), QString(), hintergrund)
    {
    }

    using Screen::image;
    using Screen::label;
    using Screen::setHintergrundbild;
    using Screen::timer;
};
