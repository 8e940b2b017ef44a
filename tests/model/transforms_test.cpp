#include "model/transforms.h"

#include "support/glyph_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

// Loops over this list reach just the transforms named here, so a new one has to be added here, to
// the names below and to the switch in RowRule.
constexpr TTransform AllTransforms[] = {TTransform::RotLeft,  TTransform::RotRight, TTransform::RotUp,
                                        TTransform::RotDown,  TTransform::MirrorLR, TTransform::MirrorUD,
                                        TTransform::Full,     TTransform::Empty};

const char* Name(TTransform t)
{
    // The enumerator's number is the index, so this order must match the declaration of
    // TTransform.
    constexpr const char* names[] = {"RotLeft", "RotRight", "RotUp", "RotDown",
                                     "MirrorLR", "MirrorUD", "Full", "Empty"};
    return names[static_cast<int>(t)];
}

// Converts rows to a glyph, transforms it and converts back, so the tests can state input and
// result as row values.
TRows Rows(TTransform t, const TRows& old)
{
    return RowValues(TransformGlyph(t, GlyphFromRows(old)));
}

struct RowsCase {
    TTransform transform;
    TRows old;
    TRows expected;
};

// Bit 4 is the leftmost of the five columns, so 0x10 in row 0 is a single pixel in the top left
// corner. It makes the wrap at the left and upper edges visible.
constexpr TRows TopLeft{0x10, 0, 0, 0, 0, 0, 0, 0};

