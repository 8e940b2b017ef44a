#include "model/number_text.h"

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HexToInt, ReadsTheLeadingRunOfHexDigits)
{
    const struct {
        // A std::string, so that the last case can hold a NUL. Its literal is split because "\02"
        // would be read as a single octal escape.
        std::string text;
        // With more than eight digits the upper ones drop out: "123456789" keeps 0x23456789. Eight
        // digits may set the sign bit, so "FFFFFFFF" reads as -1.
        std::int32_t expected;
    } cases[] = {
        {"", 0},
        {" 1F", 0},
        {"g1", 0},
        {"-1", 0},
        {"$1F", 0},
        {"0x1F", 0},
        {"1f", 31},
        {"1F", 31},
        {"1F,0E,11", 31},
        {"1F ", 31},
        {"141", 321},
        {"aBcDeF", 0xABCDEF},
        {"7FFFFFFF", 0x7FFFFFFF},
        {"FFFFFFFF", -1},
        {"80000000", INT32_MIN},
        {"123456789", 0x23456789},
        {"0000000000000010", 16},
        {std::string("1\0" "2", 3), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HexToInt(c.text), c.expected);
        EXPECT_EQ(HexPrefixToInt(c.text), c.expected);
    }
}

TEST(HexByte, GivesTwoUpperCaseDigits)
{
    EXPECT_EQ(HexByte(0), "00");
    EXPECT_EQ(HexByte(0x1F), "1F");
    EXPECT_EQ(HexByte(0xA0), "A0");
    EXPECT_EQ(HexByte(255), "FF");
}

TEST(IntToBin, GroupsTheLowDigitsInFoursFromTheRight)
{
    const struct {
        std::int32_t value;
        // Counts binary digits without the blanks. Higher bits are cut off: 300 in 8 digits is 300
        // - 256 = 44, or "0010 1100".
        std::uint8_t digits;
        const char* expected;
    } cases[] = {
        {202, 8, "1100 1010"}, {16, 8, "0001 0000"}, {202, 6, "00 1010"}, {202, 4, "1010"},
        {5, 12, "0000 0000 0101"}, {300, 8, "0010 1100"}, {65, 8, "0100 0001"}, {0, 8, "0000 0000"},
        {255, 8, "1111 1111"}, {1, 1, "1"}, {3, 5, "0 0011"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(IntToBin(c.value, c.digits), c.expected);
    }
}

TEST(IntToBin, HandlesTheLongestDigitCount)
{
    // The digits run far past the 32 bits of the value and must come out as zeros there. Shifting
    // a 32-bit value that far would be undefined.
    const std::string text = IntToBin(1, 255);
    EXPECT_EQ(text.size(), 255U + 63U); // 64 groups, the first of three digits
    EXPECT_EQ(text.substr(0, 4), "000 ");
    EXPECT_EQ(text.substr(text.size() - 5), " 0001");
}

TEST(StrToInt, ReadsTheAcceptedForms)
{
    // Blanks may lead, then one sign, then a hex prefix. Decimal numbers must fit the signed
    // range, but hex may fill all 32 bits, so "$FFFFFFFF" is -1 and its negative is 1.
    const struct {
        std::string text;
        std::int32_t expected;
    } cases[] = {
        {"0", 0},
        {"106", 106},
        {"-7", -7},
        {"+300", 300},
        {"   42", 42},
        {"  -42", -42},
        {"007", 7},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"00000000002147483647", INT32_MAX},
        {"$1F", 31},
        {"$1f", 31},
        {"x10", 16},
        {"X10", 16},
        {"0x10", 16},
        {"0X10", 16},
        {"-$10", -16},
        {"+0x10", 16},
        {" $FF", 255},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"$000000000001", 1},
        {"-$FFFFFFFF", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StrToInt(c.text), c.expected);
    }
}

TEST(StrToInt, RejectsMalformedNumbersWithTheirText)
{
    const std::string cases[] = {
        "", " ", "-", "+", "$", "x", "0x", "12 ", "1 2", "12a", "1.5", "- 1", "--1", "+-1",
        "2147483648", "-2147483649", "99999999999999999999", "$123456789", "$G", "0x1G", "\t1",
        "1\r", "0$1", "$-1", "abc",
    };
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        try {
            StrToInt(text);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& error) {
            const std::string expected = "'" + text + "' is not a valid integer value";
            EXPECT_EQ(std::string(error.what()), expected);
        }
    }
}

TEST(StrToInt, MessageShowsTheWholeTextWithANulAsABlank)
{
    using namespace std::string_literals;
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"1\0"s, "'1 ' is not a valid integer value"},
        {"\0"s, "' ' is not a valid integer value"},
        {"12\0" "34"s, "'12 34' is not a valid integer value"},
        {"\0\0x"s, "'  x' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            StrToInt(c.text);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

} // namespace

namespace {

TEST(HexByteList, JoinsTwoDigitBytesWithCommas)
{
    const struct {
        std::vector<std::uint8_t> values;
        std::string text;
    } cases[] = {
        {{}, ""},
        {{0x00}, "00"},
        {{0x00, 0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x00}, "00,0E,11,11,1F,11,11,00"},
        {{0xFF, 0xA5}, "FF,A5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HexByteList(c.values), c.text);
    }
}

TEST(NextHexItem, ReadsItemsInTurnAndZeroAfterTheLast)
{
    const struct {
        const char* text;
        std::vector<std::int32_t> items; // the first five reads
    } cases[] = {
        {"1F,0a,3", {31, 10, 3, 0, 0}},
        {"", {0, 0, 0, 0, 0}},
        {",,7", {0, 0, 7, 0, 0}},
        {"12zz,x4,5 ,", {0x12, 0, 5, 0, 0}},
        {"123456789,1", {0x23456789, 1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string_view rest = c.text;
        std::vector<std::int32_t> read;
        for (int i = 0; i < 5; ++i)
            read.push_back(NextHexItem(rest));
        EXPECT_EQ(read, c.items);
    }
}

} // namespace
