/*
 * Checks that VirtualKey turns Qt key presses into Windows virtual key codes, and Qt modifiers
 * into the shift bit mask, using key events made without a window.
 */
#include "toolkit/VirtualKey.h"

#include <gtest/gtest.h>

using toolkit::VirtualKey;

namespace {

struct Taste {
    Qt::Key key;
    std::int16_t code;
};

// Each Qt key with its expected code. Return and Enter both give 13, and letters and digits give
// their ASCII codes.
const Taste kTasten[] = {
    {Qt::Key_Left, 37},   {Qt::Key_Right, 39}, {Qt::Key_Up, 38},     {Qt::Key_Down, 40},
    {Qt::Key_Space, 32},  {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Escape, 27},
    {Qt::Key_A, 65},      {Qt::Key_Z, 90},      {Qt::Key_0, 48},     {Qt::Key_5, 53},
    {Qt::Key_F1, 112},    {Qt::Key_F12, 123},   {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},
    {Qt::Key_Shift, 16},  {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},  {Qt::Key_Delete, 46},
};

// A key press event with no text, made without a window, which both VirtualKey functions take in
// these tests.
QKeyEvent druck(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return QKeyEvent(QEvent::KeyPress, key, modifiers);
}

} // namespace

TEST(VirtualKey, qtKeysGiveTheirWindowsVirtualKeyCodes)
{
    for (const Taste& t : kTasten)
        EXPECT_EQ(VirtualKey::code(druck(t.key)), t.code) << "Qt key 0x" << std::hex << t.key;
}

TEST(VirtualKey, aKeyWithoutAWindowsCodeGivesZero)
{
    EXPECT_EQ(VirtualKey::code(druck(Qt::Key_unknown)), 0);
}

TEST(VirtualKey, shiftCtrlAndAltAreTheBitsOneTwoAndFour)
{
    struct Fall {
        Qt::KeyboardModifiers modifiers;
        std::int16_t shift;
    };
    // The bits add up: Shift and Ctrl give 1 + 2 = 3, and all three give 7.
    const Fall faelle[] = {
        {Qt::NoModifier, 0},
        {Qt::ShiftModifier, 1},
        {Qt::ControlModifier, 2},
        {Qt::AltModifier, 4},
        {Qt::ShiftModifier | Qt::ControlModifier, 3},
        {Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 7},
        // The keypad flag is not a shift key.
        {Qt::KeypadModifier, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(VirtualKey::shift(druck(Qt::Key_Left, f.modifiers)), f.shift) << f.modifiers;
}
