/*
 * Drives the mask dialog form2 beside the main window form1 and checks its example memo, the
 * confirmed mask ClipMask and the text put on the clipboard. StartWithGlyphs prepares settings and
 * glyphs and then starts the program; a test ticks codes in the main window, opens the dialog with
 * ClickMask, types, and reads the memo back. Expected lines are written out or come from
 * ExpandedByHand. Typed text stays in the dialog until OK stores it in ClipMask, which is the mask
 * that copying uses.
 */
#include "main_window_fixture.h"
#include "support/hint_probe.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace window_input;

using Lines = std::vector<std::string>;

// Row values of the user-definable codes, each glyph unlike the others; code 2 is an arrow pointing up.
constexpr std::array<TRows, UserCharCount> UserRows = {{
    {0x1F, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1F, 0x00},
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x08, 0x04, 0x02},
    {0x04, 0x0E, 0x15, 0x04, 0x04, 0x04, 0x04, 0x00},
    {0x00, 0x0A, 0x1F, 0x1F, 0x0E, 0x04, 0x00, 0x00},
    {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F},
    {0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03},
    {0x1E, 0x01, 0x01, 0x0E, 0x01, 0x01, 0x1E, 0x00},
    {0x15, 0x0A, 0x15, 0x0A, 0x15, 0x0A, 0x15, 0x0A},
}};

// Being a free function, this can be called from the LeaveCase lambdas, which become plain
// function pointers and so cannot capture a fixture. The button must be on a shown window.
void ClickButton(const TButton* button)
{
    Click(button->Widget(), Qt::LeftButton, button->Widget()->rect().center());
}

std::string ClipboardText()
{
    return QGuiApplication::clipboard()->text().toStdString();
}

class MaskDialogTest : public MainWindowTest {
protected:
    // The user-definable glyphs are in the set before the windows exist, as if read from a file.
    void StartWithGlyphs(const std::string& settings = {})
    {
        // The settings must be on disk before Start. In them ClipboardMask gives the initial
        // ClipMask and CopyMaskedText3=1 ticks code 3; tests use these lines in place of typing
        // and clicking.
        if (!settings.empty())
            WriteFile("dotrune.ini", settings);
        for (int code = 0; code < UserCharCount; ++code)
            FontChars[code] = GlyphFromRows(UserRows[static_cast<std::size_t>(code)]);
        Start();
    }

    QWidget* Edit() const { return form2->EditClipboardMask->Widget(); }
    std::string EditText() const { return form2->EditClipboardMask->Text(); }
    Lines Memo() const { return form2->MemoClipboardText->Lines(); }

    // Keys typed into the mask edit; the text is 8-bit (Latin-1 here).
    void Type(const std::string& keys) const
    {
        for (char key : keys) {
            // Maps a byte to the character of the same value, also where char is signed: \xE9
            // becomes U+00E9. Its upper case, U+00C9, serves as the key code below.
            const QChar character = QChar::fromLatin1(key);
            if (character.unicode() < 0x80)
                QTest::keyClick(Edit(), key);
            else  // QTest names no key for the other Latin-1 characters
                QTest::sendKeyEvent(QTest::Click, Edit(), static_cast<Qt::Key>(character.toUpper().unicode()),
                                    QString(character), Qt::NoModifier);
        }
    }
    // A key pressed in the dialog: it goes to the control with the focus.
    void PressInDialog(Qt::Key key) const { QTest::keyClick(form2->Widget()->windowHandle(), key); }

    // What the memo must show for a mask: a line for each ticked code, in code order, each expanded by
    // ExpandedByHand from the rows the glyphs were given.
    Lines ExampleFor(const std::string& mask) const
    {
        Lines lines;
        for (int code = 0; code < UserCharCount; ++code)
            if (form1->MemList->Checked(code))
                lines.push_back(ExpandedByHand(mask, code, UserRows[static_cast<std::size_t>(code)]));
        return lines;
    }

