#include "model/pixel_paint.h"

#include "support/glyph_rows.h"

#include <gtest/gtest.h>

namespace {

constexpr TRows Clear{0, 0, 0, 0, 0, 0, 0, 0};
constexpr TRows Full{0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F};
constexpr TRows Pattern{0x15, 0x0A, 0x15, 0x0A, 0x15, 0x0A, 0x15, 0x0A}; // a checker board

TEST(PaintGlyph, EveryModeOnItsPixelColumnOrRow)
{
    const struct {
        const char* name;
        int mode;
        int col, row;
        TRows old, expected;
        bool refresh;
    } cases[] = {
        {"left sets one pixel", 0, 2, 3, Clear, {0, 0, 0, 0x04, 0, 0, 0, 0}, true},
        {"left on a set pixel", 0, 2, 3, Full, Full, false},
        {"right clears one pixel", 1, 0, 0, Full, {0x0F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F}, true},
        {"right on a clear pixel", 1, 4, 7, Clear, Clear, false},
        {"Alt left sets column 4", 2, 4, 5, Clear, {1, 1, 1, 1, 1, 1, 1, 1}, true},
        {"Alt left on a full column still refreshes", 2, 1, 0, Full, Full, true},
        {"Alt right clears column 0", 3, 0, 6, Pattern, {0x05, 0x0A, 0x05, 0x0A, 0x05, 0x0A, 0x05, 0x0A}, true},
        {"Ctrl left sets row 7", 4, 3, 7, Pattern, {0x15, 0x0A, 0x15, 0x0A, 0x15, 0x0A, 0x15, 0x1F}, true},
        {"Ctrl right clears row 0", 5, 2, 0, Full, {0, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F}, true},
        {"Ctrl right on a clear row still refreshes", 5, 2, 0, Clear, Clear, true},
        {"Ctrl Alt left at [0, 7]", 6, 0, 7, Clear, {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}, true},
        {"Ctrl Alt right at [2, 1]", 7, 2, 1, Full, {0x1B, 0, 0x1B, 0x1B, 0x1B, 0x1B, 0x1B, 0x1B}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TPaintStep step = PaintGlyph(c.mode, c.col, c.row, GlyphFromRows(c.old));
        EXPECT_EQ(RowValues(step.Pixels), c.expected);
        EXPECT_EQ(step.Refresh, c.refresh);
    }
}

} // namespace
