/*
 * Exercises push buttons and speed buttons through their real Qt widgets: clicks, keys, focus,
 * captions, pictures, bevels and the placing of symbol ink. The fixture puts an edit and two
 * buttons on the form it inherits and counts clicks in OnClick handlers, so a test acts on a
 * widget and then compares the counters or the widget's state. Tests that send input or read
 * pixels show the form first. The drawing tests grab the widget into an image, so their numbers
 * depend on the sizes and palette in use.
 */
#include "platform/button.h"

#include "platform/edit.h"

#include "form_fixture.h"

#include <QPushButton>
#include <QToolButton>

#include <array>

namespace {

using namespace window_input;

class ButtonTest : public FormTest {
protected:
    ButtonTest()
    {
        // The form owns the controls and deletes them with itself, so the fixture keeps plain
        // pointers and does not free them.
        edit = new TEdit(form.get());
        edit->SetBounds(10, 100, 80, 21);
        button = new TButton(form.get());
        button->SetBounds(10, 10, 60, 22);
        button->SetCaption("Go");
        // The sender is checked as well as the count, so a click reported for another object fails
        // even when the number is right.
        button->OnClick = [this](TObject* sender) {
            EXPECT_EQ(sender, button);
            ++clicks;
        };
        speed = new TSpeedButton(form.get());
        speed->SetBounds(90, 10, 33, 34);
        speed->SetGlyph(TSpeedGlyph::OpenFolder);
        speed->SetCaption("Open");
        speed->OnClick = [this](TObject* sender) {
            EXPECT_EQ(sender, speed);
            ++speedClicks;
        };
    }

    TEdit* edit = nullptr;
    TButton* button = nullptr;
    TSpeedButton* speed = nullptr;
    int clicks = 0;
    int speedClicks = 0;
};

TEST_F(ButtonTest, MouseClickAndClickRunOnClickOnce)
{
    ShowForm();
    Click(button->Widget(), Qt::LeftButton, {5, 5});
    EXPECT_EQ(clicks, 1);
    button->Click();
    EXPECT_EQ(clicks, 2);
    Click(speed->Widget(), Qt::LeftButton, {5, 5});
    speed->Click();
    EXPECT_EQ(speedClicks, 2);
}

TEST_F(ButtonTest, EnterAndEscPressNoButton)
{
    ShowForm();
    // Return and Escape go first to the edit and then to the button itself; a count still at 0
    // shows that neither key is passed on to a default or cancel button.
    edit->SetFocus();
    QTest::keyClick(edit->Widget(), Qt::Key_Return);
    QTest::keyClick(edit->Widget(), Qt::Key_Escape);
    button->SetFocus();
    QTest::keyClick(button->Widget(), Qt::Key_Return);
    QTest::keyClick(button->Widget(), Qt::Key_Escape);
    EXPECT_EQ(clicks, 0);
    // Space shows that the button had the focus and a working handler, so the 0 above is not the
    // result of lost key events.
    QTest::keyClick(button->Widget(), Qt::Key_Space);
    EXPECT_EQ(clicks, 1) << "the focused button's own key still presses it";
}

TEST_F(ButtonTest, CaptionIsDrawnInTheFontsCharacterSet)
{
    TFont symbols;
    symbols.Name = "Wingdings";
    symbols.Height = 15;
    symbols.Charset = TFontCharset::Symbol;
    // A caption byte in the Symbol character set is shown as a Unicode character: 0xEF becomes ⇦
    // and the letter n becomes ■.
    const struct {
        const char* caption;
        const char* shown;
    } cases[] = {{"\xEF", "⇦"}, {"\xF0", "⇨"}, {"\xF1", "⇧"}, {"\xF2", "⇩"},
                 {"\xF3", "⬄"}, {"\xF4", "⇳"}, {"n", "■"},    {"o", "□"}};
    button->SetFont(symbols);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        button->SetCaption(c.caption);
        EXPECT_EQ(static_cast<QPushButton*>(button->Widget())->text(), QString::fromUtf8(c.shown));
    }
    // The caption is still "o" from the last case. Changing only the font must turn □ back into o,
    // so the shown text has to be worked out again from the original caption.
    button->SetFont(TFont{});
    EXPECT_EQ(static_cast<QPushButton*>(button->Widget())->text(), QStringLiteral("o"));
}

TEST_F(ButtonTest, SpeedButtonTakesNoFocusAndShowsAPictureAboveItsCaption)
{
    ShowForm();
    edit->SetFocus();
    Click(speed->Widget(), Qt::LeftButton, {5, 5});
    EXPECT_TRUE(edit->Focused());
    auto* tool = static_cast<QToolButton*>(speed->Widget());
    EXPECT_EQ(tool->text(), QStringLiteral("Open"));
    EXPECT_EQ(tool->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_FALSE(tool->icon().pixmap(16, 16).isNull());
    speed->SetGlyph(TSpeedGlyph::Diskette);
    EXPECT_FALSE(tool->icon().pixmap(16, 16).isNull());
}

} // namespace