    // The switches expanded one at a time, slowly and without the program's code: "##" is "#", "#i" the
    // code, "#xN" and "#dN" row N in two hexadecimal digits or in decimal (nothing for an N outside 0-7),
    // any other "#" is dropped, a switch cut off by the end of the mask gives nothing.
    static std::string ExpandedByHand(const std::string& mask, int code, const TRows& rows)
    {
        std::string text;
        for (std::size_t at = 0; at < mask.size();) {
            // Near the end substr returns fewer than three characters, but at least one, so
            // next[0] is valid. For a mask ending in "#x" the size is 2, which the digit test
            // below checks before it reads next[2].
            const std::string next = mask.substr(at, 3);
            if (next[0] != '#') {
                text += next[0];
                at += 1;
            } else if (next.starts_with("##")) {
                // Both characters are used up, so the second # cannot begin a switch: "##x9" gives
                // "#x9".
                text += '#';
                at += 2;
            } else if (next.starts_with("#i")) {
                text += std::to_string(code);
                at += 2;
            } else if (next.starts_with("#x") || next.starts_with("#d")) {
                if (next.size() == 3 && next[2] >= '0' && next[2] <= '7') {
                    const int value = rows[static_cast<std::size_t>(next[2] - '0')];
                    // The hexadecimal form is padded to two digits and the decimal one is not: a
                    // row value of 4 gives "04" or "4", and 0x15 gives "15" or "21".
                    text += next[1] == 'd' ? std::to_string(value)
                                           : QString::asprintf("%02X", value).toStdString();
                }
                // Skips the digit position even when it gave nothing, so "#x9" vanishes as a whole
                // instead of leaving a 9. Past the end of the mask this simply ends the loop.
                at += 3;
            } else {
                // Drops the # alone. The next character is read afresh as plain text, so "#q"
                // gives "q".
                at += 1;
            }
        }
        return text;
    }
};

TEST_F(MaskDialogTest, IsCreatedHiddenAndLaidOut)
{
    StartWithGlyphs();
    EXPECT_FALSE(form2->Visible());
    EXPECT_TRUE(Memo().empty());

    ClickMask();
    ASSERT_TRUE(form2->Visible());
    QWidget* window = form2->Widget();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Edit Clipboard Mask"));
    EXPECT_EQ(window->size(), QSize(356, 275));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());  // a dialog frame of fixed size
    EXPECT_EQ(form2->Left(), 657);
    EXPECT_EQ(form2->Top(), 107);
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->font().pixelSize(), 11);

    const auto buttonText = [](const TButton* button) {
        return static_cast<QPushButton*>(button->Widget())->text().toStdString();
    };
    const struct {
        const char* name;
        const TControl* control;
        int left, top, width, height;
        std::string caption;
    } components[] = {
        {"Label1", form2->Label1, 8, 8, 29, 13, form2->Label1->Caption()},
        {"EditClipboardMask", form2->EditClipboardMask, 7, 23, 338, 21, ""},
        {"Label2", form2->Label2, 8, 56, 69, 13, form2->Label2->Caption()},
        {"MemoClipboardText", form2->MemoClipboardText, 8, 72, 337, 161, ""},
        {"ClipboardOK", form2->ClipboardOK, 112, 243, 75, 25, buttonText(form2->ClipboardOK)},
        {"ClipboardCancel", form2->ClipboardCancel, 192, 243, 75, 25, buttonText(form2->ClipboardCancel)},
        {"ClipboardHelp", form2->ClipboardHelp, 272, 243, 75, 25, buttonText(form2->ClipboardHelp)},
    };
    // Matched to components by index, so the two lists must keep the same order and length. The
    // edit and the memo have no caption and stand as empty strings.
    const std::string captions[] = {"Mask:", "", "Copy example:", "", "OK", "Cancel", "Help"};
    for (std::size_t i = 0; i < std::size(components); ++i) {
        const auto& c = components[i];
        SCOPED_TRACE(c.name);
        const QRect geometry = c.control->Widget()->geometry();
        if (dynamic_cast<const TLabel*>(c.control)) {
            // A label grows to fit its caption when the stand-in face is wider than the one it was laid out for.
            EXPECT_EQ(geometry.topLeft(), QPoint(c.left, c.top));
            EXPECT_GE(geometry.width(), c.width);
            EXPECT_GE(geometry.height(), c.height);
            const auto* label = static_cast<const QLabel*>(c.control->Widget());
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), geometry.width());
        } else {
            EXPECT_EQ(geometry, QRect(c.left, c.top, c.width, c.height));
        }
        EXPECT_EQ(c.caption, captions[i]);
        EXPECT_TRUE(c.control->Widget()->isVisible());
    }
    EXPECT_EQ(Edit()->toolTip(), QStringLiteral("Edit Mask"));
}

