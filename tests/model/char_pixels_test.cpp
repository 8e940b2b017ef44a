#include "model/char_pixels.h"

#include "support/glyph_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A row as five characters, column 0 first: "X...." is the leftmost pixel only.
void SetRowPattern(TCharPixels& glyph, int row, const std::string& pattern)
{
    // The pattern must have a character for each of the columns, as its length is not checked.
    for (int c = 0; c < GlyphColumns; ++c)
        glyph[c][row] = pattern[c] == 'X' ? 1 : 0;
}

std::string RowPattern(const TCharPixels& glyph, int row)
{
    std::string pattern;
    for (int c = 0; c < GlyphColumns; ++c)
        pattern += glyph[c][row] ? 'X' : '.';
    return pattern;
}

struct RowCase {
    const char* pattern;
    std::uint8_t value;
};

// "X.X.X" is 16 + 4 + 1 = 21 (0x15), and ".X..X" is 8 + 1 = 9.
const RowCase RowCases[] = {
    {".....", 0x00},
    {"X....", 0x10},
    {"....X", 0x01},
    {"X.X.X", 0x15},
    {"XXXXX", 0x1F},
    {"XX...", 0x18},
    {".X..X", 0x09},
};

TEST(RowValue, EncodesColumnZeroAsBitFour)
{
    for (const auto& c : RowCases) {
        SCOPED_TRACE(c.pattern);
        for (int row : {0, 3, 7}) {
            TCharPixels glyph{};
            SetRowPattern(glyph, row, c.pattern);
            EXPECT_EQ(RowValue(glyph, row), c.value);
        }
    }
}

TEST(SetRowValue, DecodesEveryPixelOfTheRow)
{
    for (const auto& c : RowCases) {
        SCOPED_TRACE(c.pattern);
        TCharPixels cleared{};
        TCharPixels full{};
        SetRowPattern(full, 5, "XXXXX");
        SetRowValue(cleared, 5, c.value);
        SetRowValue(full, 5, c.value); // set pixels are cleared as well
        EXPECT_EQ(RowPattern(cleared, 5), c.pattern);
        EXPECT_EQ(RowPattern(full, 5), c.pattern);
    }
}

TEST(SetRowValue, IgnoresBitsAboveBitFour)
{
    // Only the low five bits count: 0x141 ends in 00001, the rightmost pixel, and 0xFFFFFFF0 ends
    // in 10000, the leftmost.
    const struct {
        std::uint32_t value;
        const char* pattern;
    } cases[] = {
        {0x3F, "XXXXX"}, {0x20, "....."}, {0x141, "....X"}, {0xFFFFFFF0, "X...."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TCharPixels glyph{};
        SetRowValue(glyph, 0, c.value);
        EXPECT_EQ(RowPattern(glyph, 0), c.pattern);
        for (int r = 1; r < GlyphRows; ++r)
            EXPECT_EQ(RowValue(glyph, r), 0) << "row " << r;
    }
}

TEST(RowValues, ListsRowZeroFirstAndTouchesOnlyItsRow)
{
    // Row 0 is 0x04, which is bit 2 and so column 4 - 2 = 2.
    const TRows rows{0x04, 0x0E, 0x15, 0x04, 0x04, 0x1F, 0x01, 0x00};
    const TCharPixels glyph = GlyphFromRows(rows);
    EXPECT_EQ(RowValues(glyph), rows);
    EXPECT_EQ(glyph[2][0], 1); // row 0 holds column 2 only
    EXPECT_EQ(glyph[0][0] + glyph[1][0] + glyph[3][0] + glyph[4][0], 0);
}

TEST(TCharPixels, IsIndexedByColumnThenRow)
{
    // An arrow pointing up, written column by column, each column's rows from the top.
    const TCharPixels arrow = {{
        {0, 0, 1, 0, 0, 0, 0, 0},
        {0, 1, 0, 0, 0, 0, 0, 0},
        {1, 1, 1, 1, 1, 1, 1, 0},
        {0, 1, 0, 0, 0, 0, 0, 0},
        {0, 0, 1, 0, 0, 0, 0, 0},
    }};
    EXPECT_EQ(GlyphFromRows({0x04, 0x0E, 0x15, 0x04, 0x04, 0x04, 0x04, 0x00}), arrow);
    EXPECT_EQ(RowValues(arrow), (TRows{0x04, 0x0E, 0x15, 0x04, 0x04, 0x04, 0x04, 0x00}));
}

} // namespace
