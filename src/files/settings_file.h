#pragma once

#include "model/tables.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The settings file: 17 "key=value" lines, CR LF ended, in this order.
struct TSettings {
    std::string FontFile;
    std::string ClipboardMask;
    std::int32_t Top = 106;
    std::int32_t Left = 254;
    std::int32_t EditChar = 16;
    std::int32_t Command = 0;
    std::int32_t EditTarget = 65;
    TLcdText Text{};                        // [column][row]
    std::array<bool, 8> CopyMaskedText{};
};

std::vector<std::string> SettingsLines(const TSettings& settings);
// False when a value holds CR, LF or byte 26: written as it is, it would end its line or the file.
bool FitsOnASettingsLine(const std::string& value);
void SaveSettingsFile(const std::string& path, const TSettings& settings);  // throws EInOutError

// The raw value of every key, as the first line with that key (any case) has it; absent keys stay empty.
struct TSettingsValues {
    std::optional<std::string> FontFile, ClipboardMask, Top, Left, EditChar, Command, EditTarget;
    std::array<std::optional<std::string>, 2> Text;
    std::array<std::optional<std::string>, 8> CopyMaskedText;
};
// Absent when no file of that name exists; throws EInOutError when it exists but cannot be read.
std::optional<TSettingsValues> ReadSettingsFile(const std::string& path);

// A display row value: 16 items split at ",", each the low byte of HexToInt; missing items read 0.
std::array<std::uint8_t, 16> ParseDisplayRow(const std::string& value);
