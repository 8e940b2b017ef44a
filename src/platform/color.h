#pragma once

#include <cstdint>

// Colour as 0xRRGGBB (the model uses the same type).
using TColor = std::uint32_t;
