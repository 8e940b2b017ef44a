/*
 * Computes a changed glyph and stores it in the edit buffer, the preview and the character set, so
 * the three agree afterwards. Each result pixel is fetched from its source position in the old
 * glyph, which stays unmodified, so a rotation never reads a pixel it has already replaced.
 */
#include "model/transforms.h"

TCharPixels TransformGlyph(TTransform transform, const TCharPixels& old)
{
    TCharPixels result{};
    for (int c = 0; c < GlyphColumns; ++c) {
        for (int r = 0; r < GlyphRows; ++r) {
            std::uint8_t& pixel = result[c][r];
            switch (transform) {
            case TTransform::RotLeft: pixel = old[(c + 1) % GlyphColumns][r]; break;
            // Adding the size less one steps back by one without a negative index: column 0 reads
            // (0 + 4) % 5 = 4.
            case TTransform::RotRight: pixel = old[(c + GlyphColumns - 1) % GlyphColumns][r]; break;
            case TTransform::RotUp: pixel = old[c][(r + 1) % GlyphRows]; break;
            case TTransform::RotDown: pixel = old[c][(r + GlyphRows - 1) % GlyphRows]; break;
            case TTransform::MirrorLR: pixel = old[GlyphColumns - 1 - c][r]; break;
            case TTransform::MirrorUD: pixel = old[c][GlyphRows - 1 - r]; break;
            case TTransform::Full: pixel = 1; break;
            case TTransform::Empty: pixel = 0; break;
            }
        }
    }
    return result;
}

void ApplyTransform(TTransform transform, std::uint8_t editedCode, TCharCell& buffer, TCharCell& preview,
                    TFontChars& font)
{
    const TCharPixels old = buffer.Pixels;
    buffer.Pixels = TransformGlyph(transform, old);
    // Only pixels are copied; the preview keeps its own grid pointer and colours.
    preview.Pixels = buffer.Pixels;
    font[editedCode] = buffer.Pixels;
}
