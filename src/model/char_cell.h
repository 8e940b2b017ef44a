#pragma once

#include "char_pixels.h"

#include <cstdint>

class TDrawGrid; // the platform's pixel grid; the model only keeps a pointer to it

// Colour as 0xRRGGBB.
using TColor = std::uint32_t;

// A glyph as shown on screen by one pixel grid.
struct TCharCell {
    TCharPixels Pixels{};
    TDrawGrid* Grid = nullptr;
    TColor OnColor = 0;
    TColor OffColor = 0;
};
