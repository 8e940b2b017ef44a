#include "main_window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWindow>

#include <array>
#include <string>

// A session as a user has it: start, paint, type, tick, set a mask, copy, save, close; then the next
// start finds everything as it was left.

namespace {

using namespace window_input;

const std::string Mask = "DB #x0h,#x1h,#x2h,#x3h,#x4h,#x5h,#x6h,#x7h ; #i";

class ProgramTest : public MainWindowTest {
protected:
    const TCharPixels LetterA = GlyphFromRows({0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11, 0x00});
    const TCharPixels Arrow = GlyphFromRows({0x04, 0x0E, 0x15, 0x04, 0x04, 0x04, 0x04, 0x00});
    const TCharPixels Bar = GlyphFromRows({0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00, 0x00});
    const TCharPixels BarMirrored = GlyphFromRows({0x00, 0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00});

    QWindow* MainWindow() const { return form1->Widget()->windowHandle(); }

    static QPoint PixelPoint(int col, int row)
    {
        const TRect rect = ChBCell.Grid->CellRect(col, row);
        return {(rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2};
    }

    static void ClickPixel(int col, int row, Qt::MouseButton button = Qt::LeftButton,
                           Qt::KeyboardModifiers modifiers = {})
    {
        Click(ChBCell.Grid->Widget(), button, PixelPoint(col, row), modifiers);
    }

    // The edited code chosen by typing a character on the track bar.
    void SelectCode(Qt::Key key, Qt::KeyboardModifiers modifiers) const
    {
        QTest::keyClick(form1->EditCharScrollBar->Widget(), key, modifiers);
    }

    void TypeOnWindow(QWindow* window, const std::string& text) const
    {
        for (char key : text)
            QTest::keyClick(window, key);
    }

    // Each display cell shows the glyph of its code, on the screen.
    void ExpectDisplayShowsItsText() const
    {
        for (int row = 0; row < LcdRows; ++row)
            for (int col = 0; col < LcdColumns; ++col) {
                SCOPED_TRACE(testing::Message() << "display cell " << col << "," << row);
                EXPECT_EQ(ScreenGlyph(LcdCells[col][row]), FontChars[LcdText[col][row]]);
            }
    }

    static std::string ClipboardText() { return QGuiApplication::clipboard()->text().toStdString(); }
};

TEST_F(ProgramTest, ASessionIsThereAgainAtTheNextStart)
{
    const std::string startSet = Path("start.lcd");
    const std::string savedSet = Path("glyphs.lcd");
    WriteFile("start.lcd", "[LCD Font File]\r\nFont65=0E,11,11,1F,11,11,11,00\r\n");
    WriteFile("dotrune.ini", "FontFile=" + startSet + "\r\nTop=150\r\nLeft=300\r\n");

    // Start: the settings name the character set, which is read.
    Start();
    ASSERT_EQ(form1->Widget()->windowTitle(), QStringLiteral("Dotrune - start.lcd"));
    ASSERT_EQ(FontChars[65], LetterA);
    EXPECT_EQ(form1->Left(), 300);
    EXPECT_EQ(form1->Top(), 150);

    // Paint code 2 into an arrow: the whole column 2 (Alt), its foot cleared (right button), then
    // the four pixels of the head.
    SelectCode(Qt::Key_B, Qt::ControlModifier);
    ASSERT_EQ(form1->EditCharScrollBar->Position(), 2);
    ClickPixel(2, 0, Qt::LeftButton, Qt::AltModifier);
    ClickPixel(2, 7, Qt::RightButton);
    for (const auto& [col, row] : {std::pair{1, 1}, {3, 1}, {0, 2}, {4, 2}})
        ClickPixel(col, row);
    ASSERT_EQ(FontChars[2], Arrow);
    EXPECT_EQ(ScreenGlyph(MemCells[2]), Arrow);
    EXPECT_EQ(form1->MemList->Item(2), "2 : 04,0E,15,04,04,04,04,00");

    // Code 5: one stroke along row 3.
    SelectCode(Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(form1->EditCharScrollBar->Position(), 5);
    QWidget* editGrid = ChBCell.Grid->Widget();
    Press(editGrid, Qt::LeftButton, PixelPoint(0, 3));
    for (int col = 1; col < GlyphColumns; ++col)
        Move(editGrid, PixelPoint(col, 3));
    Release(editGrid, Qt::LeftButton, PixelPoint(4, 3));
    ASSERT_EQ(FontChars[5], Bar);
    EXPECT_EQ(ScreenGlyph(ChBCell), Bar);
    EXPECT_EQ(ScreenGlyph(MemCells[5]), Bar);

    // Type on the display: "Hi", codes 2, 5 and 0 with Ctrl, "A"; then "Z" one row down.
    Click(form1->LcdStr->Widget(), Qt::LeftButton, QPoint(20, 15));
    ASSERT_EQ(form1->LcdStr->Col(), 0);
    ASSERT_EQ(form1->LcdStr->Row(), 0);
    TypeOnWindow(MainWindow(), "Hi");
    QTest::keyClick(MainWindow(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(MainWindow(), Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(MainWindow(), Qt::Key_Space, Qt::ControlModifier);
    TypeOnWindow(MainWindow(), "A");
    QTest::keyClick(MainWindow(), Qt::Key_Down);
    TypeOnWindow(MainWindow(), "Z");
    const struct {
        int col, row;
        std::uint8_t code;
        const char* text;
    } typed[] = {{0, 0, 'H', "H"}, {1, 0, 'i', "i"}, {2, 0, 2, "(2)"}, {3, 0, 5, "(5)"},
                 {4, 0, 0, "(0)"}, {5, 0, 'A', "A"}, {6, 1, 'Z', "Z"}, {7, 0, 0, "(0)"}};
    for (const auto& cell : typed) {
        SCOPED_TRACE(cell.text);
        ASSERT_EQ(LcdText[cell.col][cell.row], cell.code);
        ASSERT_EQ(form1->LcdStr->Cells(cell.col, cell.row), cell.text);
    }
    EXPECT_EQ(ScreenGlyph(LcdCells[2][0]), Arrow);
    EXPECT_EQ(ScreenGlyph(LcdCells[5][0]), LetterA);

    // Tick codes 2 and 5 for the copy.
    ClickMemListTick(2);
    ClickMemListTick(5);
    for (int code = 0; code < UserCharCount; ++code)
        ASSERT_EQ(form1->MemList->Checked(code), code == 2 || code == 5) << code;

    // A mask, typed in the dialog beside its example and confirmed with OK.
    ClickMask();
    QTest::keyClicks(form2->EditClipboardMask->Widget(), QString::fromStdString(Mask));
    const std::string line2 = "DB 04h,0Eh,15h,04h,04h,04h,04h,00h ; 2";
    const std::string line5 = "DB 00h,00h,00h,1Fh,00h,00h,00h,00h ; 5";
    EXPECT_EQ(form2->MemoClipboardText->Lines(), (std::vector<std::string>{line2, line5}));
    ClickControl(form2->ClipboardOK);
    ASSERT_FALSE(form2->Visible());
    ASSERT_EQ(ClipMask, Mask);

    // The command "Change with" picked with the keyboard, and 200 typed as its second code.
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(form1->CommandBox->Widget(), Qt::Key_Down);
    ASSERT_EQ(form1->CommandBox->ItemIndex(), 3);
    ASSERT_TRUE(form1->EditTarget->Enabled());
    Click(form1->EditTarget->Widget(), Qt::LeftButton, QPoint(10, form1->EditTarget->Height() / 2));
    QTest::keyClick(MainWindow(), Qt::Key_A, Qt::ControlModifier);
    TypeOnWindow(MainWindow(), "200");
    QTest::keyClick(MainWindow(), Qt::Key_Tab);
    ASSERT_EQ(form1->EditTarget->Value(), 200);

    ClickControl(form1->ClipboardCopy);
    EXPECT_EQ(ClipboardText(), line2 + "\r\n" + line5 + "\r\n");

    // Save under a new name: written at once.
    dialogs.AnswerFile(savedSet);
    ClickControl(form1->SaveFileButton);
    ASSERT_EQ(dialogs.FileDialogs.size(), 1u);
    EXPECT_TRUE(dialogs.FileDialogs[0].Save);
    EXPECT_EQ(form1->Widget()->windowTitle(), QStringLiteral("5x7 Dotrune - glyphs.lcd"));
    EXPECT_NE(ReadFile(savedSet).find("\r\nFont2=04,0E,15,04,04,04,04,00\r\n"), std::string::npos);

    // A change after the save, which the close writes; the window moved by the user.
    ClickControl(form1->MirrorUD);
    ASSERT_EQ(FontChars[5], BarMirrored);
    form1->Widget()->move(321, 123);

    form1->Close();
    EXPECT_FALSE(form1->Visible());
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_NE(ReadFile(savedSet).find("\r\nFont5=00,00,00,00,1F,00,00,00\r\n"), std::string::npos);
    EXPECT_EQ(ReadFile(startSet), "[LCD Font File]\r\nFont65=0E,11,11,1F,11,11,11,00\r\n");

    // The next run: new windows, the process-wide state as at program start, the same settings file.
    form2.reset();
    form1.reset();
    ResetTables();
    LcdShift = 0;
    Start();

    EXPECT_EQ(form1->Widget()->windowTitle(), QStringLiteral("Dotrune - glyphs.lcd"));
    EXPECT_EQ(FontFile, savedSet);
    EXPECT_EQ(form1->Left(), 321);
    EXPECT_EQ(form1->Top(), 123);
    EXPECT_EQ(FontChars[2], Arrow);
    EXPECT_EQ(FontChars[5], BarMirrored);
    EXPECT_EQ(FontChars[65], LetterA);
    EXPECT_EQ(ScreenGlyph(MemCells[2]), Arrow);
    EXPECT_EQ(ScreenGlyph(MemCells[5]), BarMirrored);
    EXPECT_EQ(form1->MemList->Item(2), "2 : 04,0E,15,04,04,04,04,00");

    for (const auto& cell : typed) {
        SCOPED_TRACE(cell.text);
        EXPECT_EQ(LcdText[cell.col][cell.row], cell.code);
        EXPECT_EQ(form1->LcdStr->Cells(cell.col, cell.row), cell.text);
    }
    ExpectDisplayShowsItsText();

    for (int code = 0; code < UserCharCount; ++code)
        EXPECT_EQ(form1->MemList->Checked(code), code == 2 || code == 5) << code;
    EXPECT_EQ(ClipMask, Mask);

    EXPECT_EQ(form1->EditCharScrollBar->Position(), 5);
    EXPECT_EQ(form1->LabelNumDec->Caption(), "5");
    EXPECT_EQ(ScreenGlyph(ChBCell), BarMirrored);
    EXPECT_EQ(ScreenGlyph(ChLCell), BarMirrored);
    EXPECT_EQ(form1->CommandBox->ItemIndex(), 3);
    EXPECT_TRUE(form1->EditTarget->Enabled());
    EXPECT_EQ(form1->EditTarget->Value(), 200);

    ClickMask();
    EXPECT_EQ(form2->EditClipboardMask->Text(), Mask);
    const std::string line5Mirrored = "DB 00h,00h,00h,00h,1Fh,00h,00h,00h ; 5";
    EXPECT_EQ(form2->MemoClipboardText->Lines(), (std::vector<std::string>{line2, line5Mirrored}));
    ClickControl(form2->ClipboardCancel);
    QGuiApplication::clipboard()->clear();
    ClickControl(form1->ClipboardCopy);
    EXPECT_EQ(ClipboardText(), line2 + "\r\n" + line5Mirrored + "\r\n");
    EXPECT_TRUE(dialogs.Messages.empty());
}

} // namespace
