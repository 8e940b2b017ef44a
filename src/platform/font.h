#pragma once

#include "charset.h"

#include <string>

// A font as the program names it; the platform maps the names to faces that scripts/setup installs:
// "MS Sans Serif" -> Liberation Sans, "System" -> Liberation Sans Bold, "MS Serif" -> Liberation Serif,
// "Terminal" -> DejaVu Sans Mono Bold, "Wingdings" -> DejaVu Sans with the symbol character set's pictures.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 11;  // character height in pixels
    bool Bold = false;
    TFontCharset Charset = TFontCharset::Default;
};
