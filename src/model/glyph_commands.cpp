/*
 * Turns a list index into a command and carries it out directly on the caller's font table,
 * keeping no state of its own.
 */
#include "model/glyph_commands.h"

std::optional<TGlyphCommand> GlyphCommandAt(int index)
{
    switch (index) {
    case 0: return TGlyphCommand::CopyTo;
    case 1: return TGlyphCommand::Inverse;
    case 2: return TGlyphCommand::DeleteFromTo;
    case 3: return TGlyphCommand::ChangeWith;
    default: return std::nullopt;
    }
}

bool CommandNeedsTarget(TGlyphCommand command)
{
    return command != TGlyphCommand::Inverse;
}

void RunGlyphCommand(TGlyphCommand command, std::uint8_t editedCode, std::uint8_t secondCode, TFontChars& font)
{
    switch (command) {
    case TGlyphCommand::CopyTo:
        if (editedCode != secondCode)
            font[secondCode] = font[editedCode];
        break;
    case TGlyphCommand::Inverse:
        for (auto& column : font[editedCode])
            for (auto& pixel : column)
                pixel = pixel ? 0 : 1;
        break;
    case TGlyphCommand::DeleteFromTo: // an int counter, so the range may end at 255
        // Both ends are included: 65 to 67 empties three glyphs, while 67 to 65 empties none.
        for (int code = editedCode; code <= secondCode; ++code)
            font[code] = {};
        break;
    case TGlyphCommand::ChangeWith:
        if (editedCode != secondCode) {
            // The copy is needed because the next line overwrites this glyph; without it both
            // codes would end up with the second one.
            const TCharPixels kept = font[editedCode];
            font[editedCode] = font[secondCode];
            font[secondCode] = kept;
        }
        break;
    }
}
