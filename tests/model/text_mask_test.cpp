#include "model/text_mask.h"

#include "support/glyph_rows.h"

#include <gtest/gtest.h>

namespace {

// Code 2 is an arrow pointing up; code 1 is full, code 0 clear, code 200 has distinct rows.
TFontChars MaskFont()
{
    TFontChars font{};
    font[1] = GlyphFromRows({0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F});
    font[2] = GlyphFromRows({0x04, 0x0E, 0x15, 0x04, 0x04, 0x04, 0x04, 0x00});
    font[200] = GlyphFromRows({0x01, 0x02, 0x03, 0x0A, 0x10, 0x11, 0x1E, 0x07});
    return font;
}

// One mask, the code it is expanded for and the text that must come out.
struct MaskCase {
    const char* mask;
    std::uint8_t code;
    std::string expected;
};

const MaskCase MaskCases[] = {
    {"char#i: #x0 #x1 #x2 #d2 ##x9 #q#", 2, "char2: 04 0E 15 21 #x9 q"}, // every kind of switch in one mask
    {"", 2, ""},
    {"plain, text\t= 1", 2, "plain, text\t= 1"},
    {"#", 2, ""},
    {"ab#", 2, "ab"},
    {"##", 2, "#"},
    {"###", 2, "#"},
    {"####", 2, "##"},
    {"#i", 0, "0"},
    {"#i", 10, "10"},
    {"#i", 255, "255"},
    {"#x0#x1#x2#x3#x4#x5#x6#x7", 200, "0102030A10111E07"},
    {"#d0,#d1,#d2,#d3,#d4,#d5,#d6,#d7", 200, "1,2,3,10,16,17,30,7"},
    {"#x3", 0, "00"},
    {"#x3 #d3", 1, "1F 31"},
    {"a#x8b", 2, "ab"},
    {"a#x9b", 2, "ab"},
    {"a#d8b", 2, "ab"},
    {"a#xzb", 2, "ab"},
    {"a#x b", 2, "ab"},
    {"#x#i", 2, "i"}, // the "#" after the "x" goes with the switch
    {"a#x", 2, "a"},
    {"a#d", 2, "a"},
    {"#0", 2, "0"},
    {"#X1", 2, "X1"},
    {"#I#D3", 2, "ID3"},
    {"#q", 2, "q"},
    {"# #", 2, " "},
    {"\x01\xff\x7f", 2, "\x01\xff\x7f"},
    {"#i#x7", 2, "200"},
};

TEST(TextMask, ExpandsEverySwitchOfTheTable)
{
    const TFontChars font = MaskFont();
    for (const auto& c : MaskCases) {
        SCOPED_TRACE(c.mask);
        EXPECT_EQ(TextMask(c.mask, c.code, font), c.expected);
    }
}

TEST(TextMask, KeepsNulBytesOfTheMask)
{
    // The explicit lengths keep the NUL bytes. The expected literal is split so that "\0" and "04"
    // do not merge into one octal escape.
    const std::string mask("a\0#x0\0", 6);
    EXPECT_EQ(TextMask(mask, 2, MaskFont()), std::string("a\0" "04" "\0", 5));
}

TEST(TextMask, ExpandsALongMaskWhole)
{
    std::string mask;
    for (int i = 0; i < 100000; ++i)
        mask += "#x1,";
    const std::string result = TextMask(mask, 2, MaskFont());
    // Each "#x1," becomes the three characters "0E,", so 100000 repeats give 300000. The assertion
    // stops the test before substr could be called with a start past the end.
    ASSERT_EQ(result.size(), 300000U);
    EXPECT_EQ(result.substr(0, 6), "0E,0E,");
    EXPECT_EQ(result.substr(result.size() - 3), "0E,");
}

TEST(ClipboardText, GivesOneCrLfLineForEachTickedCodeInOrder)
{
    const TFontChars font = MaskFont();
    const struct {
        const char* name;
        std::string mask;
        // Entries left out of a list are false, so {true, false, true} ticks codes 0 and 2 alone.
        std::array<bool, 8> ticked;
        std::string expected;
    } cases[] = {
        {"no tick", "#i", {}, ""},
        {"codes 0 and 2", "c#i=#x0", {true, false, true}, "c0=00\r\nc2=04\r\n"},
        {"empty mask", "", {false, true, false, true, false, false, true, false}, "\r\n\r\n\r\n"},
        {"every code", "#i", {true, true, true, true, true, true, true, true}, "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n"},
        {"last code only", "#d0", {false, false, false, false, false, false, false, true}, "0\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClipboardText(c.mask, c.ticked, font), c.expected);
    }
}

} // namespace
