#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The 8-bit character sets the program uses; QString conversions of them live in charset_qt.h.
enum class TFontCharset { Default, Oem, Symbol };

// Unicode of an 8-bit code: Windows-1252 (its five unassigned codes give the C1 controls of that number),
// code page 437 with its pictures for 1-31 and 127, or the symbol font's pictures.
char32_t CodeToUnicode(std::uint8_t code, TFontCharset charset = TFontCharset::Default);
// The Windows-1252 code of a character, or none when the code page lacks it.
std::optional<std::uint8_t> UnicodeToCode(char32_t character);
