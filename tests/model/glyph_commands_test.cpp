#include "model/glyph_commands.h"

#include "support/glyph_rows.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <set>

namespace {

constexpr auto CopyTo = TGlyphCommand::CopyTo;
constexpr auto Inverse = TGlyphCommand::Inverse;
constexpr auto DeleteFromTo = TGlyphCommand::DeleteFromTo;
constexpr auto ChangeWith = TGlyphCommand::ChangeWith;

TCharPixels Inverted(TCharPixels glyph)
{
    // Relies on pixels being 0 or 1, so that 1 - 0 gives 1 and 1 - 1 gives 0.
    for (auto& column : glyph)
        for (auto& pixel : column)
            pixel = 1 - pixel;
    return glyph;
}

// Every code whose glyph differs from the one it had before.
std::set<int> ChangedCodes(const TFontChars& before, const TFontChars& after)
{
    std::set<int> changed;
    for (int code = 0; code < 256; ++code)
        if (before[code] != after[code])
            changed.insert(code);
    return changed;
}

// The table against what the commands do: a command needs the second code exactly when two different
// second codes make it change the set differently.
TEST(CommandNeedsTarget, SaysWhichCommandsTheSecondCodeChanges)
{
    const TFontChars start = DistinctFont();
    for (const TGlyphCommand command : {CopyTo, Inverse, DeleteFromTo, ChangeWith}) {
        SCOPED_TRACE(static_cast<int>(command));
        TFontChars near = start;
        TFontChars far = start;
        RunGlyphCommand(command, 65, 66, near);
        RunGlyphCommand(command, 65, 70, far);
        EXPECT_EQ(CommandNeedsTarget(command), near != far);
    }
}

TEST(GlyphCommandAt, TheCommandListIndexNamesACommandOrNone)
{
    const struct {
        int index;
        std::optional<TGlyphCommand> command;
    } cases[] = {
        {0, CopyTo},          {1, Inverse},         {2, DeleteFromTo},     {3, ChangeWith},
        {-1, std::nullopt},   {4, std::nullopt},    {INT_MAX, std::nullopt}, {INT_MIN, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(GlyphCommandAt(c.index), c.command);
    }
}

TEST(RunGlyphCommand, ChangesExactlyTheGlyphsOfItsRule)
{
    const TFontChars start = DistinctFont();
    const struct {
        const char* name;
        TGlyphCommand command;
        std::uint8_t edited;
        std::uint8_t second;
        std::set<int> changed;
    } cases[] = {
        {"copy to another code", CopyTo, 65, 3, {3}},
        {"copy onto itself", CopyTo, 65, 65, {}},
        {"inverse ignores the second code", Inverse, 65, 3, {65}},
        {"delete one glyph", DeleteFromTo, 40, 40, {40}},
        {"delete a range", DeleteFromTo, 40, 42, {40, 41, 42}},
        {"delete up to the last code", DeleteFromTo, 253, 255, {253, 254, 255}},
        {"delete with the second code below", DeleteFromTo, 40, 39, {}},
        {"change with another code", ChangeWith, 0, 255, {0, 255}},
        {"change with itself", ChangeWith, 9, 9, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFontChars font = start;
        RunGlyphCommand(c.command, c.edited, c.second, font);
        EXPECT_EQ(ChangedCodes(start, font), c.changed);
    }
}

TEST(RunGlyphCommand, CopyToCopiesTheEditedGlyph)
{
    TFontChars font = DistinctFont();
    // A copy, not a reference, since a reference would compare glyph 65 with itself below.
    const TCharPixels edited = font[65];
    RunGlyphCommand(CopyTo, 65, 2, font);
    EXPECT_EQ(font[2], edited);
    EXPECT_EQ(font[65], edited);
}

TEST(RunGlyphCommand, InverseInvertsEveryPixelAndTwiceRestores)
{
    const TFontChars start = DistinctFont();
    TFontChars font = start;
    RunGlyphCommand(Inverse, 200, 0, font);
    EXPECT_EQ(font[200], Inverted(start[200]));
    RunGlyphCommand(Inverse, 200, 0, font);
    EXPECT_EQ(font, start);
}

TEST(RunGlyphCommand, DeleteFromZeroToLastClearsTheWholeSet)
{
    TFontChars font = DistinctFont();
    // A loop counting in eight bits would wrap from 255 to 0 and not end, so this range checks the
    // upper bound too.
    RunGlyphCommand(DeleteFromTo, 0, 255, font);
    EXPECT_EQ(font, TFontChars{});
}

TEST(RunGlyphCommand, DeleteClearsTheGlyphs)
{
    TFontChars font = DistinctFont();
    RunGlyphCommand(DeleteFromTo, 40, 42, font);
    for (int code = 40; code <= 42; ++code)
        EXPECT_EQ(font[code], TCharPixels{}) << "code " << code;
}

TEST(RunGlyphCommand, ChangeWithSwapsAndTwiceRestores)
{
    const TFontChars start = DistinctFont();
    TFontChars font = start;
    RunGlyphCommand(ChangeWith, 7, 100, font);
    // Both checks use start, because font already holds the exchanged glyphs.
    EXPECT_EQ(font[7], start[100]);
    EXPECT_EQ(font[100], start[7]);
    RunGlyphCommand(ChangeWith, 7, 100, font);
    EXPECT_EQ(font, start);
}

} // namespace
