#pragma once

#include "char_cell.h"
#include "char_pixels.h"

#include <cstdint>

enum class TTransform { RotLeft, RotRight, RotUp, RotDown, MirrorLR, MirrorUD, Full, Empty };

// The new glyph computed from old by the transform's rule.
TCharPixels TransformGlyph(TTransform transform, const TCharPixels& old);

// The transforms' common frame: buffer := rule(buffer), preview := buffer, font[edited] := buffer.
void ApplyTransform(TTransform transform, std::uint8_t editedCode, TCharCell& buffer, TCharCell& preview,
                    TFontChars& font);
