/*
 * Packs the five pixels of a glyph row into one number and unpacks them again, both ways taking
 * column 0 as the highest bit.
 */
#include "model/char_pixels.h"

std::uint8_t RowValue(const TCharPixels& glyph, int row)
{
    std::uint8_t value = 0;
    // Pixels 1, 0, 0, 1, 1 build up as 1, 2, 4, 9, 19.
    for (int c = 0; c < GlyphColumns; ++c)
        value = static_cast<std::uint8_t>(value * 2 + glyph[c][row]);
    return value;
}

void SetRowValue(TCharPixels& glyph, int row, std::uint32_t value)
{
    for (int c = 0; c < GlyphColumns; ++c)
        glyph[c][row] = (value >> (GlyphColumns - 1 - c)) & 1U;
}

std::array<std::uint8_t, GlyphRows> RowValues(const TCharPixels& glyph)
{
    std::array<std::uint8_t, GlyphRows> values{};
    for (int r = 0; r < GlyphRows; ++r)
        values[r] = RowValue(glyph, r);
    return values;
}
