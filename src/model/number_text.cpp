#include "model/number_text.h"

#include <algorithm>
#include <limits>

namespace {

// The value of a hexadecimal digit of either case, or -1.
int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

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

std::string IntToBin(std::int32_t value, std::uint8_t digits)
{
    auto bits = static_cast<std::uint32_t>(value);
    std::string text; // built from the right, reversed at the end
    for (int i = 0; i < digits; ++i) {
        text += (bits % 2) ? '1' : '0';
        bits /= 2;
        if (i % 4 == 3 && i != digits - 1)
            text += ' ';
    }
    std::reverse(text.begin(), text.end());
    return text;
}

std::int32_t StrToInt(const std::string& text)
{
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < size && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < size && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        i += 1;
    } else if (i + 1 < size && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i == size)
        ThrowNotInteger(text);

    if (hex) {
        std::uint32_t value = 0;
        int significant = 0;
        for (; i < size; ++i) {
            const int digit = HexDigitValue(text[i]);
            if (digit < 0)
                ThrowNotInteger(text);
            if (value != 0 || digit != 0)
                ++significant;
            if (significant > 8) // more than 32 bits
                ThrowNotInteger(text);
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        // Taken as 32 bits: "$FFFFFFFF" is -1.
        return static_cast<std::int32_t>(negative ? 0U - value : value);
    }

    constexpr std::int64_t magnitudeLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    for (; i < size; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            ThrowNotInteger(text);
        value = value * 10 + (c - '0');
        if (value > magnitudeLimit)
            ThrowNotInteger(text);
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        ThrowNotInteger(text);
    return static_cast<std::int32_t>(value);
}
