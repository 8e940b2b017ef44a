#pragma once

#include "char_pixels.h"
#include "common/color.h"

class TDrawGrid; // the platform's pixel grid; the model only keeps a pointer to it

// A glyph as shown on screen by one pixel grid.
struct TCharCell {
    TCharPixels Pixels{};
    TDrawGrid* Grid = nullptr;
    TColor OnColor = 0;
    TColor OffColor = 0;
};