TEST_F(MaskDialogTest, TabRunsEditOkCancelHelpMemo)
{
    StartWithGlyphs();
    ClickMask();
    const QWidget* order[] = {Edit(),
                              form2->ClipboardOK->Widget(),
                              form2->ClipboardCancel->Widget(),
                              form2->ClipboardHelp->Widget(),
                              form2->MemoClipboardText->Widget(),
                              Edit()};
    // The focus is compared before Tab is pressed. The first entry thus checks where the focus is
    // when the dialog opens, and the last that Tab leads from the memo back to the edit.
    for (std::size_t i = 0; i < std::size(order); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form2->Widget()->focusWidget(), order[i]);
        PressInDialog(Qt::Key_Tab);
    }
}

TEST_F(MaskDialogTest, ShowsNoHints)
{
    StartWithGlyphs();
    ClickMask();
    // The edit does carry the tool tip text "Edit Mask", as the layout test checks, so an empty
    // result for it means that the hint is held back, not that there is no text to show.
    for (const TControl* control : {static_cast<const TControl*>(form2->EditClipboardMask),
                                    static_cast<const TControl*>(form2->ClipboardOK),
                                    static_cast<const TControl*>(form2->MemoClipboardText)}) {
        EXPECT_EQ(HintShownAt(control->Widget()), QString());
    }
    // The main window, which shows hints, beside it: the same probe finds its hint.
    EXPECT_EQ(HintShownAt(form1->ClipboardMask->Widget()), QStringLiteral("Edit copy mask"));
}

struct ExampleCase {
    const char* name;
    std::vector<int> ticks;  // clicked in this order
    std::string typed;
    Lines example;
};

// GoogleTest finds this overload by argument-dependent lookup and names the case in its messages
// instead of dumping the bytes of the struct.
void PrintTo(const ExampleCase& c, std::ostream* os)
{
    *os << c.name;
}

class MaskExampleTest : public MaskDialogTest, public testing::WithParamInterface<ExampleCase> {};

TEST_P(MaskExampleTest, FollowsEveryKeyForTheTickedCodes)
{
    const ExampleCase& c = GetParam();
    StartWithGlyphs();
    for (int code : c.ticks)
        ClickMemListTick(code);
    ClickMask();
    std::string typed;
    // Typing one key at a time also tests the masks on the way, such as "#" and "#x" before their
    // digit, where a switch is cut off and must give nothing.
    for (char key : c.typed) {
        typed += key;
        Type(std::string(1, key));
        ASSERT_EQ(EditText(), typed);
        ASSERT_EQ(Memo(), ExampleFor(typed)) << "after typing \"" << typed << "\"";
    }
    EXPECT_EQ(Memo(), c.example);
    // Typing must not touch the confirmed mask, which is empty here because no settings were
    // given.
    EXPECT_TRUE(ClipMask.empty());
}

