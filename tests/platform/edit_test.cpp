/*
 * Tests TEdit, whose texts are Windows-1252 bytes kept in a Unicode QLineEdit. Text arrives by
 * three routes, set by the program, typed or pasted, and each must fire OnChange only when the
 * text really changes. The fixture's handler logs the text at every signal.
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
        // Text() is read inside the handler, so the new text must be in place before the signal.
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
    const struct {
        std::string set;
        // Each step starts from the text the one before left, so setting "#i" a second time
        // expects no signal.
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
    // QLineEdit stops at 32767 characters by default, so the control must lift that limit. The
    // mark in the middle shows that the content arrives in order.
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
    // Sends the character as the event's text. The smiley is refused without a signal, while the
    // euro sign is stored as byte 0x80.
    QTest::sendKeyEvent(QTest::Click, Line(), Qt::Key_unknown, QString::fromUtf8("☺"), {});
    QTest::sendKeyEvent(QTest::Click, Line(), Qt::Key_unknown, QString::fromUtf8("€"), {});
    EXPECT_EQ(edit->Text(), "\x80");
    EXPECT_EQ(changes, std::vector<std::string>{"\x80"});
}

TEST_F(EditTest, PastedTextLosesCharactersOutsideTheCodePage)
{
    ShowForm();
    edit->SetText("x");
    // Forgets the signal from SetText, leaving only what the paste causes.
    changes.clear();
    QGuiApplication::clipboard()->setText(QString::fromUtf8("a☺b"));
    edit->SetFocus();
    QTest::keyClick(Line(), Qt::Key_End);
    QTest::keyClick(Line(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "xab");
    // A single signal with the filtered text: the unwanted character must be gone before OnChange
    // sees it.
    EXPECT_EQ(changes, std::vector<std::string>{"xab"});
}

} // namespace
