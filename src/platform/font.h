#pragma once

#include "charset.h"

#include <string>

// A font as the program names it; the platform maps the names to installed faces:
// "MS Sans Serif" and "System" -> DejaVu Sans, "MS Serif" -> DejaVu Serif, "Terminal" -> DejaVu Sans Mono Bold,
// "Wingdings" -> DejaVu Sans with the symbol character set's pictures.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 11;  // character height in pixels
    bool Bold = false;
    TFontCharset Charset = TFontCharset::Default;
};