// In EverySwitchKind, code 2 has 0x15 in row 2, so #d2 gives 21; "#q#" gives q, as an unknown
// switch loses its # and a # at the end gives nothing. The expected "\xE9" "31!" is split because
// a hexadecimal escape takes in all the hex digits that follow it and would swallow the 31.
INSTANTIATE_TEST_SUITE_P(
    Masks, MaskExampleTest,
    testing::Values(
        ExampleCase{"EverySwitchKind", {2}, "char#i: #x0 #x1 #x2 #d2 ##x9 #q#", {"char2: 04 0E 15 21 #x9 q"}},
        ExampleCase{"CodeOrderNotTickOrder", {7, 0, 2}, "#i=#x0 #d6", {"0=1F 31", "2=04 4", "7=15 21"}},
        ExampleCase{"AllEight", {0, 1, 2, 3, 4, 5, 6, 7}, "#i:#x7",
                    {"0:00", "1:02", "2:00", "3:00", "4:1F", "5:03", "6:00", "7:0A"}},
        ExampleCase{"NoTickNoLine", {}, "#i #x0 text", {}},
        ExampleCase{"EightBitCharacter", {3}, "\xE9#d2!", {"\xE9" "31!"}}),
    [](const testing::TestParamInfo<ExampleCase>& info) { return std::string(info.param.name); });

TEST_F(MaskDialogTest, ExampleIsRebuiltOnlyWhenTheTextChanges)
{
    StartWithGlyphs();
    ClickMemListTick(1);
    ClickMask();
    Type("#x0");
    ASSERT_EQ(Memo(), Lines({"01"}));

    // A further tick and a changed glyph leave the example as it was...
    ClickMemListTick(4);
    ASSERT_TRUE(form1->MemList->Checked(4));
    QTest::keyClick(form1->EditCharScrollBar->Widget(), Qt::Key_A, Qt::ControlModifier);  // selects code 1
    ASSERT_EQ(form1->EditCharScrollBar->Position(), 1);
    // Fills glyph 1, so its row 0 goes from 0x01 to 0x1F. The memo must go on showing the old 01.
    ClickControl(form1->Full);
    ASSERT_EQ(RowValue(FontChars[1], 0), 0x1F);
    EXPECT_EQ(Memo(), Lines({"01"}));

    // ... until the mask text changes.
    Type(" ");
    // One key brings in both changes at once: code 1 with its new row value 1F, and code 4, ticked
    // since, with 10.
    EXPECT_EQ(Memo(), Lines({"1F ", "10 "}));
}

TEST_F(MaskDialogTest, MaskWhileOpenKeepsTheTextAndTheExample)
{
    StartWithGlyphs("ClipboardMask=#i\r\n");
    ClickMemListTick(5);
    ClickMask();
    Type("-#x1");
    ASSERT_EQ(Memo(), Lines({"5-03"}));
    ClickMemListTick(6);

    // The dialog is already open, so this click must neither load ClipMask into the edit again,
    // which would lose "-#x1", nor rebuild the example, which would add a line for code 6.
    ClickMask();
    EXPECT_TRUE(form2->Visible());
    EXPECT_EQ(EditText(), "#i-#x1");
    EXPECT_EQ(Memo(), Lines({"5-03"}));
    EXPECT_EQ(ClipMask, "#i");
}

TEST_F(MaskDialogTest, CopyWhileEditingUsesTheConfirmedMask)
{
    StartWithGlyphs("ClipboardMask=#i;\r\n");
    ClickMemListTick(1);
    ClickMask();
    Type("zz");
    ASSERT_EQ(EditText(), "#i;zz");

    // The main window still takes clicks while the dialog is open. Copying expands "#i;" for code
    // 1 and ends the line with CR LF; the unconfirmed "zz" is not in it.
    ClickControl(form1->ClipboardCopy);
    EXPECT_EQ(ClipboardText(), "1;\r\n");
    EXPECT_TRUE(form2->Visible());
    EXPECT_EQ(EditText(), "#i;zz");
}

// One way to leave the dialog. confirms tells whether the typed text must become ClipMask.
struct LeaveCase {
    const char* name;
    void (*leave)(TForm2&);
    bool confirms;
};

void PrintTo(const LeaveCase& c, std::ostream* os)
{
    *os << c.name;
}

class MaskLeaveTest : public MaskDialogTest, public testing::WithParamInterface<LeaveCase> {};