// For the row 0x18, binary 11000, RotLeft gives 10001 or 0x11, RotRight gives 01100 or 0x0C, and
// MirrorLR gives 00011 or 0x03. The rows 1 to 8 are all different, so a vertical move to the wrong
// place shows.
const RowsCase RowsCases[] = {
    {TTransform::RotLeft, TopLeft, {0x01, 0, 0, 0, 0, 0, 0, 0}},
    {TTransform::RotRight, TopLeft, {0x08, 0, 0, 0, 0, 0, 0, 0}},
    {TTransform::RotUp, TopLeft, {0, 0, 0, 0, 0, 0, 0, 0x10}},
    {TTransform::RotDown, TopLeft, {0, 0x10, 0, 0, 0, 0, 0, 0}},
    {TTransform::MirrorLR, TopLeft, {0x01, 0, 0, 0, 0, 0, 0, 0}},
    {TTransform::MirrorUD, TopLeft, {0, 0, 0, 0, 0, 0, 0, 0x10}},
    {TTransform::RotLeft, {0x18, 0, 0, 0, 0, 0, 0, 0x18}, {0x11, 0, 0, 0, 0, 0, 0, 0x11}},
    {TTransform::RotRight, {0x18, 0, 0, 0, 0, 0, 0, 0x18}, {0x0C, 0, 0, 0, 0, 0, 0, 0x0C}},
    {TTransform::MirrorLR, {0x18, 0, 0, 0, 0, 0, 0, 0x18}, {0x03, 0, 0, 0, 0, 0, 0, 0x03}},
    {TTransform::RotUp, {1, 2, 3, 4, 5, 6, 7, 8}, {2, 3, 4, 5, 6, 7, 8, 1}},
    {TTransform::RotDown, {1, 2, 3, 4, 5, 6, 7, 8}, {8, 1, 2, 3, 4, 5, 6, 7}},
    {TTransform::MirrorUD, {1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1}},
    {TTransform::Full, {1, 2, 3, 4, 5, 6, 7, 8}, {0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F}},
    {TTransform::Full, {0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F}, {0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F}},
    {TTransform::Empty, {1, 2, 3, 4, 5, 6, 7, 8}, {0, 0, 0, 0, 0, 0, 0, 0}},
    {TTransform::Empty, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
};

TEST(TransformGlyph, GivesKnownRowValues)
{
    for (const auto& c : RowsCases) {
        SCOPED_TRACE(Name(c.transform));
        EXPECT_EQ(Rows(c.transform, c.old), c.expected);
    }
}

// The transforms as arithmetic on each row's 5-bit value (column 0 in bit 4): a second statement of
// the rules that shares nothing with the pixel moves.
TRows RowRule(TTransform t, const TRows& old)
{
    TRows rows{};
    for (int r = 0; r < GlyphRows; ++r) {
        const unsigned v = old[r];
        unsigned value = 0;
        switch (t) {
        // Doubling shifts left, the mask drops the sixth bit, and v / 16 brings the old bit 4 back
        // in at the right. For v = 24: 48 & 31 = 16, plus 1, gives 17.
        case TTransform::RotLeft: value = ((2 * v) & 0x1F) + v / 16; break;
        // The lowest bit comes back in at the left with the weight 16, so v = 1 gives 16.
        case TTransform::RotRight: value = v / 2 + 16 * (v % 2); break;
        case TTransform::RotUp: value = old[(r + 1) % 8]; break;
        // Adding 7 modulo 8 steps one row back without a negative index: row 0 takes row 7.
        case TTransform::RotDown: value = old[(r + 7) % 8]; break;
        case TTransform::MirrorLR:
            // Bit 0 goes to bit 4, bit 1 to bit 3, and bit 2 stays in the middle.
            for (int bit = 0; bit < 5; ++bit)
                value |= ((v >> bit) & 1U) << (4 - bit);
            break;
        case TTransform::MirrorUD: value = old[7 - r]; break;
        case TTransform::Full: value = 0x1F; break;
        case TTransform::Empty: value = 0; break;
        }
        rows[r] = static_cast<std::uint8_t>(value);
    }
    return rows;
}

TEST(TransformGlyph, FollowsTheRowValueRuleOnEveryRowValue)
{
    for (const TTransform t : AllTransforms) {
        SCOPED_TRACE(Name(t));
        for (unsigned v = 0; v < 32; ++v) { // each value in every row, with other values around it
            // Rows 0, 3 and 7 each run through all 32 values during the loop, since v ^ 0x15 and
            // 31 - v stay below 32 and do not repeat. The fixed rows between them make mixed-up
            // rows visible.
            const TRows old{static_cast<std::uint8_t>(v), 3, 0x1F, static_cast<std::uint8_t>(v ^ 0x15), 0,
                            0x10, 0x0A, static_cast<std::uint8_t>(31 - v)};
            EXPECT_EQ(Rows(t, old), RowRule(t, old)) << "v " << v;
        }
    }
}

// A glyph as a picture, row 0 first, each row five characters from column 0: "X...." is the leftmost
// pixel only. The transforms on it are plain moves of characters and rows, made with std algorithms.
using TPicture = std::array<std::string, GlyphRows>;

TPicture PictureOf(const TCharPixels& glyph)
{
    TPicture picture;
    for (int r = 0; r < GlyphRows; ++r)
        for (int c = 0; c < GlyphColumns; ++c)
            picture[r] += glyph[c][r] ? 'X' : '.';
    return picture;
}

TPicture Moved(TTransform t, TPicture picture)
{
    switch (t) {
    case TTransform::RotLeft: // each column one place left, the first to the end
        for (auto& row : picture)
            std::rotate(row.begin(), row.begin() + 1, row.end());
        break;
    case TTransform::RotRight: // each column one place right, the last to the front
        for (auto& row : picture)
            std::rotate(row.rbegin(), row.rbegin() + 1, row.rend());
        break;
    case TTransform::RotUp: std::rotate(picture.begin(), picture.begin() + 1, picture.end()); break;
    case TTransform::RotDown: std::rotate(picture.rbegin(), picture.rbegin() + 1, picture.rend()); break;
    case TTransform::MirrorLR:
        for (auto& row : picture)
            std::reverse(row.begin(), row.end());
        break;
    case TTransform::MirrorUD: std::reverse(picture.begin(), picture.end()); break;
    case TTransform::Full: picture.fill("XXXXX"); break;
    case TTransform::Empty: picture.fill("....."); break;
    }
    return picture;
}

TEST(TransformGlyph, MovesThePixelsOfRandomGlyphsAsThePictureMoves)
{
    std::mt19937 random(7);
    for (const TTransform t : AllTransforms) {
        SCOPED_TRACE(Name(t));
        for (int round = 0; round < 200; ++round) {
            const TCharPixels old = RandomGlyph(random);
            ASSERT_EQ(PictureOf(TransformGlyph(t, old)), Moved(t, PictureOf(old))) << "round " << round;
        }
    }
}

TEST(TransformGlyph, RepeatedOrUndoneGivesTheGlyphBack)
{
    const struct {
        TTransform first;
        TTransform then;
        // With the first turn counted, 4 more make five for the five columns and 7 more make eight
        // for the eight rows. A mirror undoes itself after one more, as do opposite rotations.
        int times; // `then` applied this many times after `first`, which counts once
    } cases[] = {
        {TTransform::RotLeft, TTransform::RotLeft, 4},   {TTransform::RotRight, TTransform::RotRight, 4},
        {TTransform::RotUp, TTransform::RotUp, 7},       {TTransform::RotDown, TTransform::RotDown, 7},
        {TTransform::MirrorLR, TTransform::MirrorLR, 1}, {TTransform::MirrorUD, TTransform::MirrorUD, 1},
        {TTransform::RotLeft, TTransform::RotRight, 1},  {TTransform::RotRight, TTransform::RotLeft, 1},
        {TTransform::RotUp, TTransform::RotDown, 1},     {TTransform::RotDown, TTransform::RotUp, 1},
    };
    std::mt19937 random(11);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Name(c.first)) + " then " + Name(c.then));
        for (int round = 0; round < 20; ++round) {
            const TCharPixels old = RandomGlyph(random);
            TCharPixels glyph = TransformGlyph(c.first, old);
            for (int i = 0; i < c.times; ++i)
                glyph = TransformGlyph(c.then, glyph);
            EXPECT_EQ(glyph, old);
        }
    }
}

