#pragma once

#include "charset.h"

#include <string>

// A font as the program names it; the platform maps the names to faces that scripts/setup installs:
// "MS Sans Serif" -> Liberation Sans, "System" -> Liberation Sans Bold, "MS Serif" -> Liberation Serif at 90%
// of its width, "Terminal" -> DejaVu Sans Mono Bold at 74% of the height asked (so its full-height
// characters fit within it), "Wingdings" -> DejaVu Sans with the symbol character set's pictures.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 11;  // character height in pixels
    bool Bold = false;
    TFontCharset Charset = TFontCharset::Default;
};
