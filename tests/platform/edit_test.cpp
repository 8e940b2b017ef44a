/*
 * Checks a one-line text control that hands out single-byte text while its Qt line edit holds
 * Unicode. Text comes in through SetText, typed keys and the clipboard, and what the control
 * cannot hold is dropped on the way. The fixture logs the text at each OnChange, so tests compare
 * the run of changes as well as the end result. SetText signals too, so tests that prepare a text
 * clear the log before the step they check.
 */
#include "platform/edit.h"

#include "platform/clipboard.h"

#include "form_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <vector>

namespace {

class EditTest : public FormTest {
protected:
    EditTest()
    {
        edit = new TEdit(form.get());
        edit->SetBounds(7, 23, 338, 21);
        edit->OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, edit);
            changes.push_back(edit->Text());
        };
    }

    QLineEdit* Line() const { return static_cast<QLineEdit*>(edit->Widget()); }

    TEdit* edit = nullptr;
    std::vector<std::string> changes;
};

TEST_F(EditTest, SettingTextSignalsOnlyAChange)
{
    // Each step starts from the text the last one left: setting "#i" twice signals once, and
    // setting "" on the empty control signals nothing.
    const struct {
        std::string set;
        std::vector<std::string> changes;
    } steps[] = {{"", {}}, {"#i", {"#i"}}, {"#i", {}}, {"", {""}}, {"", {}}, {"\x80", {"\x80"}}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.set);
        changes.clear();
        edit->SetText(step.set);
        EXPECT_EQ(edit->Text(), step.set);
        EXPECT_EQ(changes, step.changes);
    }
}

TEST_F(EditTest, HoldsATextOfAnyLength)
{
    // Longer than QLineEdit's default limit of 32767 characters. The odd character in the middle
    // shows up a shifted copy that a row of equal letters would hide.
    std::string longText(100000, 'x');
    longText[50000] = '#';
    edit->SetText(longText);
    EXPECT_EQ(edit->Text(), longText);
}

TEST_F(EditTest, EveryTypedChangeSignals)
{
    ShowForm();
    edit->SetFocus();
    QTest::keyClicks(Line(), "ab");
    QTest::keyClick(Line(), Qt::Key_Backspace);
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", "a"}));
}

TEST_F(EditTest, CharactersOutsideTheCodePageCannotBeTyped)
{
    ShowForm();
    edit->SetFocus();
    // The characters are sent as event text, without a key of their own. ☺ has no code in the code
    // page and leaves neither text nor signal; € is kept as byte 0x80, so one change is logged.
    QTest::sendKeyEvent(QTest::Click, Line(), Qt::Key_unknown, QString::fromUtf8("☺"), {});
    QTest::sendKeyEvent(QTest::Click, Line(), Qt::Key_unknown, QString::fromUtf8("€"), {});
    EXPECT_EQ(edit->Text(), "\x80");
    EXPECT_EQ(changes, std::vector<std::string>{"\x80"});
}

TEST_F(EditTest, PastedTextLosesCharactersOutsideTheCodePage)
{
    ShowForm();
    edit->SetText("x");
    changes.clear();
    QGuiApplication::clipboard()->setText(QString::fromUtf8("a☺b"));
    edit->SetFocus();
    QTest::keyClick(Line(), Qt::Key_End);
    QTest::keyClick(Line(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "xab");
    // One signal for the whole paste, already without the dropped character.
    EXPECT_EQ(changes, std::vector<std::string>{"xab"});
}

TEST_F(EditTest, PastedTextKeepsItsFirstLineAndLosesCtrlZ)
{
    struct Case {
        const char* name;
        QString clipboard;
        int cursor;  // where the paste goes into "xy"
        std::string text;
        int cursorAfter;
    };
    // A line break ends the pasted text, while Ctrl+Z is just removed and what follows it stays.
    // With the cursor at 1, "ab" goes between x and y and leaves the cursor at 1 + 2 = 3. The
    // literals are split after \x1A because a following b would be read as another hex digit.
    const Case cases[] = {
        {"LF", QStringLiteral("ab\ncd"), 2, "xyab", 4},
        {"CR LF", QStringLiteral("ab\r\ncd\r\n"), 2, "xyab", 4},
        {"lone CR", QStringLiteral("ab\rcd"), 2, "xyab", 4},
        {"in the middle", QStringLiteral("ab\n-5000EditChar=abc"), 1, "xaby", 3},
        {"line break first", QStringLiteral("\nab"), 1, "xy", 1},
        {"Ctrl+Z", QStringLiteral("a\x1A" "b\x1A"), 1, "xaby", 3},
        {"Ctrl+Z and a line break", QStringLiteral("\x1A" "a\x1A\nb"), 0, "axy", 1},
    };
    ShowForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetText("xy");
        changes.clear();
        QGuiApplication::clipboard()->setText(c.clipboard);
        edit->SetFocus();
        Line()->setCursorPosition(c.cursor);
        QTest::keyClick(Line(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->Text(), c.text);
        // The widget's own text is compared too, so the cut must have happened there and not just
        // in what Text returns.
        EXPECT_EQ(Line()->text().toStdString(), c.text);
        EXPECT_EQ(Line()->cursorPosition(), c.cursorAfter);
        // A paste that leaves the text as it was is no change.
        EXPECT_EQ(changes, c.text == "xy" ? std::vector<std::string>{} : std::vector<std::string>{c.text});
    }
}

TEST_F(EditTest, PastingOverASelectionKeepsTheTextAfterIt)
{
    ShowForm();
    edit->SetText("abcdef");
    QGuiApplication::clipboard()->setText(QStringLiteral("XY\nZ"));
    edit->SetFocus();
    Line()->setSelection(1, 3);  // "bcd"
    QTest::keyClick(Line(), Qt::Key_V, Qt::ControlModifier);
    // The selected "bcd" gives way to "XY", and the cut at the line break must not take "ef"
    // along.
    EXPECT_EQ(edit->Text(), "aXYef");
}

TEST_F(EditTest, TextSetWithALineBreakOrCtrlZKeepsItsFirstLine)
{
    const struct {
        std::string set;
        std::string text;
    } cases[] = {{"ab\ncd", "ab"}, {"ab\r\ncd", "ab"}, {"a\x1A" "b", "ab"}, {"\rab", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        // A different text first, so that a SetText without effect cannot pass, above all where
        // the result is empty.
        edit->SetText("old");
        edit->SetText(c.set);
        EXPECT_EQ(edit->Text(), c.text);
    }
}

} // namespace
