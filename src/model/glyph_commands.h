#pragma once

#include "char_pixels.h"

#include <array>
#include <cstdint>

// Command indices, in the order of the command list: "Copy to", "Inverse", "Delete from-to", "Change with".
constexpr int CommandCount = 4;
// Whether command i uses the second code; only indices 0-3 may be looked up.
constexpr std::array<bool, CommandCount> CommandNeedsTarget{true, false, true, true};

// Runs command `index` on the set; an index outside 0-3 runs nothing.
void RunGlyphCommand(int index, std::uint8_t editedCode, std::uint8_t secondCode, TFontChars& font);
