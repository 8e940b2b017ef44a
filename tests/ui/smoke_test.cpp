/*
 * Checks which code a fresh start selects and shows.
 */
#include "main_window_fixture.h"

TEST_F(MainWindowTest, StartsAndShowsTheSetAfterTheFirstTick)
{
    // One lit pixel, so a grid left blank fails the glyph comparison.
    FontChars[16][0][0] = 1;
    Start();
    EXPECT_EQ(form1->EditCharScrollBar->Position(), 16);
    EXPECT_EQ(ScreenGlyph(ChBCell), FontChars[16]);
    EXPECT_EQ(form1->MemList->Item(3), "3 : 00,00,00,00,00,00,00,00");
}
