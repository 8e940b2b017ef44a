/*
 * Converts settings to "key=value" lines and back, with one table driving both directions.
 * SettingsLines walks the table to write; ReadSettingsFile asks for the same keys and stores each
 * value it finds as raw text. Numbers are not parsed on reading, and ParseDisplayRow is the
 * separate step that decodes a display row.
 */
#include "files/settings_file.h"

#include "files/text_file.h"
#include "model/number_text.h"

#include <functional>
#include <string_view>

namespace {

std::string DisplayRowText(const TLcdText& text, int row)
{
    // The text is indexed by column first, so the codes of a row are gathered here before they are
    // formatted.
    std::array<std::uint8_t, LcdColumns> codes{};
    for (int column = 0; column < LcdColumns; ++column)
        codes[static_cast<std::size_t>(column)] = text[column][row];
    return HexByteList(codes);
}

// One line of the file: its key, how its value is written, and where reading puts the value.
struct SettingsEntry {
    std::string Key;
    std::function<std::string(const TSettings&)> Write;
    // Gives a reference to the field, so the reader can assign through it; a copy would lose the
    // value.
    std::function<std::optional<std::string>&(TSettingsValues&)> Read;
};

// The lines in the order the writer puts them.
const std::vector<SettingsEntry>& SettingsTable()
{
    // Built on the first call and shared afterwards. A new setting needs only an entry here to be
    // both written and read, but a changed key no longer matches the lines in existing files.
    static const std::vector<SettingsEntry> table = [] {
        using Values = TSettingsValues;
        std::vector<SettingsEntry> entries{
            {"FontFile", [](const TSettings& s) { return s.FontFile; }, [](Values& v) -> auto& { return v.FontFile; }},
            {"ClipboardMask", [](const TSettings& s) { return s.ClipboardMask; },
             [](Values& v) -> auto& { return v.ClipboardMask; }},
            {"Top", [](const TSettings& s) { return std::to_string(s.Top); }, [](Values& v) -> auto& { return v.Top; }},
            {"Left", [](const TSettings& s) { return std::to_string(s.Left); },
             [](Values& v) -> auto& { return v.Left; }},
            {"EditChar", [](const TSettings& s) { return std::to_string(s.EditChar); },
             [](Values& v) -> auto& { return v.EditChar; }},
            {"Command", [](const TSettings& s) { return std::to_string(s.Command); },
             [](Values& v) -> auto& { return v.Command; }},
            {"EditTarget", [](const TSettings& s) { return std::to_string(s.EditTarget); },
             [](Values& v) -> auto& { return v.EditTarget; }},
        };
        // The lambdas outlive the loop, so they capture the row by value.
        for (int row = 0; row < LcdRows; ++row)
            entries.push_back({"Text" + std::to_string(row),
                               [row](const TSettings& s) { return DisplayRowText(s.Text, row); },
                               [row](Values& v) -> auto& { return v.Text[static_cast<std::size_t>(row)]; }});
        for (int code = 0; code < UserCharCount; ++code) {
            const auto tick = static_cast<std::size_t>(code);
            entries.push_back({"CopyMaskedText" + std::to_string(code),
                               [tick](const TSettings& s) { return std::string(s.CopyMaskedText[tick] ? "1" : "0"); },
                               [tick](Values& v) -> auto& { return v.CopyMaskedText[tick]; }});
        }
        return entries;
    }();
    return table;
}

} // namespace

std::vector<std::string> SettingsLines(const TSettings& settings)
{
    std::vector<std::string> lines;
    for (const SettingsEntry& entry : SettingsTable())
        lines.push_back(entry.Key + "=" + entry.Write(settings));
    return lines;
}

// Matters for the file name and the mask, which SettingsLines writes without escaping; the other
// values are made of digits, signs and separators.
bool FitsOnASettingsLine(const std::string& value)
{
    return value.find_first_of("\r\n\x1A") == std::string::npos;
}

void SaveSettingsFile(const std::string& path, const TSettings& settings)
{
    WriteTextFile(path, SettingsLines(settings));
}

std::optional<TSettingsValues> ReadSettingsFile(const std::string& path)
{
    if (!FileExists(path))
        return std::nullopt;
    const auto& table = SettingsTable();
    std::vector<std::string> keys;
    for (const SettingsEntry& entry : table)
        keys.push_back(entry.Key);
    // The answers come back in the order of the keys, so index i means the same setting in the
    // table and in the result.
    KeyValues read = ReadFirstValues(path, keys);

    TSettingsValues settings;
    // A key that is present with nothing after "=" gives an empty string, while an absent key
    // leaves its optional without a value.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (read.found[i])
            table[i].Read(settings) = std::move(read.values[i]);
    return settings;
}

std::array<std::uint8_t, 16> ParseDisplayRow(const std::string& value)
{
    std::array<std::uint8_t, 16> codes{};
    std::string_view rest = value;
    // Each call takes one item off the front of the rest, so the order of the loop is the order of
    // the columns. The mask keeps the low byte: an item "141" gives 0x41.
    for (auto& code : codes)
        code = static_cast<std::uint8_t>(NextHexItem(rest) & 0xFF);
    return codes;
}
