#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Value of the leading run of hexadecimal digits (either case), 32-bit wrap-around; 0 when none.
std::int32_t HexToInt(const std::string& text);
// The same on a view, for readers that walk a long value item by item without copying it.
std::int32_t HexPrefixToInt(std::string_view text);

// A byte as exactly two upper-case hexadecimal digits ("00" to "FF").
std::string HexByte(std::uint8_t value);

// The `digits` lowest binary digits of value, most significant first, grouped in fours from the right.
std::string IntToBin(std::int32_t value, std::uint8_t digits);

// Raised by StrToInt for a malformed number: "'<text>' is not a valid integer value".
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text to signed 32-bit integer by the grammar of ParseInteger (common/integer_text.h).
std::int32_t StrToInt(const std::string& text);