// OK takes the text as it is; Cancel and the close box drop it, and the next show brings back ClipMask.
TEST_P(MaskLeaveTest, HidesTheDialog)
{
    const LeaveCase& c = GetParam();
    StartWithGlyphs("ClipboardMask=old #i\r\n");
    ClickMemListTick(0);
    ClickMask();
    ASSERT_EQ(EditText(), "old #i");
    Type(" = x ");
    // The blank at the end counts: after OK it must still be there in ClipMask, in the copied line
    // and in the next example.
    const std::string typed = "old #i = x ";

    c.leave(*form2);
    EXPECT_FALSE(form2->Visible());
    const std::string mask = c.confirms ? typed : "old #i";
    EXPECT_EQ(ClipMask, mask);
    ClickControl(form1->ClipboardCopy);
    EXPECT_EQ(ClipboardText(), c.confirms ? "old 0 = x \r\n" : "old 0\r\n");

    ClickMemListTick(7);
    ClickMask();
    EXPECT_EQ(EditText(), mask);
    // After OK the edit already holds this mask, yet code 7 gets its line: showing empties the
    // edit before it sets the mask, so the text does change and the example is rebuilt.
    EXPECT_EQ(Memo(), c.confirms ? Lines({"old 0 = x ", "old 7 = x "}) : Lines({"old 0", "old 7"}));
    EXPECT_TRUE(dialogs.Messages.empty());
}

