#pragma once

// The bytes of a character-set file for a whole set, written out here without the program's writer:
// the header line, then "Font<code>=" and the eight rows (two upper-case hexadecimal digits each, column
// 0 in bit 4), every line ended by CR LF.

#include "model/char_pixels.h"

#include <string>

inline std::string SetFileText(const TFontChars& font)
{
    std::string text = "[LCD Font File]\r\n";
    for (int code = 0; code < 256; ++code) {
        text += "Font" + std::to_string(code) + "=";
        for (int row = 0; row < GlyphRows; ++row) {
            unsigned value = 0;
            for (int column = 0; column < GlyphColumns; ++column)
                value += static_cast<unsigned>(font[code][column][row]) << (4 - column);
            text += "0123456789ABCDEF"[value / 16 % 16];
            text += "0123456789ABCDEF"[value % 16];
            text += row < GlyphRows - 1 ? "," : "\r\n";
        }
    }
    return text;
}
