#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The value of a hexadecimal digit of either case, or -1.
int HexDigitValue(char c);

// The program's one integer grammar: leading blanks, an optional sign, then decimal digits, or hexadecimal
// digits after "$", "x" or "0x" (either case); nothing may follow. Hexadecimal takes up to 32 bits and is
// read as a signed 32-bit value ("$FFFFFFFF" is -1); decimal must lie within the signed 32-bit range.
// None when the text is no such number.
std::optional<std::int32_t> ParseInteger(std::string_view text);
