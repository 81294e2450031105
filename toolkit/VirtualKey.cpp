/*
 * Turns a Qt key event into a 16-bit virtual-key code and a modifier mask: letters and digits pass
 * through unchanged, function keys count up from 112, a fixed table covers the other keys, and any
 * key not covered gives 0.
 */
#include "toolkit/VirtualKey.h"

#include <array>
#include <utility>

namespace toolkit {

namespace {

// Return and the keypad Enter both give 13.
const std::array<std::pair<int, std::int16_t>, 24> kTasten{{
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},        {Qt::Key_Return, 13},  {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},    {Qt::Key_Control, 17},   {Qt::Key_Alt, 18},     {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},    {Qt::Key_Space, 32},   {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},       {Qt::Key_Home, 36},    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},       {Qt::Key_Right, 39},     {Qt::Key_Down, 40},    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},   {Qt::Key_NumLock, 144},  {Qt::Key_ScrollLock, 145}, {Qt::Key_Menu, 93},
}};

constexpr std::int16_t kShift = 1;
constexpr std::int16_t kCtrl = 2;
constexpr std::int16_t kAlt = 4;
constexpr std::int16_t kF1 = 112;

} // namespace

std::int16_t VirtualKey::code(const QKeyEvent& event)
{
    const int key = event.key();
    // Letters and digits have the codes of their capital ASCII characters.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<std::int16_t>(key);
    // F1 to F24 are consecutive in Qt and here start at 112, so F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<std::int16_t>(kF1 + (key - Qt::Key_F1));
    for (const auto& [qt, vk] : kTasten)
        if (qt == key)
            return vk;
    return 0;
}

std::int16_t VirtualKey::shift(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers m = event.modifiers();
    // Each modifier sets its own bit, so Shift with Ctrl held gives 1 | 2 = 3.
    return static_cast<std::int16_t>((m & Qt::ShiftModifier ? kShift : 0)
                                     | (m & Qt::ControlModifier ? kCtrl : 0)
                                     | (m & Qt::AltModifier ? kAlt : 0));
}

} // namespace toolkit
