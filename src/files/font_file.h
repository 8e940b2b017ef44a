#pragma once

#include "model/char_pixels.h"

#include <string>
#include <vector>

// The character-set file: "[LCD Font File]", then "Font<k>=RR,RR,...,RR" for k = 0..255 (8,355 bytes).
std::vector<std::string> FontFileLines(const TFontChars& font);

// Merges the file's glyphs into `font`; a missing file (or a folder, or an empty name) changes nothing.
// Throws EInOutError when the file cannot be read; `font` is then unchanged.
void LoadFontFile(const std::string& path, TFontChars& font);

// Writes the whole set. An empty path writes nothing and reports nothing; any other failure throws
// EInOutError and leaves an earlier file unchanged.
void SaveFontFile(const std::string& path, const TFontChars& font);