TEST(ApplyTransform, StoresTheBufferInPreviewAndSetOnly)
{
    for (const int code : {0, 65, 255}) {
        SCOPED_TRACE(code);
        TFontChars font = DistinctFont();
        const TFontChars before = font;
        TCharCell buffer;
        buffer.Pixels = GlyphFromRows(TopLeft); // the buffer counts, not the set's glyph
        // The colours mark the two cells. They must survive, which shows that pixels are copied
        // and not whole cells.
        buffer.OnColor = 0x123456;
        TCharCell preview;
        preview.OffColor = 0xC0F0C0;

        ApplyTransform(TTransform::RotDown, static_cast<std::uint8_t>(code), buffer, preview, font);

        const TRows expected{0, 0x10, 0, 0, 0, 0, 0, 0};
        EXPECT_EQ(RowValues(buffer.Pixels), expected);
        EXPECT_EQ(preview.Pixels, buffer.Pixels);
        EXPECT_EQ(font[code], buffer.Pixels);
        for (int other = 0; other < 256; ++other) {
            if (other != code) {
                // Neighbours of the code must stay as they were, also at both ends of the set,
                // where codes 0 and 255 are tried.
                ASSERT_EQ(font[other], before[other]) << "code " << other;
            }
        }
        EXPECT_EQ(buffer.OnColor, 0x123456U);
        EXPECT_EQ(preview.OffColor, 0xC0F0C0U);
    }
}

TEST(ApplyTransform, StoresFillAndClearEvenWhenNothingChanges)
{
    for (const TTransform t : {TTransform::Full, TTransform::Empty}) {
        SCOPED_TRACE(Name(t));
        TFontChars font = DistinctFont();
        TCharCell buffer;
        // The transform leaves this buffer as it is, while glyph 7 of the font is neither full nor
        // clear. Skipping the store because the buffer did not change would therefore leave the
        // old glyph in the font.
        buffer.Pixels = TransformGlyph(t, {}); // already full / already clear
        TCharCell preview;
        ApplyTransform(t, 7, buffer, preview, font);
        EXPECT_EQ(font[7], buffer.Pixels);
        EXPECT_EQ(preview.Pixels, buffer.Pixels);
        EXPECT_EQ(buffer.Pixels, TransformGlyph(t, {}));
    }
}

} // namespace
