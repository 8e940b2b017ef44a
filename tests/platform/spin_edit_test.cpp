/*
 * Checks that a spin edit takes any typed text while its value stays within the range, and that
 * the text is brought into line once the focus leaves. The fixture sets a range of 0 to 255 and a
 * value of 65, and adds a plain edit to take the focus away. Tests that type or click show the
 * form first, since focus and mouse input need a window.
 */
#include "platform/spin_edit.h"

#include "platform/edit.h"

#include "form_fixture.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QStyleOptionSpinBox>

namespace {

using namespace window_input;

class SpinEditTest : public FormTest {
protected:
    SpinEditTest()
    {
        spin = new TSpinEdit(form.get());
        spin->SetBounds(10, 10, 43, 22);
        spin->SetMinValue(0);
        spin->SetMaxValue(255);
        spin->SetValue(65);
        other = new TEdit(form.get());
        other->SetBounds(10, 50, 80, 21);
    }

    QAbstractSpinBox* Box() const { return static_cast<QAbstractSpinBox*>(spin->Widget()); }

    // Deletes the old text first, so that an empty string leaves the box empty instead of keeping
    // the text of the row before.
    void Type(const QString& text)
    {
        spin->SetFocus();
        Box()->selectAll();
        QTest::keyClick(Box(), Qt::Key_Delete);
        QTest::keyClicks(Box(), text);
    }

    // Asks the style where the arrow lies, so clicks hit it under any style. The option is filled
    // by hand because the box's own initStyleOption is protected; symbols and frame are copied
    // since the layout depends on them.
    QRect ArrowRect(QStyle::SubControl arrow) const
    {
        QStyleOptionSpinBox option;
        option.initFrom(Box());
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame |
                             QStyle::SC_SpinBoxEditField;
        option.buttonSymbols = Box()->buttonSymbols();
        option.frame = Box()->hasFrame();
        return Box()->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, Box());
    }

    TSpinEdit* spin = nullptr;
    TEdit* other = nullptr;
};

TEST_F(SpinEditTest, SetValueClamps)
{
    const struct {
        int set, value;
    } cases[] = {{0, 0}, {255, 255}, {256, 255}, {300, 255}, {-1, 0}, {65, 65}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        spin->SetValue(c.set);
        EXPECT_EQ(spin->Value(), c.value);
        EXPECT_EQ(Box()->text(), QString::number(c.value));
    }
}

// Numbers are clamped, so "300" reads as 255. Hexadecimal may begin with $, 0x or X: "$1F" is 16 +
// 15 = 31 and "0x41" is 64 + 1 = 65. Text that is not a number as a whole, such as "12a" or "0x",
// gives MinValue, and so does "99999999999", which is too large for an int.
TEST_F(SpinEditTest, TypedTextReadsAsAClampedNumberOrMinValue)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"12", 12}, {"0", 0},     {"255", 255}, {"300", 255}, {"-4", 0},     {"abc", 0},
        {"", 0},    {"12a", 0},   {" 7", 7},    {"$1F", 31},  {"0x41", 65},  {"X41", 65},
        {"0x", 0},  {"+9", 9},    {"99999999999", 0},
    };
    ShowForm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Type(QString::fromLatin1(c.text));
        EXPECT_EQ(Box()->text(), QString::fromLatin1(c.text)) << "any text can be typed";
        EXPECT_EQ(spin->Value(), c.value);
    }
}

// The text is written anew from the value, so even a number within the range may change its look:
// "042" becomes "42".
TEST_F(SpinEditTest, LosingTheFocusPutsTheClampedValueInTheText)
{
    const struct {
        const char* text;
        const char* after;
    } cases[] = {{"300", "255"}, {"-4", "0"}, {"abc", "0"}, {"", "0"}, {"42", "42"}, {"042", "42"}};
    ShowForm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Type(QString::fromLatin1(c.text));
        other->SetFocus();
        EXPECT_FALSE(spin->Focused());
        EXPECT_EQ(Box()->text(), QString::fromLatin1(c.after));
    }
}

TEST_F(SpinEditTest, ArrowsStepByOneWithinTheRange)
{
    ShowForm();
    const struct {
        const char* name;
        int from;
        QStyle::SubControl arrow;
        int to;
    } cases[] = {
        {"up", 65, QStyle::SC_SpinBoxUp, 66},
        {"down", 65, QStyle::SC_SpinBoxDown, 64},
        {"up at Max", 255, QStyle::SC_SpinBoxUp, 255},
        {"down at Min", 0, QStyle::SC_SpinBoxDown, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        spin->SetValue(c.from);
        Click(Box(), Qt::LeftButton, ArrowRect(c.arrow).center());
        EXPECT_EQ(spin->Value(), c.to);
    }
    // The arrow keys take the same steps as the buttons: 10 goes up to 11, then down twice to 9.
    spin->SetValue(10);
    spin->SetFocus();
    QTest::keyClick(Box(), Qt::Key_Up);
    EXPECT_EQ(spin->Value(), 11);
    QTest::keyClick(Box(), Qt::Key_Down);
    QTest::keyClick(Box(), Qt::Key_Down);
    EXPECT_EQ(spin->Value(), 9);
}

TEST_F(SpinEditTest, DisabledSpinEditIsGreyedAndKeepsItsValue)
{
    ShowForm();
    const QImage enabled = Box()->grab().toImage();
    spin->SetEnabled(false);
    EXPECT_FALSE(spin->Enabled());
    // Any difference between the pictures passes, as the exact greying is left to the style.
    EXPECT_NE(Box()->grab().toImage(), enabled);
    EXPECT_EQ(spin->Value(), 65);
    spin->SetEnabled(true);
    EXPECT_TRUE(spin->Enabled());
}

} // namespace
