#include "files/settings_file.h"

#include "files/text_file.h"
#include "model/number_text.h"

#include <string_view>

namespace {

// The keys in the order the writer puts them.
const std::vector<std::string> SettingsKeys{
    "FontFile", "ClipboardMask", "Top", "Left", "EditChar", "Command", "EditTarget",
    "Text0", "Text1",
    "CopyMaskedText0", "CopyMaskedText1", "CopyMaskedText2", "CopyMaskedText3",
    "CopyMaskedText4", "CopyMaskedText5", "CopyMaskedText6", "CopyMaskedText7",
};

std::string DisplayRowText(const TLcdText& text, int row)
{
    std::array<std::uint8_t, LcdColumns> codes{};
    for (int column = 0; column < LcdColumns; ++column)
        codes[static_cast<std::size_t>(column)] = text[column][row];
    return HexByteList(codes);
}

} // namespace

std::vector<std::string> SettingsLines(const TSettings& settings)
{
    std::vector<std::string> values{
        settings.FontFile,
        settings.ClipboardMask,
        std::to_string(settings.Top),
        std::to_string(settings.Left),
        std::to_string(settings.EditChar),
        std::to_string(settings.Command),
        std::to_string(settings.EditTarget),
        DisplayRowText(settings.Text, 0),
        DisplayRowText(settings.Text, 1),
    };
    for (const bool ticked : settings.CopyMaskedText)
        values.emplace_back(ticked ? "1" : "0");

    std::vector<std::string> lines;
    lines.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        lines.push_back(SettingsKeys[i] + "=" + values[i]);
    return lines;
}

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
    KeyValues read = ReadFirstValues(path, SettingsKeys);

    TSettingsValues settings;
    std::vector<std::optional<std::string>*> slots{
        &settings.FontFile, &settings.ClipboardMask, &settings.Top, &settings.Left,
        &settings.EditChar, &settings.Command, &settings.EditTarget,
        &settings.Text[0], &settings.Text[1],
    };
    for (auto& tick : settings.CopyMaskedText)
        slots.push_back(&tick);
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (read.found[i])
            *slots[i] = std::move(read.values[i]);
    return settings;
}

std::array<std::uint8_t, 16> ParseDisplayRow(const std::string& value)
{
    std::array<std::uint8_t, 16> codes{};
    std::string_view rest = value;
    for (auto& code : codes)
        code = static_cast<std::uint8_t>(NextHexItem(rest) & 0xFF);
    return codes;
}
