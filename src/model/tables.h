#pragma once

#include "char_cell.h"
#include "char_pixels.h"

#include <array>
#include <cstdint>
#include <string>

// The editor's process-wide state. Everything starts all zero / empty.
constexpr int LcdColumns = 16;
constexpr int LcdRows = 2;
constexpr int UserCharCount = 8;

using TLcdText = std::array<std::array<std::uint8_t, LcdRows>, LcdColumns>;   // [column][row]
using TLcdCells = std::array<std::array<TCharCell, LcdRows>, LcdColumns>;     // [column][row]
using TMemCells = std::array<TCharCell, UserCharCount>;

extern TFontChars FontChars;
extern TLcdText LcdText;
extern TLcdCells LcdCells;
extern TMemCells MemCells;
extern TCharCell ChBCell;  // the edit buffer
extern TCharCell ChLCell;  // the preview
extern std::string FontFile;  // path bytes of the current character-set file; empty when none
extern std::string ClipMask;  // the clipboard mask, 8-bit text
// The stroke's paint mode (pixel_paint.h): PaintIdle between strokes, once the main window's creation has
// set it; 0 before that.
extern int PaintMode;

// Puts every table back to its process-start state (for tests that run several scenarios).
void ResetTables();
