#pragma once

#include "char_pixels.h"

#include <array>
#include <cstdint>
#include <string>

// Expands the clipboard mask for one code: #i code, #x0-#x7 row in hex, #d0-#d7 row in decimal, ## a "#".
std::string TextMask(const std::string& mask, std::uint8_t code, const TFontChars& font);

// One expanded line, ended by CR LF, for each ticked code 0-7 in ascending order.
std::string ClipboardText(const std::string& mask, const std::array<bool, 8>& ticked, const TFontChars& font);
