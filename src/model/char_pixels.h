#pragma once

#include <array>
#include <cstdint>

// One glyph: 5 columns x 8 rows, indexed [column][row]; each byte holds 0 (clear) or 1 (set).
constexpr int GlyphColumns = 5;
constexpr int GlyphRows = 8;
using TCharPixels = std::array<std::array<std::uint8_t, GlyphRows>, GlyphColumns>;

// The whole character set, indexed by character code.
using TFontChars = std::array<TCharPixels, 256>;

// Row value: column 0 in bit 4 down to column 4 in bit 0 (0-31).
std::uint8_t RowValue(const TCharPixels& glyph, int row);
// Sets the five pixels of a row from the low five bits of value; higher bits set nothing.
void SetRowValue(TCharPixels& glyph, int row, std::uint32_t value);
// The glyph's eight row values, row 0 first.
std::array<std::uint8_t, GlyphRows> RowValues(const TCharPixels& glyph);
