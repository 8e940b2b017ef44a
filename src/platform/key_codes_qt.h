#pragma once

#include "events.h"

#include <QKeyEvent>

#include <cstdint>
#include <optional>

// What a key press means to the program, shared by the controls that take keys.

// The 8-bit character code a key press delivers, or none. With Ctrl the key decides, whatever text the
// event carries: A-Z give 1-26, Space 32, [ \ ] 27-29, ^ (Shift+6) 30, _ (Shift+-) 31, Enter 10,
// Backspace 127, Esc 27. Without it Backspace gives 8, Enter 13, Esc 27, other characters map through
// Windows-1252 (outside it nothing). Alt with a key types nothing; Ctrl+Alt types only a character
// that AltGr composes, as does AltGr on X11 (the group switch).
std::optional<std::uint8_t> KeyPressCode(const QKeyEvent& event);
// The key as a Windows virtual-key code ('A'-'Z', '0'-'9', 13 for Enter, 37-40 for the arrows, ...), 0 if unknown.
std::uint16_t VirtualKey(const QKeyEvent& event);
// Modifier keys and mouse buttons as shift flags.
TShiftState ShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
