/*
 * Works out one paint step on a copy, leaving the caller's glyph unchanged for the comparison that
 * sets Refresh.
 */
#include "model/pixel_paint.h"

TPaintStep PaintGlyph(int mode, int col, int row, const TCharPixels& glyph)
{
    const std::uint8_t value = (mode & PaintClearBit) ? 0 : 1;
    const bool wholeColumn = (mode & PaintColumnBit) != 0;
    const bool wholeRow = (mode & PaintRowBit) != 0;
    TPaintStep step{glyph, true};
    if (!wholeColumn && !wholeRow) {
        step.Pixels[col][row] = value;
        step.Refresh = glyph[col][row] != value;
        return step;
    }
    // Both branches can run: mode 7 clears 12 pixels, 5 + 8 less the shared crossing.
    if (wholeRow)
        for (int c = 0; c < GlyphColumns; ++c)
            step.Pixels[c][row] = value;
    if (wholeColumn)
        for (int r = 0; r < GlyphRows; ++r)
            step.Pixels[col][r] = value;
    return step;
}
