#pragma once

#include "char_pixels.h"

#include <cstdint>
#include <optional>

enum class TGlyphCommand { CopyTo, Inverse, DeleteFromTo, ChangeWith };

// The command at `index` of the command list ("Copy to", "Inverse", "Delete from-to", "Change with"), the
// index that the command box and the settings file keep; none outside 0-3, as with no command selected (-1).
std::optional<TGlyphCommand> GlyphCommandAt(int index);

// Whether the command uses the second code; Inverse alone does not.
bool CommandNeedsTarget(TGlyphCommand command);

void RunGlyphCommand(TGlyphCommand command, std::uint8_t editedCode, std::uint8_t secondCode, TFontChars& font);
