#include "platform/key_codes_qt.h"

#include "platform/charset.h"

#include <QList>

namespace {

constexpr std::uint8_t Backspace = 8;
constexpr std::uint8_t LineFeed = 10;
constexpr std::uint8_t Enter = 13;
constexpr std::uint8_t Escape = 27;
constexpr std::uint8_t Space = 32;
constexpr std::uint8_t Delete = 127;

// The one character a key press carries in its text, or none: several characters, or a control
// character that comes with a key which types nothing (Delete's DEL, Tab's HT, X11's Ctrl+1 ...).
std::optional<char32_t> TextCharacter(const QKeyEvent& event)
{
    const QList<uint> characters = event.text().toUcs4();
    if (characters.size() != 1)
        return std::nullopt;
    const char32_t character = characters.front();
    if (character < Space || character == 0x7F)
        return std::nullopt;
    return character;
}

// With Ctrl (and no Alt) the key decides, whatever text comes with it: X11 attaches the control
// character to some of these keys and nothing or the letter to others, Qt's test events the letter.
std::optional<std::uint8_t> ControlCode(int key, bool shift)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<std::uint8_t>(key - Qt::Key_A + 1);
    switch (key) {
    case Qt::Key_Space: return Space;
    case Qt::Key_BracketLeft: return 27;
    case Qt::Key_Backslash: return 28;
    case Qt::Key_BracketRight: return 29;
    case Qt::Key_AsciiCircum: return 30;
    case Qt::Key_Underscore: return 31;
    // Where ^ and _ are the shifted 6 and -, the key comes as the digit or the minus.
    case Qt::Key_6:
        if (shift)
            return 30;
        break;
    case Qt::Key_Minus:
        if (shift)
            return 31;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: return LineFeed;
    case Qt::Key_Backspace: return Delete;
    case Qt::Key_Escape: return Escape;
    default: break;
    }
    return std::nullopt;
}

// Ctrl+Alt is how AltGr arrives on some keyboards: it types the character it composes (AltGr+E the
// euro sign). A key's own letter, digit or blank is no composed character; that is Ctrl+Alt with a key.
std::optional<std::uint8_t> AltGrCode(const QKeyEvent& event)
{
    const auto character = TextCharacter(event);
    if (!character)
        return std::nullopt;
    const int key = event.key();
    const bool ownCharacterKey =
        (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Space;
    if (ownCharacterKey && QChar::toUpper(*character) == static_cast<char32_t>(key))
        return std::nullopt;
    return UnicodeToCode(*character);
}

} // namespace

std::optional<std::uint8_t> KeyPressCode(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // AltGr on X11 is the group switch, not Alt: its characters take the plain path below.
    if (modifiers & Qt::AltModifier) {
        // Alt with a key is a system key and types nothing.
        if (!(modifiers & Qt::ControlModifier))
            return std::nullopt;
        return AltGrCode(event);
    }
    if (modifiers & Qt::ControlModifier)
        return ControlCode(event.key(), modifiers & Qt::ShiftModifier);
    switch (event.key()) {
    case Qt::Key_Backspace: return Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Enter;
    case Qt::Key_Escape: return Escape;
    default: {
        const auto character = TextCharacter(event);
        return character ? UnicodeToCode(*character) : std::nullopt;
    }
    }
}

std::uint16_t VirtualKey(const QKeyEvent& event)
{
    const int key = event.key();
    // Letters give the capital's code whether or not Shift is held: F is 'A' + 5, which is 70.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<std::uint16_t>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<std::uint16_t>('0' + (key - Qt::Key_0));
    // Function keys run on from F1 at 112, so F5 gives 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<std::uint16_t>(112 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Backspace: return 8;
    // Qt reports Shift+Tab as Backtab; both give 9, and the shift flags tell them apart.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

TShiftState ShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    // Without a buttons argument only modifier flags can be set. ssDouble is not derived here, so
    // a double click has to be marked by the caller.
    TShiftState shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ssShift;
    if (modifiers & Qt::AltModifier)
        shift |= ssAlt;
    if (modifiers & Qt::ControlModifier)
        shift |= ssCtrl;
    if (buttons & Qt::LeftButton)
        shift |= ssLeft;
    if (buttons & Qt::RightButton)
        shift |= ssRight;
    if (buttons & Qt::MiddleButton)
        shift |= ssMiddle;
    return shift;
}
