/*
 * Reads number text in a single pass: ParseInteger moves one index past blanks, sign and base
 * prefix, then lets either a hexadecimal or a decimal loop consume the rest. The first character
 * that does not fit ends the parse without a value.
 */
#include "common/integer_text.h"

#include <limits>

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

std::optional<std::int32_t> ParseInteger(std::string_view text)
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
    // No digits are left, as in "", "-" or "0x".
    if (i == size)
        return std::nullopt;

    if (hex) {
        std::uint32_t value = 0;
        int significant = 0;
        for (; i < size; ++i) {
            const int digit = HexDigitValue(text[i]);
            if (digit < 0)
                return std::nullopt;
            // Leading zeros do not count, so "$000000001" is accepted although it has nine digits.
            if (value != 0 || digit != 0)
                ++significant;
            if (significant > 8) // more than 32 bits
                return std::nullopt;
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        // Unsigned subtraction wraps instead of overflowing: "-$1" becomes 0xFFFFFFFF, which reads
        // as -1.
        return static_cast<std::int32_t>(negative ? 0U - value : value);
    }

    // One more than the largest positive value, so that the digits of "-2147483648" pass the loop;
    // without the minus sign the last range check rejects them.
    constexpr std::int64_t magnitudeLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    for (; i < size; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Testing after each digit keeps the 64-bit value from overflowing, however long the text.
        if (value > magnitudeLimit)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}
