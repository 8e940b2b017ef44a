#include "platform/key_codes_qt.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;  // UTF-8, as the platform attaches it
    std::optional<std::uint8_t> code;
    std::uint16_t virtualKey;
};

const KeyCase KeyCases[] = {
    {"a", Qt::Key_A, {}, "a", 'a', 'A'},
    {"Shift+A", Qt::Key_A, Qt::ShiftModifier, "A", 'A', 'A'},
    {"Ctrl+A as Qt's tests send it", Qt::Key_A, Qt::ControlModifier, "a", 1, 'A'},
    {"Ctrl+A as X11 sends it", Qt::Key_A, Qt::ControlModifier, "\x01", 1, 'A'},
    {"Ctrl+A without text", Qt::Key_A, Qt::ControlModifier, "", 1, 'A'},
    {"Ctrl+Shift+A", Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, "A", 1, 'A'},
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "\x1A", 26, 'Z'},
    {"Ctrl+Space", Qt::Key_Space, Qt::ControlModifier, " ", 32, 32},
    {"Ctrl+Shift+Space", Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier, "", 32, 32},
    {"Space", Qt::Key_Space, {}, " ", 32, 32},
    {"Backspace", Qt::Key_Backspace, {}, "\b", 8, 8},
    {"Return", Qt::Key_Return, {}, "\r", 13, 13},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13, 13},
    {"Esc", Qt::Key_Escape, {}, "\x1B", 27, 27},
    {"7", Qt::Key_7, {}, "7", '7', '7'},
    {"euro sign", Qt::Key_unknown, {}, "€", 0x80, 0},
    {"e acute", Qt::Key_Eacute, {}, "é", 0xE9, 0},
    {"y diaeresis", Qt::Key_ydiaeresis, {}, "ÿ", 0xFF, 0},
    {"AltGr+E giving the euro sign", Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "€", 0x80, 'E'},
    {"a character outside the code page", Qt::Key_unknown, {}, "☺", std::nullopt, 0},
    {"two characters at once", Qt::Key_unknown, {}, "ab", std::nullopt, 0},
    {"Ctrl+1", Qt::Key_1, Qt::ControlModifier, "1", std::nullopt, '1'},
    {"Left", Qt::Key_Left, {}, "", std::nullopt, 37},
    {"Up", Qt::Key_Up, {}, "", std::nullopt, 38},
    {"Right", Qt::Key_Right, {}, "", std::nullopt, 39},
    {"Down", Qt::Key_Down, {}, "", std::nullopt, 40},
    {"Home", Qt::Key_Home, {}, "", std::nullopt, 36},
    {"End", Qt::Key_End, {}, "", std::nullopt, 35},
    {"Page Up", Qt::Key_PageUp, {}, "", std::nullopt, 33},
    {"Page Down", Qt::Key_PageDown, {}, "", std::nullopt, 34},
    {"Tab", Qt::Key_Tab, {}, "\t", std::nullopt, 9},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "", std::nullopt, 9},
    {"Delete with DEL attached", Qt::Key_Delete, {}, "\x7F", std::nullopt, 46},
    {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier, "", std::nullopt, 16},
    {"Ctrl alone", Qt::Key_Control, Qt::ControlModifier, "", std::nullopt, 17},
    {"Alt alone", Qt::Key_Alt, Qt::AltModifier, "", std::nullopt, 18},
    {"F1", Qt::Key_F1, {}, "", std::nullopt, 112},
    {"F12", Qt::Key_F12, {}, "", std::nullopt, 123},
};

TEST(KeyCodes, KeyPressDeliversTheProgramsCode)
{
    for (const auto& c : KeyCases) {
        SCOPED_TRACE(c.name);
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
        EXPECT_EQ(KeyPressCode(event), c.code);
    }
}

TEST(KeyCodes, VirtualKeyNamesTheKey)
{
    for (const auto& c : KeyCases) {
        SCOPED_TRACE(c.name);
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
        EXPECT_EQ(VirtualKey(event), c.virtualKey);
    }
}

TEST(KeyCodes, ShiftStateCombinesModifiersAndButtons)
{
    const struct {
        Qt::KeyboardModifiers modifiers;
        Qt::MouseButtons buttons;
        TShiftState expected;
    } cases[] = {
        {{}, {}, 0},
        {Qt::ShiftModifier, {}, ssShift},
        {Qt::AltModifier, {}, ssAlt},
        {Qt::ControlModifier, {}, ssCtrl},
        {Qt::MetaModifier | Qt::KeypadModifier, {}, 0},
        {Qt::ControlModifier | Qt::AltModifier, Qt::LeftButton, ssCtrl | ssAlt | ssLeft},
        {{}, Qt::RightButton | Qt::MiddleButton, ssRight | ssMiddle},
        {Qt::ShiftModifier, Qt::BackButton, ssShift},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ShiftState(c.modifiers, c.buttons), c.expected);
    }
}

} // namespace