// CloseBox closes the native window, as the window's frame would, while Close calls the form's own
// method. Both must drop the typed text just as Cancel does.
INSTANTIATE_TEST_SUITE_P(
    Ways, MaskLeaveTest,
    testing::Values(LeaveCase{"Ok", [](TForm2& f) { ClickButton(f.ClipboardOK); }, true},
                    LeaveCase{"Cancel", [](TForm2& f) { ClickButton(f.ClipboardCancel); }, false},
                    LeaveCase{"CloseBox", [](TForm2& f) { f.Widget()->windowHandle()->close(); }, false},
                    LeaveCase{"Close", [](TForm2& f) { f.Close(); }, false}),
    [](const testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(MaskDialogTest, OkWithAnEmptyEditEmptiesTheMask)
{
    StartWithGlyphs("ClipboardMask=DB #x0\r\nCopyMaskedText0=1\r\nCopyMaskedText3=1\r\n");
    ClickMask();
    ASSERT_EQ(Memo(), Lines({"DB 1F", "DB 00"}));
    QTest::keyClick(Edit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Edit(), Qt::Key_Backspace);
    ASSERT_EQ(EditText(), "");
    // The number of lines follows the ticks, not the mask: codes 0 and 3 are ticked, so an empty
    // mask gives two empty lines.
    EXPECT_EQ(Memo(), Lines({"", ""}));

    ClickControl(form2->ClipboardOK);
    EXPECT_FALSE(form2->Visible());
    EXPECT_EQ(ClipMask, "");
    ClickControl(form1->ClipboardCopy);
    // Copying works the same way, with one CR LF for each of the two ticked codes even though the
    // mask is empty.
    EXPECT_EQ(ClipboardText(), "\r\n\r\n");
}

// Showing sets the edit to empty and then to ClipMask; only an assignment that changes the text
// rebuilds the example.
TEST_F(MaskDialogTest, ShowingAnEmptyMaskOverAnEmptyEditKeepsTheLastExample)
{
    StartWithGlyphs();
    ClickMemListTick(0);
    ClickMemListTick(2);
    ClickMask();
    // Two codes are ticked, but the edit was empty and stays empty on showing, so no example has
    // been built yet.
    EXPECT_TRUE(Memo().empty());
    Type("a");
    ASSERT_EQ(Memo(), Lines({"a", "a"}));
    QTest::keyClick(Edit(), Qt::Key_Backspace);
    ASSERT_EQ(Memo(), Lines({"", ""}));
    ClickControl(form2->ClipboardCancel);

    ClickMemListTick(5);
    ClickMask();
    EXPECT_EQ(Memo(), Lines({"", ""}));  // nothing ran: code 5 has no line

    // Leaves "q" in the edit of the hidden dialog. The next show then really changes the text to
    // empty, and the example is built for codes 0, 2 and 5.
    Type("q");
    ClickControl(form2->ClipboardCancel);
    ClickMask();
    EXPECT_EQ(EditText(), "");
    EXPECT_EQ(Memo(), Lines({"", "", ""}));  // the edit went from "q" to empty: rebuilt
}

TEST_F(MaskDialogTest, HelpListsTheSwitches)
{
    StartWithGlyphs("ClipboardMask=#i\r\n");
    ClickMemListTick(3);
    ClickMask();
    Type("x");

    ClickControl(form2->ClipboardHelp);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    const TMessageBoxRequest& box = dialogs.Messages.front();
    // The lines of the message are parted by a single CR, without LF, and the comparison is exact.
    EXPECT_EQ(box.Text, "Switches:\r#i : number of character\r#x[0-7] : row value in hex\r#d[0-7] : row value in dec\r"
                        "## : # character");
    EXPECT_EQ(box.Caption, "Edit Mask variables");
    EXPECT_EQ(box.Icon, TMsgIcon::None);

    // Reading the help must leave the dialog as it was: still open, with the typed text, its
    // example and the unconfirmed state unchanged.
    EXPECT_TRUE(form2->Visible());
    EXPECT_EQ(EditText(), "#ix");
    EXPECT_EQ(Memo(), Lines({"3x"}));
    EXPECT_EQ(ClipMask, "#i");
}

TEST_F(MaskDialogTest, EnterAndEscNeitherConfirmNorCancel)
{
    StartWithGlyphs("ClipboardMask=#i\r\n");
    ClickMemListTick(2);
    ClickMask();
    Type("y");
    ASSERT_EQ(form2->Widget()->focusWidget(), Edit());
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        PressInDialog(key);
        EXPECT_TRUE(form2->Visible());
        EXPECT_EQ(EditText(), "#iy");
        EXPECT_EQ(ClipMask, "#i");
    }
    // Escape is tried once more with the focus on a button, since a key may be handled differently
    // there than in the edit.
    PressInDialog(Qt::Key_Tab);
    ASSERT_EQ(form2->Widget()->focusWidget(), form2->ClipboardOK->Widget());
    PressInDialog(Qt::Key_Escape);
    EXPECT_TRUE(form2->Visible());
    EXPECT_EQ(ClipMask, "#i");
    EXPECT_EQ(Memo(), Lines({"2y"}));
}

TEST_F(MaskDialogTest, ExampleCannotBeEdited)
{
    StartWithGlyphs("ClipboardMask=#i\r\nCopyMaskedText4=1\r\n");
    ClickMask();
    QWidget* memo = form2->MemoClipboardText->Widget();
    auto* text = static_cast<QPlainTextEdit*>(memo);
    // A QPlainTextEdit takes its mouse input in its viewport, so the click goes there, to put the
    // cursor in the text as a user would before typing.
    Click(text->viewport(), Qt::LeftButton, QPoint(20, 5));
    QTest::keyClicks(text->viewport(), "zz");
    QTest::keyClick(text->viewport(), Qt::Key_Backspace);
    EXPECT_EQ(Memo(), Lines({"4"}));
    EXPECT_EQ(text->toPlainText(), QStringLiteral("4"));
}

// Control characters and the codes Windows-1252 leaves unassigned go through the edit byte for byte.
TEST_F(MaskDialogTest, ShowAndOkKeepEveryByteOfTheMask)
{
    // The literal is split after each escape because c, d and e are hex digits and would otherwise
    // be read as part of it. The byte 0x81 is one that Windows-1252 leaves unassigned.
    const std::string mask = "a\tb\x01" "c\x7F" "d\x81" "e #i";
    StartWithGlyphs("ClipboardMask=" + mask + "\r\nCopyMaskedText1=1\r\n");
    ClickMask();
    EXPECT_EQ(EditText(), mask);
    EXPECT_EQ(Memo(), Lines({"a\tb\x01" "c\x7F" "d\x81" "e 1"}));
    ClickControl(form2->ClipboardOK);
    // The mask has now gone from the settings file into the edit and back out through OK, so a
    // byte altered in either direction would show here.
    EXPECT_EQ(ClipMask, mask);
}

} // namespace
