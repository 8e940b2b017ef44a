/*
 * Checks how a label cuts, decodes, places and sizes its caption, partly through its QLabel and
 * partly through pixels read from the screen. Tests that read pixels call ShowForm first, and
 * process events after a later change so that the repaint comes before the next picture.
 */
#include "platform/label.h"

#include "platform/shape.h"

#include "form_fixture.h"

#include <QLabel>

namespace {

// Puts a green shape under a 43 by 30 label. The shape is made first because later ones lie on
// top. The form owns both, so the pointers here are not deleted.
class LabelTest : public FormTest {
protected:
    LabelTest()
    {
        ground = new TShape(form.get());
        ground->SetBounds(0, 0, 200, 100);
        ground->SetBrushColor(0x00FF00);
        label = new TLabel(form.get());
        label->SetBounds(10, 10, 43, 30);
    }

    QLabel* Widget() const { return static_cast<QLabel*>(label->Widget()); }

    // The box around the label's dark pixels.
    QRect Ink() const
    {
        // Pure green has a qGray of 255 * 16 / 32, about 127, so the ground stays above the limit
        // of 80 and is not counted. With no dark pixel the result is an empty rectangle.
        const QImage picture = ScreenPixels(label->Widget());
        QRect ink;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) < 80)
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }

    TShape* ground = nullptr;
    TLabel* label = nullptr;
};

// The lengths are given because a std::string made from a bare literal would itself stop at the
// zero. Of the five characters in the second row, two are kept.
TEST_F(LabelTest, CaptionEndsAtCodeZero)
{
    const struct {
        std::string caption, kept;
    } cases[] = {{std::string("\0", 1), ""}, {std::string("ab\0cd", 5), "ab"}, {"65", "65"}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        label->SetCaption(c.caption);
        EXPECT_EQ(label->Caption(), c.kept);
        EXPECT_EQ(Widget()->text(), QString::fromStdString(c.kept));
    }
}

// A new font has to decode the caption already held: byte 1 turns into ☺ under Oem without another
// SetCaption.
TEST_F(LabelTest, CaptionIsShownInTheFontsCharacterSet)
{
    label->SetCaption("\x01");
    EXPECT_EQ(Widget()->text(), QString::fromUtf8("\x01"));
    TFont oem;
    oem.Name = "Terminal";
    oem.Height = 19;
    oem.Bold = true;
    oem.Charset = TFontCharset::Oem;
    label->SetFont(oem);
    EXPECT_EQ(Widget()->text(), QString::fromUtf8("☺"));
    label->SetCaption("\xDB<b>");
    EXPECT_EQ(Widget()->text(), QString::fromUtf8("█<b>"));
    // Plain text keeps "<b>" as three characters; QLabel could otherwise take it for markup.
    EXPECT_EQ(Widget()->textFormat(), Qt::PlainText);
}

TEST_F(LabelTest, CentredCaptionSitsInTheMiddleAcrossAndAtTheTopOrInTheMiddleUpDown)
{
    TFont font;
    font.Height = 13;
    font.Bold = true;
    label->SetFont(font);
    label->SetCaption("88");
    label->SetAlignment(taCenter);
    ShowForm();
    const QRect top = Ink();
    ASSERT_FALSE(top.isEmpty());
    // The gaps on the left and right are compared. The last column is 42, and one pixel of
    // difference is allowed for an odd remainder.
    EXPECT_LE(std::abs(top.left() - (43 - 1 - top.right())), 1);
    EXPECT_LT(top.top(), 6);

    label->SetLayoutCenter(true);
    QCoreApplication::processEvents();
    const QRect middle = Ink();
    EXPECT_LE(std::abs(middle.top() - (30 - 1 - middle.bottom())), 2);
    EXPECT_EQ(middle.left(), top.left());

    label->SetAlignment(taLeftJustify);
    label->SetLayoutCenter(false);
    QCoreApplication::processEvents();
    EXPECT_LT(Ink().left(), 2);
}

// Both points are bottom corners of the label, away from the caption, so the shape's green has to
// show through.
TEST_F(LabelTest, BackgroundIsTransparent)
{
    label->SetCaption("1");
    ShowForm();
    const QImage picture = ScreenPixels(label->Widget());
    EXPECT_EQ(picture.pixel(42, 29) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(picture.pixel(0, 29) & 0xFFFFFF, 0x00FF00u);
}

// The width given acts as a minimum: a long caption widens the label to its text, while "a" leaves
// it at 43. The height stays at 30.
TEST_F(LabelTest, AutoSizeGrowsToTheCaptionButKeepsTheSizeGiven)
{
    const struct {
        const char* name;
        bool autoSize;
        std::string caption;
        bool grows;
    } cases[] = {
        {"fixed, long caption", false, "a caption far wider than the label", false},
        {"auto, long caption", true, "a caption far wider than the label", true},
        {"auto, short caption", true, "a", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Switched off before the caption and bounds are reset, so that no row starts from a width
        // left by the one before.
        label->SetAutoSize(false);
        label->SetCaption("");
        label->SetBounds(10, 10, 43, 30);
        label->SetAutoSize(c.autoSize);
        label->SetCaption(c.caption);
        const QRect geometry = Widget()->geometry();
        EXPECT_EQ(geometry.topLeft(), QPoint(10, 10));
        EXPECT_EQ(geometry.height(), 30);
        if (c.grows) {
            EXPECT_EQ(geometry.width(), Widget()->fontMetrics().horizontalAdvance(Widget()->text()));
            EXPECT_GT(geometry.width(), 43);
        } else {
            EXPECT_EQ(geometry.width(), 43);
        }
    }
}

} // namespace
