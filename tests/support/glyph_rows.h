#pragma once

#include "model/char_pixels.h"

#include <array>
#include <cstdint>
#include <random>

using TRows = std::array<std::uint8_t, GlyphRows>;

// A glyph given by its eight row values, row 0 first.
inline TCharPixels GlyphFromRows(const TRows& rows)
{
    TCharPixels glyph{};
    for (int r = 0; r < GlyphRows; ++r)
        SetRowValue(glyph, r, rows[r]);
    return glyph;
}

// A set in which every glyph differs from every other and none is clear or full.
inline TFontChars DistinctFont()
{
    TFontChars font{};
    for (int code = 0; code < 256; ++code) {
        TRows rows{};
        rows[0] = static_cast<std::uint8_t>(0x10 | code >> 4); // the code in rows 0 and 1; bit 4 set: never clear
        rows[1] = static_cast<std::uint8_t>(code & 0x0F);      // bit 4 clear: never full
        for (int r = 2; r < GlyphRows; ++r)
            rows[r] = static_cast<std::uint8_t>((code * 7 + r * 5) % 32);
        font[code] = GlyphFromRows(rows);
    }
    return font;
}

inline TCharPixels RandomGlyph(std::mt19937& random)
{
    TCharPixels glyph{};
    for (auto& column : glyph)
        for (auto& pixel : column)
            pixel = static_cast<std::uint8_t>(random() & 1);
    return glyph;
}
