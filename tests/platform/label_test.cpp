/*
 * Checks a TLabel lying on a coloured shape, partly through the QLabel beneath it and partly by
 * reading pixels off the screen. Text tests need no window; the pixel tests call ShowForm first
 * and process events after each later change, so that the picture is repainted before it is read.
 * Two free helpers reduce pictures to their dark pixels, letting a label's text be compared with
 * the same text drawn on a roomy canvas.
 */
#include "platform/label.h"

#include "platform/shape.h"

#include "form_fixture.h"

#include <QLabel>
#include <QPainter>

#include <cmath>

namespace {

class LabelTest : public FormTest {
protected:
    LabelTest()
    {
        // Created before the label so that it lies beneath it, and larger so that it fills the
        // label's whole background.
        ground = new TShape(form.get());
        ground->SetBounds(0, 0, 200, 100);
        // Pure green has a qGray of 127, above the limit of 80 in Ink, so the ground never counts
        // as ink there.
        ground->SetBrushColor(0x00FF00);
        label = new TLabel(form.get());
        label->SetBounds(10, 10, 43, 30);
    }

    QLabel* Widget() const { return static_cast<QLabel*>(label->Widget()); }

    // The box around the label's dark pixels.
    QRect Ink() const
    {
        const QImage picture = ScreenPixels(label->Widget());
        // A null rectangle united with another gives the other, so the box starts at the first
        // dark pixel and stays empty if there is none.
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

TEST_F(LabelTest, CaptionEndsAtCodeZero)
{
    // Captions with a zero inside are built with an explicit length; from a bare literal
    // std::string would stop at the zero and the case would test nothing.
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

// The font of the label that shows the edited code.
TFont EditedCodeFont()
{
    TFont oem;
    oem.Name = "Terminal";
    oem.Height = 19;
    oem.Bold = true;
    oem.Charset = TFontCharset::Oem;
    return oem;
}

TEST_F(LabelTest, CaptionIsShownInTheFontsCharacterSet)
{
    label->SetCaption("\x01");
    EXPECT_EQ(Widget()->text(), QString::fromUtf8("\x01"));
    // Changing the font alone must change the text shown: byte 1 turns into a face in the OEM set.
    // The label therefore has to go back to the caption's bytes.
    label->SetFont(EditedCodeFont());
    EXPECT_EQ(Widget()->text(), QString::fromUtf8("☺"));
    label->SetCaption("\xDB<b>");
    EXPECT_EQ(Widget()->text(), QString::fromUtf8("█<b>"));
    // Plain text keeps Qt from taking <b> as markup.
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
    // Compares the free space on both sides. In a label 43 wide, ink from column 14 to 28 leaves
    // 14 on each side, and an odd pixel may fall either way.
    EXPECT_LE(std::abs(top.left() - (43 - 1 - top.right())), 1);
    EXPECT_LT(top.top(), 6);

    label->SetLayoutCenter(true);
    QCoreApplication::processEvents();
    const QRect middle = Ink();
    EXPECT_LE(std::abs(middle.top() - (30 - 1 - middle.bottom())), 2);
    // Centring up and down must not move the text across.
    EXPECT_EQ(middle.left(), top.left());

    label->SetAlignment(taLeftJustify);
    label->SetLayoutCenter(false);
    QCoreApplication::processEvents();
    EXPECT_LT(Ink().left(), 2);
}

TEST_F(LabelTest, BackgroundIsTransparent)
{
    label->SetCaption("1");
    ShowForm();
    const QImage picture = ScreenPixels(label->Widget());
    // The bottom corners lie clear of the digit, so they must show the ground's exact colour.
    EXPECT_EQ(picture.pixel(42, 29) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(picture.pixel(0, 29) & 0xFFFFFF, 0x00FF00u);
}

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
        // Switched off before the size is reset, so that growth from the row before cannot carry
        // over.
        label->SetAutoSize(false);
        label->SetCaption("");
        label->SetBounds(10, 10, 43, 30);
        label->SetAutoSize(c.autoSize);
        label->SetCaption(c.caption);
        const QRect geometry = Widget()->geometry();
        EXPECT_EQ(geometry.topLeft(), QPoint(10, 10));
        EXPECT_EQ(geometry.height(), 30);
        if (c.grows) {
            // Growth is in width only, to the advance of the text. The given 43 acts as a minimum,
            // which is why "a" does not shrink the label.
            EXPECT_EQ(geometry.width(), Widget()->fontMetrics().horizontalAdvance(Widget()->text()));
            EXPECT_GT(geometry.width(), 43);
        } else {
            EXPECT_EQ(geometry.width(), 43);
        }
    }
}

} // namespace

// The dark pixels of an image, cut to the box around them.
QImage InkMask(const QImage& picture)
{
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    QImage mask(box.size(), QImage::Format_Mono);
    // A new QImage has undefined pixels, so it has to be cleared before single ones are set.
    mask.fill(0);
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            if (qGray(picture.pixel(box.left() + x, box.top() + y)) < 128)
                mask.setPixel(x, y, 1);
    return mask;
}

// The ink of a text drawn in a font on a canvas large enough for any of its glyphs, starting `shift`
// pixels (0-1) right of a pixel's edge.
QImage UnclippedInk(const QFont& font, const QString& text, qreal shift)
{
    QImage canvas(200, 200, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(60 + shift, 100), text);
    // Painting must be finished before the canvas is read.
    painter.end();
    return InkMask(canvas);
}

TEST_F(LabelTest, OemCharacterIsDrawnWholeInTheLabelOfTheEditedCode)
{
    // White, because InkMask counts anything below 128 as dark and the fixture's green, at 127,
    // would be taken for ink.
    ground->SetBrushColor(0xFFFFFF);
    label->SetFont(EditedCodeFont());
    label->SetBounds(10, 10, 43, 18);
    label->SetAlignment(taCenter);
    ShowForm();
    // Every code of the OEM set: among them the descenders of g p q y, the tail of Q, accented capitals,
    // the full-height box characters (0xB3, 0xCE) and the blocks (0xDB, 0xDC, 0xDF).
    for (int code = 1; code < 256; ++code) {
        SCOPED_TRACE(code);
        label->SetCaption(std::string(1, static_cast<char>(code)));
        QCoreApplication::processEvents();
        const QImage shown = ScreenPixels(label->Widget());
        // Centred across, the text starts where a fraction of a pixel is left.
        const qreal left = (43 - QFontMetricsF(Widget()->font()).horizontalAdvance(Widget()->text())) / 2;
        // Smoothed glyph edges depend on where in a pixel the text starts. An advance of 10 leaves
        // 16.5 on the left, so the reference is drawn half a pixel on.
        const QImage whole = UnclippedInk(Widget()->font(), Widget()->text(), left - std::floor(left));
        const QImage drawn = InkMask(shown);
        EXPECT_EQ(drawn, whole) << "drawn " << drawn.width() << " x " << drawn.height() << ", whole "
                                << whole.width() << " x " << whole.height();
        // The masks are cut to their ink and say nothing of position, so centring is checked
        // apart.
        if (code == 'g' || code == 0xDB) {
            const QRect ink = Ink();
            EXPECT_LE(std::abs(ink.left() - (43 - 1 - ink.right())), 1) << "centred across";
        }
    }
}
