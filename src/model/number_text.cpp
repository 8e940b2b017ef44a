#include "model/number_text.h"

#include "common/integer_text.h"

#include <algorithm>

namespace {

[[noreturn]] void ThrowNotInteger(std::string text)
{
    // A message is a C string on its way to the error box: a NUL would end it there.
    std::replace(text.begin(), text.end(), '\0', ' ');
    throw EConvertError("'" + text + "' is not a valid integer value");
}

} // namespace

std::int32_t HexPrefixToInt(std::string_view text)
{
    std::uint32_t result = 0; // unsigned, so a long run wraps and only its last eight digits count
    for (const char c : text) {
        const int digit = HexDigitValue(c);
        if (digit < 0)
            break;
        result = result * 16 + static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(result);
}

std::int32_t HexToInt(const std::string& text)
{
    return HexPrefixToInt(text);
}

std::string HexByte(std::uint8_t value)
{
    constexpr char digits[] = "0123456789ABCDEF";
    return {digits[value >> 4], digits[value & 0xF]};
}

std::string HexByteList(std::span<const std::uint8_t> values)
{
    std::string text;
    for (const std::uint8_t value : values) {
        if (!text.empty())
            text += ',';
        text += HexByte(value);
    }
    return text;
}

std::int32_t NextHexItem(std::string_view& rest)
{
    const std::int32_t value = HexPrefixToInt(rest);
    const std::size_t comma = rest.find(',');
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    return value;
}

std::string IntToBin(std::int32_t value, std::uint8_t digits)
{
    // As unsigned, a negative value gives its two's complement bits; signed division would round
    // toward zero instead.
    auto bits = static_cast<std::uint32_t>(value);
    std::string text; // built from the right, reversed at the end
    for (int i = 0; i < digits; ++i) {
        text += (bits % 2) ? '1' : '0';
        bits /= 2;
        // No blank after the last digit, or the reversed text would start with one: 37 with 8
        // digits gives "0010 0101", with 6 digits "10 0101".
        if (i % 4 == 3 && i != digits - 1)
            text += ' ';
    }
    std::reverse(text.begin(), text.end());
    return text;
}

std::int32_t StrToInt(const std::string& text)
{
    const auto value = ParseInteger(text);
    if (!value)
        ThrowNotInteger(text);
    return *value;
}
