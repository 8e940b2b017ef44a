#include "files/font_file.h"

#include "files/text_file.h"
#include "model/number_text.h"

#include <string_view>

namespace {

constexpr int CodeCount = 256;

std::string FontKey(int code)
{
    return "Font" + std::to_string(code);
}

const std::vector<std::string>& FontKeys()
{
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> list;
        for (int code = 0; code < CodeCount; ++code)
            list.push_back(FontKey(code));
        return list;
    }();
    return keys;
}

// Item r gives row r; after the last item every row reads as "0".
void DecodeGlyph(std::string_view value, TCharPixels& glyph)
{
    for (int r = 0; r < GlyphRows; ++r) {
        SetRowValue(glyph, r, static_cast<std::uint32_t>(HexPrefixToInt(value)) & 0x1F);
        const std::size_t comma = value.find(',');
        value = comma == std::string_view::npos ? std::string_view("0") : value.substr(comma + 1);
    }
}

} // namespace

std::vector<std::string> FontFileLines(const TFontChars& font)
{
    std::vector<std::string> lines;
    lines.reserve(CodeCount + 1);
    lines.emplace_back("[LCD Font File]");
    for (int code = 0; code < CodeCount; ++code) {
        std::string line = FontKey(code) + "=";
        const auto rows = RowValues(font[code]);
        for (int r = 0; r < GlyphRows; ++r) {
            if (r > 0)
                line += ',';
            line += HexByte(rows[r]);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

void LoadFontFile(const std::string& path, TFontChars& font)
{
    if (!FileExists(path))
        return;
    // Every line is read before the first glyph changes, so a failed read leaves the set as it was.
    const KeyValues values = ReadFirstValues(path, FontKeys());
    for (int code = 0; code < CodeCount; ++code)
        if (values.found[code])
            DecodeGlyph(values.values[code], font[code]);
}

void SaveFontFile(const std::string& path, const TFontChars& font)
{
    if (path.empty())
        return; // no file to write
    WriteTextFile(path, FontFileLines(font));
}
