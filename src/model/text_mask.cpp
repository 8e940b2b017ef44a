/*
 * Expands a mask in one scan from left to right: ordinary characters are copied, and a "#"
 * sequence is replaced by the code or by one of its glyph's row values. The row values are
 * computed once, before the scan. The clipboard function repeats this for each ticked code and
 * gives empty text when none is ticked.
 */
#include "model/text_mask.h"

#include "model/number_text.h"

namespace {

bool IsRowDigit(char c)
{
    return c >= '0' && c < '0' + GlyphRows;
}

} // namespace

std::string TextMask(const std::string& mask, std::uint8_t code, const TFontChars& font)
{
    const auto rows = RowValues(font[code]);
    const std::size_t size = mask.size();
    std::string result;
    result.reserve(size);
    std::size_t i = 0;
    while (i < size) {
        const char c = mask[i];
        if (c != '#') {
            result += c;
            i += 1;
            continue;
        }
        if (i + 1 == size)
            break; // a lone "#" at the end gives nothing
        const char kind = mask[i + 1];
        if (kind == '#') {
            result += '#';
            i += 2;
        } else if (kind == 'i') {
            result += std::to_string(code);
            i += 2;
        } else if (kind == 'x' || kind == 'd') {
            if (i + 2 == size)
                break; // "#x" or "#d" at the end gives nothing
            const char digit = mask[i + 2];
            // Any other third character adds nothing but is still consumed: "a#x9b" gives "ab".
            if (IsRowDigit(digit)) {
                const std::uint8_t value = rows[digit - '0'];
                result += kind == 'x' ? HexByte(value) : std::to_string(value);
            }
            i += 3;
        } else {
            // So "#q" gives "q".
            i += 1; // only the "#" is dropped; the next character is scanned as usual
        }
    }
    return result;
}

std::string ClipboardText(const std::string& mask, const std::array<bool, 8>& ticked, const TFontChars& font)
{
    std::string text;
    // The index doubles as the character code, so the glyphs come from the first eight entries of
    // the set.
    for (std::uint8_t code = 0; code < ticked.size(); ++code) {
        if (!ticked[code])
            continue;
        text += TextMask(mask, code, font);
        text += "\r\n";
    }
    return text;
}
