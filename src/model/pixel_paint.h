#pragma once

#include "char_pixels.h"

// The paint mode of a stroke in the edit grid: the bits below, or PaintIdle between strokes. The left
// button sets pixels and the right one clears them; Alt widens each touch to the whole column, Ctrl to
// the whole row, both to the row and the column.
constexpr int PaintIdle = -1;
constexpr int PaintClearBit = 1;   // clear instead of set
constexpr int PaintColumnBit = 2;  // the whole column
constexpr int PaintRowBit = 4;     // the whole row

struct TPaintStep {
    TCharPixels Pixels;
    // Whether the window shows the step: a single pixel only when it changed, a column or row always.
    bool Refresh = false;
};

// One paint step of `mode` (0-7) at pixel [col, row], which lies within the glyph.
TPaintStep PaintGlyph(int mode, int col, int row, const TCharPixels& glyph);
