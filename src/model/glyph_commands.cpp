#include "model/glyph_commands.h"

void RunGlyphCommand(int index, std::uint8_t editedCode, std::uint8_t secondCode, TFontChars& font)
{
    switch (index) {
    case 0: // Copy to
        if (editedCode != secondCode)
            font[secondCode] = font[editedCode];
        break;
    case 1: // Inverse
        for (auto& column : font[editedCode])
            for (auto& pixel : column)
                pixel = pixel ? 0 : 1;
        break;
    case 2: // Delete from-to; an int counter, so the range may end at 255
        for (int code = editedCode; code <= secondCode; ++code)
            font[code] = {};
        break;
    case 3: // Change with
        if (editedCode != secondCode) {
            const TCharPixels kept = font[editedCode];
            font[editedCode] = font[secondCode];
            font[secondCode] = kept;
        }
        break;
    default:
        break;
    }
}