namespace {

// A speed button's bevel: at rest light on its top and left edges and dark on its bottom and right
// ones; held down by the mouse, the other way round; released, raised again and clicked once.
TEST_F(ButtonTest, SpeedButtonIsRaisedAtRestAndSunkenWhilePressed)
{
    ShowForm();
    const QPalette& palette = speed->Widget()->palette();
    const QRgb light = palette.color(QPalette::Light).rgb();
    const QRgb shadow = palette.color(QPalette::Shadow).rgb();
    const QRgb face = palette.color(QPalette::Button).rgb();
    // The edge checks mean something only if the palette's light is lighter than the face and its
    // shadow darker, so the test stops here otherwise.
    ASSERT_GT(qGray(light), qGray(face));
    ASSERT_LT(qGray(shadow), qGray(face));
    const int w = speed->Width();
    const int h = speed->Height();
    // Takes a new picture at each call, so the same code reads the state at rest, held and
    // released. At 33 x 34 it reads the pixels (16, 0), (0, 17), (16, 33) and (32, 17).
    const auto edges = [&] {
        const QImage shown = speed->Widget()->grab().toImage();
        // top, left, bottom, right: the outermost pixel row or column, away from the corners
        return std::array<QRgb, 4>{shown.pixel(w / 2, 0), shown.pixel(0, h / 2), shown.pixel(w / 2, h - 1),
                                   shown.pixel(w - 1, h / 2)};
    };
    const std::array<QRgb, 4> raised{light, light, shadow, shadow};
    const std::array<QRgb, 4> sunken{shadow, shadow, light, light};
    EXPECT_EQ(edges(), raised);
    // Press and release are sent apart so that the held state can be looked at: no click is
    // counted until the button comes up.
    Press(speed->Widget(), Qt::LeftButton, {w / 2, h / 2});
    EXPECT_EQ(edges(), sunken);
    EXPECT_EQ(speedClicks, 0);
    Release(speed->Widget(), Qt::LeftButton, {w / 2, h / 2});
    EXPECT_EQ(edges(), raised);
    EXPECT_EQ(speedClicks, 1);
    // The mouse resting on it changes nothing.
    Move(speed->Widget(), {w / 2, h / 2});
    EXPECT_EQ(edges(), raised);
}

} // namespace

namespace {

// The transform buttons' pictures stand in the middle of their 19 x 17 buttons: as many face rows
// above the ink as below it, and as many face columns left of it as right of it, give or take one.
TEST_F(ButtonTest, SymbolCaptionsInkIsCentred)
{
    TFont symbols;
    symbols.Name = "Wingdings";
    symbols.Height = 15;
    symbols.Charset = TFontCharset::Symbol;
    button->SetBounds(10, 10, 19, 17);
    ShowForm();
    const struct {
        const char* caption;
        const char* shown;
        int height;
    } cases[] = {{"n", "■", 15},    {"o", "□", 15},    {"\xEF", "⇦", 15}, {"\xF0", "⇨", 15},
                 {"\xF1", "⇧", 15}, {"\xF2", "⇩", 15}, {"\xF3", "⬄", 15}, {"\xF4", "⇳", 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        symbols.Height = c.height;
        button->SetFont(symbols);
        button->SetCaption(c.caption);
        const QImage shown = button->Widget()->grab().toImage();
        // The face inside the bevel: the ink is what is much darker than the face's middle.
        constexpr int Inset = 2;
        // Columns 2 to 16 and rows 2 to 14, a face of 15 x 13. The 19 and 17 must match the bounds
        // given to the button above.
        const QRect face(Inset, Inset, 19 - 2 * Inset, 17 - 2 * Inset);
        // Starts empty and grows by each dark pixel, ending as the smallest rectangle around the
        // ink. It stays empty if nothing was drawn, which the assertion below catches.
        QRect ink;
        for (int y = face.top(); y <= face.bottom(); ++y)
            for (int x = face.left(); x <= face.right(); ++x)
                if (qGray(shown.pixel(x, y)) < 110)
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty());
        // QRect's bottom and right are the last row and column inside, so plain differences give
        // the gaps: ink in rows 5 to 11 leaves 5 - 2 = 3 above and 14 - 11 = 3 below. Ink 6 rows
        // high leaves 7 of 13, at best 3 and 4, hence the tolerance of one.
        const int above = ink.top() - face.top();
        const int below = face.bottom() - ink.bottom();
        const int left = ink.left() - face.left();
        const int right = face.right() - ink.right();
        EXPECT_LE(std::abs(above - below), 1) << "above " << above << ", below " << below;
        EXPECT_LE(std::abs(left - right), 1) << "left " << left << ", right " << right;
    }
}

} // namespace
