/*
 * Checks a shape's outline and fill by reading its pixels from the screen, first as shown and then
 * after a change of colours.
 */
#include "platform/shape.h"

#include "form_fixture.h"

namespace {

using ShapeTest = FormTest;

TEST_F(ShapeTest, OnePixelOutlineInThePenColourAroundTheFill)
{
    auto* shape = new TShape(form.get());
    shape->SetBounds(8, 8, 669 - 300, 151);
    shape->SetBrushColor(0xC0FFC0);
    shape->SetPenColor(0x000000);
    ShowForm();
    const QImage picture = ScreenPixels(shape->Widget());
    // A shape of 369 by 151 has its last column at 368 and its last row at 150. The outline is
    // expected there and the fill one pixel further in, at (367, 149).
    const int right = shape->Width() - 1;
    const int bottom = shape->Height() - 1;
    const struct {
        int x, y;
        unsigned colour;
    } cases[] = {
        {0, 0, 0x000000},          {right, 0, 0x000000},         {0, bottom, 0x000000},
        {right, bottom, 0x000000}, {100, 0, 0x000000},           {0, 75, 0x000000},
        {1, 1, 0xC0FFC0},          {right - 1, bottom - 1, 0xC0FFC0}, {100, 75, 0xC0FFC0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        // The mask drops the alpha byte that QImage::pixel returns above the colour.
        EXPECT_EQ(picture.pixel(c.x, c.y) & 0xFFFFFF, c.colour);
    }

    shape->SetBrushColor(0xFFFFFF);
    shape->SetPenColor(0x0000FF);
    QCoreApplication::processEvents();
    EXPECT_EQ(ScreenPixel(shape->Widget(), 0, 0), 0x0000FFu);
    EXPECT_EQ(ScreenPixel(shape->Widget(), 5, 5), 0xFFFFFFu);
}

} // namespace
