#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// Value of the leading run of hexadecimal digits (either case), 32-bit wrap-around; 0 when none.
std::int32_t HexToInt(const std::string& text);
// The same on a view, for readers that walk a long value item by item without copying it.
std::int32_t HexPrefixToInt(std::string_view text);

// A byte as exactly two upper-case hexadecimal digits ("00" to "FF").
std::string HexByte(std::uint8_t value);
// Bytes as HexByte texts joined by commas ("00,0E,11"), as files and lists write row values and codes.
std::string HexByteList(std::span<const std::uint8_t> values);

// The items of a comma-separated list, read one at a time: the value of the hexadecimal run at the start
// of `rest` (HexPrefixToInt), then `rest` moves past the next comma, or to the empty text when there is
// none, so every item after the last reads as 0.
std::int32_t NextHexItem(std::string_view& rest);

// The `digits` lowest binary digits of value, most significant first, grouped in fours from the right.
std::string IntToBin(std::int32_t value, std::uint8_t digits);

// Raised by StrToInt for a malformed number: "'<text>' is not a valid integer value", the whole text
// with each NUL shown as a blank.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text to signed 32-bit integer by the grammar of ParseInteger (common/integer_text.h).
std::int32_t StrToInt(const std::string& text);
