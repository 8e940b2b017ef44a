#pragma once

#include <cstdint>

// Colour as 0xRRGGBB, for the model's cells and the platform's controls alike.
using TColor = std::uint32_t;
