#pragma once

#include "events.h"

#include <QKeyEvent>

#include <cstdint>
#include <optional>

// What a key press means to the program, shared by the controls that take keys.

// The 8-bit character code a key press delivers, or none. With Ctrl, A-Z give 1-26 and Space gives 32
// whatever text the event carries; Backspace 8, Enter 13, Esc 27; other characters through Windows-1252.
std::optional<std::uint8_t> KeyPressCode(const QKeyEvent& event);
// The key as a Windows virtual-key code ('A'-'Z', '0'-'9', 13 for Enter, 37-40 for the arrows, ...), 0 if unknown.
std::uint16_t VirtualKey(const QKeyEvent& event);
// Modifier keys and mouse buttons as shift flags.
TShiftState ShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
