/*
 * Checks how Qt key events become the character codes and virtual key numbers the program works
 * with. One table feeds two tests: each row is built into a QKeyEvent and given to KeyPressCode in
 * one and VirtualKey in the other, so a row states both answers for the same event. A separate
 * small table covers ShiftState, which needs no event. The rows pair the same key with different
 * attached texts, because platforms and Qt's own test events disagree on the text.
 */
#include "platform/key_codes_qt.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// One key press and both answers expected for it. The answers are independent: Left has a virtual
// key and no character, the euro sign a character and no virtual key, and a row may have neither.
struct KeyCase {
    const char* name;
    // A plain int because some rows pass a bare Unicode value such as 0x20AC, which has no Qt::Key
    // enumerator and would not convert to the enum by itself.
    int key;
    Qt::KeyboardModifiers modifiers;
    // Not reliable under Ctrl: Ctrl+A may carry "a", the byte 1 or nothing, and must give 1 each
    // time. Without Ctrl or Alt the text decides the code, provided it is a single character that
    // the code page has.
    const char* text;  // UTF-8, as the platform attaches it
    // Empty means that no character is delivered, which is not the same as code 0. Text alone does
    // not earn a code: Tab and Delete both arrive with a character attached and still expect none.
    std::optional<std::uint8_t> code;
    // Letters and digits use their upper-case ASCII value, whatever the modifiers: Shift+A, Ctrl+A
    // and Alt+Shift+C keep 'A', 'A' and 'C'. It is 0 for keys without a number here, such as
    // punctuation and accented letters.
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
    {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, "\r", 13, 13},
    {"Shift+Backspace", Qt::Key_Backspace, Qt::ShiftModifier, "\b", 8, 8},
    // With Ctrl the key decides: Qt's test events attach the key's own character, X11 a control character.
    {"Ctrl+[ as Qt's tests send it", Qt::Key_BracketLeft, Qt::ControlModifier, "[", 27, 0},
    {"Ctrl+[ as X11 sends it", Qt::Key_BracketLeft, Qt::ControlModifier, "\x1B", 27, 0},
    {"Ctrl+\\ as Qt's tests send it", Qt::Key_Backslash, Qt::ControlModifier, "\\", 28, 0},
    {"Ctrl+\\ as X11 sends it", Qt::Key_Backslash, Qt::ControlModifier, "\x1C", 28, 0},
    {"Ctrl+] as Qt's tests send it", Qt::Key_BracketRight, Qt::ControlModifier, "]", 29, 0},
    {"Ctrl+] as X11 sends it", Qt::Key_BracketRight, Qt::ControlModifier, "\x1D", 29, 0},
    {"Ctrl+Shift+6 as Qt's tests send it", Qt::Key_6, Qt::ControlModifier | Qt::ShiftModifier, "6", 30, '6'},
    {"Ctrl+^ as X11 sends it", Qt::Key_AsciiCircum, Qt::ControlModifier | Qt::ShiftModifier, "\x1E", 30, 0},
    {"Ctrl+6 without Shift, X11's control character attached", Qt::Key_6, Qt::ControlModifier, "\x1E",
     std::nullopt, '6'},
    {"Ctrl+Shift+- as Qt's tests send it", Qt::Key_Minus, Qt::ControlModifier | Qt::ShiftModifier, "-", 31, 0},
    {"Ctrl+_ as X11 sends it", Qt::Key_Underscore, Qt::ControlModifier | Qt::ShiftModifier, "\x1F", 31, 0},
    {"Ctrl+- without Shift", Qt::Key_Minus, Qt::ControlModifier, "-", std::nullopt, 0},
    {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, "\r", 10, 13},
    {"Ctrl+Enter as X11 sends it", Qt::Key_Return, Qt::ControlModifier, "\n", 10, 13},
    {"Ctrl+keypad Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, "\r", 10, 13},
    {"Ctrl+Shift+Enter", Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier, "\r", 10, 13},
    {"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier, "\b", 127, 8},
    {"Ctrl+Backspace as X11 sends it", Qt::Key_Backspace, Qt::ControlModifier, "\x7F", 127, 8},
    {"Ctrl+Esc", Qt::Key_Escape, Qt::ControlModifier, "\x1B", 27, 27},
    // X11 turns more Ctrl keys into control characters than the program's keyboard has.
    {"Ctrl+3 with X11's Esc attached", Qt::Key_3, Qt::ControlModifier, "\x1B", std::nullopt, '3'},
    {"Ctrl+8 with X11's DEL attached", Qt::Key_8, Qt::ControlModifier, "\x7F", std::nullopt, '8'},
    {"Ctrl+/ with X11's 31 attached", Qt::Key_Slash, Qt::ControlModifier, "\x1F", std::nullopt, 0},
    {"Ctrl+e acute", Qt::Key_Eacute, Qt::ControlModifier, "é", std::nullopt, 0},
    // Alt with a key is a system key.
    {"Alt+C", Qt::Key_C, Qt::AltModifier, "c", std::nullopt, 'C'},
    {"Alt+Shift+C", Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier, "C", std::nullopt, 'C'},
    {"Alt+7", Qt::Key_7, Qt::AltModifier, "7", std::nullopt, '7'},
    {"Alt+Space", Qt::Key_Space, Qt::AltModifier, " ", std::nullopt, 32},
    {"Alt+Enter", Qt::Key_Return, Qt::AltModifier, "\r", std::nullopt, 13},
    {"Alt+keypad Enter", Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier, "\r", std::nullopt, 13},
    {"Alt+Backspace", Qt::Key_Backspace, Qt::AltModifier, "\b", std::nullopt, 8},
    {"Alt+Esc", Qt::Key_Escape, Qt::AltModifier, "\x1B", std::nullopt, 27},
    {"Alt+e acute", Qt::Key_Eacute, Qt::AltModifier, "é", std::nullopt, 0},
    // Ctrl+Alt is AltGr where it composes a character, else Ctrl+Alt with a key.
    {"AltGr+E giving the euro sign", Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "€", 0x80, 'E'},
    {"AltGr+Q giving @", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "@", '@', 'Q'},
    {"AltGr giving @ reported by its character", Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, "@", '@', 0},
    {"AltGr+2 giving superscript two", Qt::Key_2, Qt::ControlModifier | Qt::AltModifier, "²", 0xB2, '2'},
    {"Ctrl+Alt+C as Qt's tests send it", Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, "c", std::nullopt, 'C'},
    {"Ctrl+Alt+Shift+C", Qt::Key_C, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, "C", std::nullopt,
     'C'},
    {"Ctrl+Alt+C as X11 sends it", Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, "\x03", std::nullopt, 'C'},
    {"Ctrl+Alt+1", Qt::Key_1, Qt::ControlModifier | Qt::AltModifier, "1", std::nullopt, '1'},
    {"Ctrl+Alt+Space", Qt::Key_Space, Qt::ControlModifier | Qt::AltModifier, " ", std::nullopt, 32},
    {"Ctrl+Alt+Enter", Qt::Key_Return, Qt::ControlModifier | Qt::AltModifier, "\r", std::nullopt, 13},
    {"Ctrl+Alt+Backspace", Qt::Key_Backspace, Qt::ControlModifier | Qt::AltModifier, "\b", std::nullopt, 8},
    // AltGr on X11 is the group switch; the key is the composed character.
    {"X11 AltGr+E giving the euro sign", 0x20AC, Qt::GroupSwitchModifier, "€", 0x80, 0},
    {"X11 AltGr+Q giving @", Qt::Key_At, Qt::GroupSwitchModifier, "@", '@', 0},
    {"X11 AltGr+Shift giving E acute", Qt::Key_Eacute, Qt::GroupSwitchModifier | Qt::ShiftModifier, "É", 0xC9, 0},
    {"X11 AltGr giving a character outside the code page", 0x2192, Qt::GroupSwitchModifier, "→", std::nullopt, 0},
    {"X11 Ctrl+AltGr+8 giving Ctrl+[", Qt::Key_BracketLeft, Qt::ControlModifier | Qt::GroupSwitchModifier, "\x1B",
     27, 0},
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

// Adding Alt to a key suppresses its character. Ctrl and Alt together deliver one only if the text
// is something the key would not give by itself: E with "€" gives 0x80, C with "c" gives nothing.
TEST(KeyCodes, KeyPressDeliversTheProgramsCode)
{
    for (const auto& c : KeyCases) {
        SCOPED_TRACE(c.name);
        // The texts are UTF-8 literals, so "€" takes three bytes in the table but becomes one
        // character in the event. Reading it as Latin-1 would give three characters, which the
        // two-character row shows to have no code.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
        // Compared as an optional: a row that expects no character fails if any code comes back, 0
        // included.
        EXPECT_EQ(KeyPressCode(event), c.code);
    }
}

// The number follows the key that Qt reports, not the character. AltGr+E giving the euro sign is
// still 'E' when Qt reports Key_E, but the same sign reported as key 0x20AC has 0. Shift+Tab
// arrives as Key_Backtab and must give 9, the same as Tab.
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
    // Expected values are flags joined with |, modifiers and mouse buttons in one mask. Meta,
    // Keypad and the Back button have no flag and must add nothing, so Shift with Back is plain
    // ssShift.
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
        // Traces the expected mask, as the rows have no names.
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ShiftState(c.modifiers, c.buttons), c.expected);
    }
}

} // namespace
