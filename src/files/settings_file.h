#pragma once

#include "model/tables.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The settings file: 17 "key=value" lines, CR LF ended, in this order. The initial values are the main
// window's start-up state, which stands when the file or a key is absent; the window takes them from here.
struct TSettings {
    std::string FontFile;
    std::string ClipboardMask;
    std::int32_t Top = 106;
    std::int32_t Left = 254;
    std::int32_t EditChar = 16;
    std::int32_t Command = 0;
    std::int32_t EditTarget = 65;
    TLcdText Text{};                        // [column][row]
    std::array<bool, UserCharCount> CopyMaskedText{};
};

std::vector<std::string> SettingsLines(const TSettings& settings);
// False when a value holds CR, LF or byte 26: written as it is, it would end its line or the file.
bool FitsOnASettingsLine(const std::string& value);
void SaveSettingsFile(const std::string& path, const TSettings& settings);  // throws EInOutError

// The raw value of every key, as the first line with that key (any case) has it; absent keys stay empty.
struct TSettingsValues {
    std::optional<std::string> FontFile, ClipboardMask, Top, Left, EditChar, Command, EditTarget;
    std::array<std::optional<std::string>, LcdRows> Text;
    std::array<std::optional<std::string>, UserCharCount> CopyMaskedText;
};
// Absent when no file of that name exists; throws EInOutError when it exists but cannot be read.
std::optional<TSettingsValues> ReadSettingsFile(const std::string& path);

// A display row value: 16 items split at ",", each the low byte of HexToInt; missing items read 0.
std::array<std::uint8_t, 16> ParseDisplayRow(const std::string& value);
