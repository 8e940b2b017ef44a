#include "model/tables.h"

#include "support/glyph_rows.h"

#include <gtest/gtest.h>

namespace {

void ExpectAllZero()
{
    EXPECT_EQ(FontChars, TFontChars{});
    EXPECT_EQ(LcdText, TLcdText{});
    for (const auto& column : LcdCells) {
        for (const TCharCell& cell : column) {
            EXPECT_EQ(cell.Pixels, TCharPixels{});
            EXPECT_EQ(cell.Grid, nullptr);
            EXPECT_EQ(cell.OnColor, 0U);
            EXPECT_EQ(cell.OffColor, 0U);
        }
    }
    for (const TCharCell* cell : {&MemCells[0], &MemCells[7], &ChBCell, &ChLCell}) {
        EXPECT_EQ(cell->Pixels, TCharPixels{});
        EXPECT_EQ(cell->Grid, nullptr);
        EXPECT_EQ(cell->OnColor, 0U);
        EXPECT_EQ(cell->OffColor, 0U);
    }
    EXPECT_EQ(FontFile, "");
    EXPECT_EQ(ClipMask, "");
    EXPECT_EQ(PaintMode, 0);
}

TEST(Tables, StartAllZero)
{
    ExpectAllZero();
}

TEST(Tables, ResetTablesPutsEverythingBack)
{
    FontChars = DistinctFont();
    LcdText[15][1] = 200;
    LcdCells[3][1].OnColor = 0xC0F0C0;
    MemCells[7].Pixels = FontChars[7];
    // Any non-null address will do, since the check compares the pointer with nullptr and does not
    // follow it.
    ChBCell.Grid = reinterpret_cast<TDrawGrid*>(&ChLCell);
    ChLCell.Pixels = FontChars[1];
    FontFile = "/tmp/a.lcd";
    ClipMask = "#i";
    PaintMode = -1;

    ResetTables();

    ExpectAllZero();
}

} // namespace
