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

// Item r gives row r; after the last item every row reads as 0.
void DecodeGlyph(std::string_view value, TCharPixels& glyph)
{
    for (int r = 0; r < GlyphRows; ++r)
        SetRowValue(glyph, r, static_cast<std::uint32_t>(NextHexItem(value)) & 0x1F);
}

} // namespace

std::vector<std::string> FontFileLines(const TFontChars& font)
{
    std::vector<std::string> lines;
    lines.reserve(CodeCount + 1);
    lines.emplace_back("[LCD Font File]");
    for (int code = 0; code < CodeCount; ++code) {
        lines.push_back(FontKey(code) + "=" + HexByteList(RowValues(font[code])));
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
