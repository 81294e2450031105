#pragma once

#include <QKeyEvent>

#include <cstdint>

namespace toolkit {

// Translates Qt's keys into the virtual-key codes that the screens' key
// handlers compare with (37 left arrow, 39 right arrow, 32 space, ...).
class VirtualKey {
public:
    static std::int16_t code(const QKeyEvent& event);
    static std::int16_t shift(const QKeyEvent& event);
};

} // namespace toolkit
