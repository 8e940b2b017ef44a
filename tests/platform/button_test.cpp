/*
 * Checks the push button and the speed button through their Qt widgets: clicks by mouse, key and
 * code, captions converted by the font's character set, focus, and the picture of the speed
 * button. The fixture places an edit and both buttons on the form and counts clicks for each
 * button.
 */
#include "platform/button.h"

#include "platform/edit.h"

#include "form_fixture.h"

#include <QPushButton>
#include <QToolButton>

namespace {

using namespace window_input;

class ButtonTest : public FormTest {
protected:
    ButtonTest()
    {
        edit = new TEdit(form.get());
        edit->SetBounds(10, 100, 80, 21);
        button = new TButton(form.get());
        button->SetBounds(10, 10, 60, 22);
        button->SetCaption("Go");
        // The lambda captures this, so the sender is compared with the member's value at the time
        // of the click.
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
    // Click from code must run the same handler as the mouse, and once, taking the count from 1 to
    // 2.
    button->Click();
    EXPECT_EQ(clicks, 2);
    Click(speed->Widget(), Qt::LeftButton, {5, 5});
    speed->Click();
    EXPECT_EQ(speedClicks, 2);
}

TEST_F(ButtonTest, EnterAndEscPressNoButton)
{
    ShowForm();
    // In many dialogs Enter and Esc press a default or cancel button from another field. Both keys
    // are tried here with the focus on the edit and then on the button itself.
    edit->SetFocus();
    QTest::keyClick(edit->Widget(), Qt::Key_Return);
    QTest::keyClick(edit->Widget(), Qt::Key_Escape);
    button->SetFocus();
    QTest::keyClick(button->Widget(), Qt::Key_Return);
    QTest::keyClick(button->Widget(), Qt::Key_Escape);
    EXPECT_EQ(clicks, 0);
    QTest::keyClick(button->Widget(), Qt::Key_Space);
    EXPECT_EQ(clicks, 1) << "the focused button's own key still presses it";
}

TEST_F(ButtonTest, CaptionIsDrawnInTheFontsCharacterSet)
{
    TFont symbols;
    symbols.Name = "Wingdings";
    symbols.Height = 15;
    symbols.Charset = TFontCharset::Symbol;
    // Each caption is a single byte, and the text expected on the widget is the Unicode picture
    // for it, given as UTF-8.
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
    // Just the font changes here. The caption is still the "o" of the last case, so SetFont has to
    // convert it again, from "□" back to a plain "o".
    button->SetFont(TFont{});
    EXPECT_EQ(static_cast<QPushButton*>(button->Widget())->text(), QStringLiteral("o"));
}

TEST_F(ButtonTest, SpeedButtonTakesNoFocusAndShowsAPictureAboveItsCaption)
{
    ShowForm();
    // The edit gets the focus first, so that the check after the click can show it was not taken
    // away.
    edit->SetFocus();
    Click(speed->Widget(), Qt::LeftButton, {5, 5});
    EXPECT_TRUE(edit->Focused());
    auto* tool = static_cast<QToolButton*>(speed->Widget());
    EXPECT_EQ(tool->text(), QStringLiteral("Open"));
    EXPECT_EQ(tool->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // This tells that a picture is present, not which one. The check is repeated after the glyph
    // is changed.
    EXPECT_FALSE(tool->icon().pixmap(16, 16).isNull());
    speed->SetGlyph(TSpeedGlyph::Diskette);
    EXPECT_FALSE(tool->icon().pixmap(16, 16).isNull());
}

} // namespace
