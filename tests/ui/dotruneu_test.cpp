// The main window as the user meets it: start-up and closing, the layout, what each repaint routine
// puts on the screen and what it leaves alone, character selection, the transforms, the glyph commands,
// Copy, the information box and the error box.
#include "main_window_fixture.h"

#include "files/font_file.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QSlider>
#include <QStyleOptionSlider>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using namespace window_input;

using TRows = std::array<std::uint8_t, GlyphRows>;

// Magenta differs from the cell colours these tests expect (0x000000 set, 0xF0F0F0 or 0xC0F0C0
// clear), so a pixel that still reads as Marker can only mean that nothing has painted it since
// the test did.
constexpr TColor Marker = 0xFF00FF;  // painted by a test, never by the program

// Builds a glyph from eight row values, top row first. A row is five bits wide with column 0 in
// the highest, so 0x18 (11000) sets columns 0 and 1, 0x04 sets column 2 and 0x01 sets column 4.
// Values therefore stay within 0x00 to 0x1F.
TCharPixels Glyph(const TRows& rows)
{
    TCharPixels glyph{};
    for (int row = 0; row < GlyphRows; ++row)
        SetRowValue(glyph, row, rows[static_cast<std::size_t>(row)]);
    return glyph;
}

// A glyph of its own for every code: rows 0 and 1 spell the code, the others vary with it.
TCharPixels PatternGlyph(int code)
{
    // Code 70 gives row 0 = 6 and row 1 = 2, since 2 * 32 + 6 = 70, and row 2 = (350 + 6) % 32 =
    // 4. Code 255 needs only 7 in row 1, so both parts fit in five bits and no two codes share a
    // glyph. Code 0 is not blank either: its rows 2 to 7 are 6, 9, 12, 15, 18 and 21, so it can be
    // told from a cleared glyph.
    TRows rows{};
    rows[0] = static_cast<std::uint8_t>(code % 32);
    rows[1] = static_cast<std::uint8_t>(code / 32);
    for (int row = 2; row < GlyphRows; ++row)
        rows[static_cast<std::size_t>(row)] = static_cast<std::uint8_t>((code * 5 + row * 3) % 32);
    return Glyph(rows);
}

TFontChars PatternSet()
{
    TFontChars set{};
    for (int code = 0; code < 256; ++code)
        set[static_cast<std::size_t>(code)] = PatternGlyph(code);
    return set;
}

// A list line as the user reads it.
std::string Line(int code, const TCharPixels& glyph)
{
    // The code is written without padding and the rows in upper-case hex, as in "2 :
    // 1F,1F,1F,1F,1F,1F,1F,1F" for a filled code 2. The comparisons with the list are exact, so a
    // change to the program's line format has to be made here too.
    std::string line = std::to_string(code) + " :";
    for (int row = 0; row < GlyphRows; ++row) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", RowValue(glyph, row));
        line += row == 0 ? " " : ",";
        line += hex;
    }
    return line;
}

// The codes whose glyphs differ between two sets.
std::vector<int> Differences(const TFontChars& a, const TFontChars& b)
{
    // The result is in ascending order. Tests compare it with an empty vector instead of comparing
    // the sets directly, so that a failure prints the few codes that differ and not 256 glyphs.
    std::vector<int> codes;
    for (int code = 0; code < 256; ++code)
        if (a[static_cast<std::size_t>(code)] != b[static_cast<std::size_t>(code)])
            codes.push_back(code);
    return codes;
}

std::string Hex(const TCharPixels& glyph)
{
    // With code 0 the prefix "0 : " is exactly four characters long, so cutting four leaves just
    // the row values, such as "00,01,02,03,04,05,06,07". A code of two digits would shift the cut.
    return Line(0, glyph).substr(4);
}

// The glyph an image of a cell's grid shows: a pixel is set where it has the cell's OnColor.
TCharPixels GlyphIn(const QImage& image, const TCharCell& cell)
{
    TCharPixels glyph{};
    for (int col = 0; col < GlyphColumns; ++col)
        for (int row = 0; row < GlyphRows; ++row) {
            // The middle of a pixel's rectangle is sampled, which keeps clear of the gaps between
            // the pixels. QImage::pixel returns alpha as well, hence the mask. Any colour other
            // than OnColor, Marker included, reads as a clear pixel, so this cannot tell an
            // unpainted cell from a blank one.
            const TRect rect = cell.Grid->CellRect(col, row);
            const unsigned color = image.pixel((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2) & 0xFFFFFFu;
            glyph[col][row] = color == cell.OnColor ? 1 : 0;
        }
    return glyph;
}

// QWidget::grab makes the widget draw itself afresh into a pixmap, so this shows what a platform
// redraw would give and not what is on the screen now. ScreenGlyph and ScreenPixels serve for the
// latter. The fixed RGB32 format lets whole images be compared with ==.
QImage Grabbed(const TCharCell& cell)
{
    return cell.Grid->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The display text of these tests: codes below 8 and from 8 on, some in several cells; (15, 1) shows 65.
TLcdText TestDisplay()
{
    // The table is laid out as it reads on the display, [row][column], while TLcdText is indexed
    // [column][row], so the copy below swaps the two. Codes 2, 65, 0 and 255, which the transform
    // test edits, each occur in more than one cell; a refresh that stopped at the first match
    // would be noticed.
    const std::uint8_t rows[LcdRows][LcdColumns] = {
        {2, 65, 0, 255, 1, 3, 4, 5, 6, 7, 8, 64, 66, 254, 2, 65},
        {65, 255, 0, 2, 100, 101, 102, 103, 104, 105, 106, 107, 108, 3, 0, 65},
    };
    TLcdText text{};
    for (int row = 0; row < LcdRows; ++row)
        for (int col = 0; col < LcdColumns; ++col)
            text[col][row] = rows[row][col];
    return text;
}

// The cell is held by pointer and not copied, because IsDisplay, IsUser and Expected recognise a
// cell by its address in the global arrays.
struct NamedCell {
    std::string name;
    const TCharCell* cell;
};

// Collects the 16 * 2 display cells, the 8 user-definable ones, the edit grid and the preview, 42
// in all. The pointers refer to globals, so the list can be rebuilt at each use, and reading
// through it gives the current records.
std::vector<NamedCell> AllCells()
{
    std::vector<NamedCell> cells;
    for (int row = 0; row < LcdRows; ++row)
        for (int col = 0; col < LcdColumns; ++col)
            cells.push_back({"display " + std::to_string(col) + "," + std::to_string(row), &LcdCells[col][row]});
    for (int code = 0; code < UserCharCount; ++code)
        cells.push_back({"user " + std::to_string(code), &MemCells[code]});
    cells.push_back({"edit grid", &ChBCell});
    cells.push_back({"preview", &ChLCell});
    return cells;
}

// Tests whether the address lies between the first and last element of LcdCells. A copy of a
// display cell therefore does not count as one, even though it refers to the same grid.
bool IsDisplay(const TCharCell* cell)
{
    return cell >= &LcdCells[0][0] && cell <= &LcdCells[LcdColumns - 1][LcdRows - 1];
}

bool IsUser(const TCharCell* cell)
{
    return cell >= &MemCells[0] && cell <= &MemCells[UserCharCount - 1];
}

// The fixture has no data of its own. Its helpers work on form1 and on the program's globals, and
// expectations are computed from FontChars and LcdText as they stand at the moment of the check. A
// test that changes the set must therefore cause a repaint before it calls ExpectViewsShowTheSet,
// or the views rightly disagree.
class DotruneuTest : public MainWindowTest {
protected:
    // Every code with a glyph of its own and the test display, then the start-up with its first tick.
    void StartWithPatterns()
    {
        // Set and display text have to be in place before Start, because the refresh in the
        // start-up tick is what first loads them into the cells. Filled in later, they would stay
        // unseen until the next repaint.
        FontChars = PatternSet();
        LcdText = TestDisplay();
        Start();
    }

    // Runs program code as an event handler does, so its painting reaches the screen.
    static void Run(const std::function<void()>& code) { ASSERT_TRUE(Dispatch(code)); }

    void SelectCode(int code)
    {
        // Moving the track bar from inside Run lets the program's own change handling update the
        // indicators, the edit grid and the preview on the screen. The display and user-definable
        // cells are not repainted by this, so a test that has also changed the set calls
        // ShowRefresh afterwards.
        Run([&] { form1->EditCharScrollBar->SetPosition(code); });
    }

    static void ClickOn(const TControl* control)
    {
        const QWidget* widget = control->Widget();
        Click(widget, Qt::LeftButton, widget->rect().center());
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        // The key goes to the window and not to a widget, so the control that has the focus
        // receives it, as with a real keyboard. Callers must set the focus first; otherwise the
        // key lands in whichever control was used last.
        QTest::keyClick(form1->Widget()->windowHandle(), static_cast<Qt::Key>(key), modifiers);
    }

    void TypeChar(char character) { QTest::keyClick(form1->Widget()->windowHandle(), character); }

    // The glyph a cell should show with the set as it stands.
    int EditedCode() const { return form1->EditCharScrollBar->Position(); }
    const TCharPixels& Expected(const TCharCell* cell) const
    {
        if (IsDisplay(cell)) {
            // LcdCells is [column][row], so rows vary fastest in memory. LcdCells[4][1] has index
            // 4 * 2 + 1 = 9, and 9 / 2 = 4 and 9 % 2 = 1 give column and row back. A cell that is
            // neither display nor user-definable is taken for the edit grid or the preview, which
            // both show the edited code.
            const auto index = cell - &LcdCells[0][0];
            return FontChars[LcdText[index / LcdRows][index % LcdRows]];
        }
        if (IsUser(cell))
            return FontChars[static_cast<std::size_t>(cell - &MemCells[0])];
        return FontChars[static_cast<std::size_t>(EditedCode())];
    }

    // Every grid on the screen and in its record, and every list line, agree with the set.
    void ExpectViewsShowTheSet() const
    {
        // Screen and record are checked separately because they can part: ShowChar paints the
        // pixels it is passed, while a later redraw takes those in the record. Looking only at the
        // screen would miss a stale record that shows up at the next redraw.
        for (const auto& [name, cell] : AllCells()) {
            SCOPED_TRACE(name);
            EXPECT_EQ(Hex(ScreenGlyph(*cell)), Hex(Expected(cell)));
            EXPECT_EQ(Hex(cell->Pixels), Hex(Expected(cell)));
        }
        for (int code = 0; code < UserCharCount; ++code)
            EXPECT_EQ(form1->MemList->Item(code), Line(code, FontChars[code]));
    }

    // Marks pixel (0, 0) of every grid on the screen and every list line, so a repaint shows.
    void MarkEveryView()
    {
        // The marks are painted straight onto the canvases, so the cells' Pixels keep their
        // values, and from inside Run, so that they reach the screen. The check at the end
        // confirms that they did; without it, a mark that never appeared would pass for a repaint.
        // A failed ASSERT here leaves only this helper, not the calling test.
        Run([] {
            for (const auto& [name, cell] : AllCells()) {
                TCanvas& canvas = cell->Grid->Canvas();
                canvas.SetBrushColor(Marker);
                canvas.FillRect(cell->Grid->CellRect(0, 0));
            }
        });
        for (int code = 0; code < UserCharCount; ++code)
            form1->MemList->SetItem(code, "marked");
        for (const auto& [name, cell] : AllCells())
            ASSERT_EQ(ScreenCellColor(*cell, 0, 0), Marker) << name;
    }
    // One pixel is enough to judge by, since a repaint of the grid covers (0, 0) in the set or the
    // clear colour and neither equals Marker.
    static bool Repainted(const TCharCell& cell) { return ScreenCellColor(cell, 0, 0) != Marker; }
    bool LineRewritten(int code) const { return form1->MemList->Item(code) != "marked"; }

    // Gathers what the window says about the edited code, so that one comparison covers all of it
    // and a test can hold a copy to prove that nothing moved. label2 is the caption as the program
    // keeps it, a single byte such as "\x10"; Label2Text gives the character drawn for it.
    struct Indicators {
        std::string label2, dec, hex, bin;
        int upDown;
        bool operator==(const Indicators&) const = default;
    };
    Indicators ShownIndicators() const
    {
        return {form1->Label2->Caption(), form1->LabelNumDec->Caption(), form1->LabelNumHex->Caption(),
                form1->LabelNumBin->Caption(), form1->UpDown1->Position()};
    }
    QString Label2Text() const { return static_cast<QLabel*>(form1->Label2->Widget())->text(); }

    QComboBox* Commands() const { return static_cast<QComboBox*>(form1->CommandBox->Widget()); }

    // Opens the command list with a click and clicks an item in it.
    void PickCommand(int index)
    {
        // The popup is a window of its own, so it must be exposed before its items have usable
        // positions. The click goes to the view's viewport, the coordinate system in which
        // visualRect answers. The last step waits until the popup is gone, because keys sent while
        // it is open would not reach the main window.
        ClickOn(form1->CommandBox);
        QAbstractItemView* view = Commands()->view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
        // The list ignores a release that comes as soon as it opened, as the opening click's would.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QRect item = view->visualRect(Commands()->model()->index(index, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        QTRY_VERIFY(!view->window()->isVisible());
    }

    // Walks the closed command box with the keyboard to an item.
    void ChooseCommand(int index)
    {
        // Home puts the box on item 0 whatever it held before, even no selection, so index presses
        // of Down end exactly on the item: three for "Change with". Going by the keyboard makes
        // the box react as it does for a user.
        form1->CommandBox->SetFocus();
        Key(Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            Key(Qt::Key_Down);
    }

    // Types a second code into the spin edit, as the user does, replacing what it held.
    void TypeSecondCode(const char* digits)
    {
        // Ctrl+A selects the old number so that the first digit replaces it. Without it, typing
        // 300 over 65 would add to the digits already there.
        form1->EditTarget->SetFocus();
        Key(Qt::Key_A, Qt::ControlModifier);
        for (const char* digit = digits; *digit; ++digit)
            TypeChar(*digit);
    }

    // The name is relative to the test's directory. A settings line that refers to the file needs
    // the full name, which Path gives.
    void WriteFontFile(const std::string& name, const TFontChars& set)
    {
        std::string bytes;
        for (const auto& line : FontFileLines(set))
            bytes += line + "\r\n";
        WriteFile(name, bytes);
    }
};

// ---------------------------------------------------------------------------------------------------------
// Start-up

TEST_F(DotruneuTest, FirstStartShowsCode16WithCopyToAndAllGlyphsBlank)
{
    // The test writes neither a settings file nor a character set first, so what follows are the
    // built-in defaults.
    Start();

    EXPECT_EQ(form1->Left(), 254);
    EXPECT_EQ(form1->Top(), 106);
    EXPECT_EQ(form1->Widget()->windowTitle(), QStringLiteral("Dotrune"));
    EXPECT_EQ(form1->CommandBox->ItemIndex(), 0);
    EXPECT_EQ(Commands()->currentText(), QStringLiteral("Copy to"));
    EXPECT_TRUE(form1->EditTarget->Enabled());
    EXPECT_EQ(form1->EditTarget->Value(), 65);
    EXPECT_EQ(EditedCode(), 16);
    EXPECT_EQ(ShownIndicators(), (Indicators{"\x10", "16", "0x10", "0001 0000", 16}));
    EXPECT_EQ(Label2Text(), QString(QChar(0x25BA))) << "code 16 as code page 437 draws it";
    EXPECT_EQ(PaintMode, -1);
    EXPECT_TRUE(form1->CommandBox->Focused());
    for (int code = 0; code < UserCharCount; ++code)
        EXPECT_EQ(form1->MemList->Item(code), std::to_string(code) + " : 00,00,00,00,00,00,00,00");
    for (const auto& [name, cell] : AllCells())
        EXPECT_EQ(Hex(ScreenGlyph(*cell)), "00,00,00,00,00,00,00,00") << name;
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(DotruneuTest, CreationReadsSettingsThenIndicatorsThenTheSetAndTheOneTickRefreshesEverything)
{
    const TFontChars set = PatternSet();
    WriteFontFile("set.lcd", set);
    // The three settings are chosen so that each leaves a trace: the set fills FontChars,
    // EditChar=65 moves the indicators from their default of 16 to "A", and the second entry of
    // Text0, 02, puts code 2 into column 1 of the first display row, which is checked after the
    // tick.
    WriteFile("dotrune.ini", "FontFile=" + Path("set.lcd") + "\r\nEditChar=65\r\nText0=41,02,41\r\n");

    Create();
    int ticks = 0;
    // The original handler is kept and called from the wrapper, so the start-up runs as usual
    // while its calls are counted. The wrapper refers to the local variables ticks and
    // startupTimer, so the timer may fire only while this test is running.
    const TNotifyEvent startupTimer = form1->Startup->OnTimer;
    form1->Startup->OnTimer = [&](TObject* sender) {
        ++ticks;
        startupTimer(sender);
    };

    // Created, not yet shown: the settings and then the set were read, the indicators show the
    // restored code, and every record is blank since the settings applied before the set was read.
    EXPECT_FALSE(form1->Visible());
    // The interval of 1 ms makes the timer due almost at once, yet it fires only when the event
    // loop handles it. This leaves room to look at the state between creation and tick, provided
    // nothing up to the check of ticks == 0 processes events.
    EXPECT_TRUE(form1->Startup->Enabled());
    EXPECT_EQ(form1->Startup->Interval(), 1);
    EXPECT_EQ(PaintMode, -1);
    EXPECT_EQ(Differences(FontChars, set), std::vector<int>{});
    EXPECT_EQ(ShownIndicators(), (Indicators{"A", "65", "0x41", "0100 0001", 65}));
    for (const auto& [name, cell] : AllCells()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Hex(cell->Pixels), "00,00,00,00,00,00,00,00");
        EXPECT_EQ(cell->OnColor, 0x000000u);
        EXPECT_EQ(cell->OffColor, cell == &ChBCell ? 0xF0F0F0u : 0xC0F0C0u);
    }

    // Shown, before the tick: a redraw by the platform shows those blank records, the list its design lines.
    form1->Show();
    // Grabbed is used here instead of a look at the screen, because it draws from the records
    // without waiting for events. Waiting for the window would let the timer fire and end the
    // state under test.
    for (const auto& [name, cell] : AllCells())
        EXPECT_EQ(Hex(GlyphIn(Grabbed(*cell), *cell)), "00,00,00,00,00,00,00,00") << name;
    for (int code = 0; code < UserCharCount; ++code)
        EXPECT_EQ(form1->MemList->Item(code), std::to_string(code) + " : 00,11,22,33,44,55,66,77");
    EXPECT_EQ(ticks, 0);

    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1->Widget()));
    QTRY_COMPARE(ticks, 1);
    // Fifty milliseconds are many times the 1 ms interval, so a timer that was still running would
    // have raised the count by now.
    QTest::qWait(50);
    EXPECT_EQ(ticks, 1) << "the start-up timer fires once";
    EXPECT_FALSE(form1->Startup->Enabled());
    EXPECT_EQ(Hex(ScreenGlyph(LcdCells[1][0])), Hex(set[2]));
    ExpectViewsShowTheSet();
    EXPECT_EQ(ShownIndicators(), (Indicators{"A", "65", "0x41", "0100 0001", 65}));
}

// ---------------------------------------------------------------------------------------------------------
// Layout

TEST_F(DotruneuTest, EveryComponentHasItsPlaceSizeAndHint)
{
    Start();
    const char* const editHint = "Left click: On\nRight Click: Off\nCtrl+click: Whole Row\nAlt+Click: Whole Column";
    // Positions are relative to the window. Label1 and Label4 to Label10 number the user-definable
    // cells 0 to 7 and stand 41 pixels apart, the step of those cells: 153 + 41 * 7 = 440 for
    // Label10. Moving the strip means moving both.
    const struct {
        const char* name;
        const TControl* control;
        int left, top, width, height;
        const char* hint;
    } components[] = {
        {"Shape1", form1->Shape1, 87, 334, 45, 43, ""},
        {"ShLCD", form1->ShLCD, 8, 8, 669, 151, "LCD area"},
        {"ShChB", form1->ShChB, 8, 240, 76, 134, editHint},
        {"ShChL", form1->ShChL, 88, 240, 43, 72, "Edited character"},
        {"Label2", form1->Label2, 88, 315, 43, 18, "Edited character"},
        {"ShMem", form1->ShMem, 136, 240, 330, 72, "User defined characters"},
        {"Label1", form1->Label1, 153, 314, 11, 20, ""},
        {"OpenFileButton", form1->OpenFileButton, 90, 380, 33, 34, "Load a character set"},
        {"SaveFileButton", form1->SaveFileButton, 128, 380, 34, 34, "Save (as) a character set"},
        {"Label4", form1->Label4, 194, 314, 11, 20, ""},
        {"Label5", form1->Label5, 235, 314, 11, 20, ""},
        {"Label6", form1->Label6, 276, 314, 11, 20, ""},
        {"Label7", form1->Label7, 317, 314, 11, 20, ""},
        {"Label8", form1->Label8, 358, 314, 11, 20, ""},
        {"Label9", form1->Label9, 399, 314, 11, 20, ""},
        {"Label10", form1->Label10, 440, 314, 11, 20, ""},
        {"LabelNumDec", form1->LabelNumDec, 88, 334, 43, 16, "Decimal code of edited character"},
        {"LabelNumHex", form1->LabelNumHex, 88, 348, 43, 16, "Hexa code of edited character"},
        {"LabelNumBin", form1->LabelNumBin, 88, 362, 43, 13, "Binary code of edited character"},
        {"LcdStr", form1->LcdStr, 13, 165, 659, 65, "LCD Text\n#0: Ctrl + Space\n#1-#26: Ctrl + A-Z"},
        {"RotLeft", form1->RotLeft, 8, 380, 19, 17, "Rotate Left"},
        {"RotRight", form1->RotRight, 27, 380, 19, 17, "Rotate Right"},
        {"RotUp", form1->RotUp, 46, 380, 19, 17, "Rotate Up"},
        {"RotDown", form1->RotDown, 65, 380, 19, 17, "Rotate Down"},
        {"MirrorLR", form1->MirrorLR, 8, 397, 19, 17, "Mirror Left/Right"},
        {"MirrorUD", form1->MirrorUD, 27, 397, 19, 17, "Mirror Up/Down"},
        {"Full", form1->Full, 46, 397, 19, 17, "Fill"},
        {"Empty", form1->Empty, 65, 397, 19, 17, "Clear"},
        {"EditTarget", form1->EditTarget, 264, 334, 43, 22, "Second character of command"},
        {"Go", form1->Go, 314, 334, 31, 22, "Execute a command"},
        {"CommandBox", form1->CommandBox, 160, 334, 97, 22, "Select a command"},
        {"MemList", form1->MemList, 472, 240, 205, 132, "User define characters in hexa"},
        {"ClipboardMask", form1->ClipboardMask, 472, 384, 60, 22, "Edit copy mask"},
        {"ClipboardCopy", form1->ClipboardCopy, 545, 384, 60, 22, "Copy selected masked texts to clipboard"},
        {"Info", form1->Info, 617, 384, 60, 22, ""},
        {"EditCharScrollBar", form1->EditCharScrollBar, 136, 356, 334, 22, "Select a character"},
        {"UpDown1", form1->UpDown1, 138, 334, 17, 22, "Select a char"},
    };
    for (const auto& c : components) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control->Widget()->geometry(), QRect(c.left, c.top, c.width, c.height));
        EXPECT_EQ(c.control->Widget()->toolTip(), QString::fromUtf8(c.hint));
    }
}

TEST_F(DotruneuTest, CaptionsAndFontsAreThoseOfTheLayout)
{
    Start();
    // The two readers cast without a check, so each row of the table must pair its control with
    // the reader for its kind. A label read as a button would be undefined behaviour, not a failed
    // expectation.
    const auto buttonText = [](const TControl* control) {
        return static_cast<const QAbstractButton*>(control->Widget())->text();
    };
    const auto labelText = [](const TControl* control) { return static_cast<const QLabel*>(control->Widget())->text(); };
    const struct {
        const char* name;
        const TControl* control;
        std::function<QString(const TControl*)> text;
        const char* caption;  // UTF-8
        const char* font;
        int height;
        bool bold;
    } components[] = {
        {"Label1", form1->Label1, labelText, "0", "MS Sans Serif", 16, true},
        {"Label4", form1->Label4, labelText, "1", "MS Sans Serif", 16, true},
        {"Label10", form1->Label10, labelText, "7", "MS Sans Serif", 16, true},
        {"Label2", form1->Label2, labelText, "\u25BA", "Terminal", 19, true},
        {"LabelNumDec", form1->LabelNumDec, labelText, "16", "MS Sans Serif", 13, true},
        {"LabelNumHex", form1->LabelNumHex, labelText, "0x10", "MS Sans Serif", 13, true},
        {"LabelNumBin", form1->LabelNumBin, labelText, "0001 0000", "MS Serif", 11, false},
        {"OpenFileButton", form1->OpenFileButton, buttonText, "Open", "MS Serif", 9, false},
        {"SaveFileButton", form1->SaveFileButton, buttonText, "Save", "MS Serif", 9, false},
        {"RotLeft", form1->RotLeft, buttonText, "\u21E6", "Wingdings", 15, false},
        {"RotRight", form1->RotRight, buttonText, "\u21E8", "Wingdings", 15, false},
        {"RotUp", form1->RotUp, buttonText, "\u21E7", "Wingdings", 15, false},
        {"RotDown", form1->RotDown, buttonText, "\u21E9", "Wingdings", 15, false},
        {"MirrorLR", form1->MirrorLR, buttonText, "\u2B04", "Wingdings", 15, false},
        {"MirrorUD", form1->MirrorUD, buttonText, "\u21F3", "Wingdings", 13, false},
        {"Full", form1->Full, buttonText, "\u25A0", "Wingdings", 15, false},
        {"Empty", form1->Empty, buttonText, "\u25A1", "Wingdings", 15, false},
        {"Go", form1->Go, buttonText, "Go", "MS Sans Serif", 11, false},
        {"ClipboardMask", form1->ClipboardMask, buttonText, "Mask", "MS Sans Serif", 11, false},
        {"ClipboardCopy", form1->ClipboardCopy, buttonText, "Copy", "MS Sans Serif", 11, false},
        {"Info", form1->Info, buttonText, "Info", "MS Sans Serif", 11, false},
    };
    for (const auto& c : components) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text(c.control), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.control->Font().Name, c.font);
        EXPECT_EQ(c.control->Font().Height, c.height);
        EXPECT_EQ(c.control->Font().Bold, c.bold);
    }
    // The OEM character set goes with the caption expected above: Label2 holds the byte 16 and
    // shows it as U+25BA, where the other labels show plain digits.
    EXPECT_EQ(form1->Label2->Font().Charset, TFontCharset::Oem);
    EXPECT_EQ(form1->LcdStr->Font().Name, "MS Sans Serif");
    EXPECT_EQ(form1->LcdStr->Font().Height, 19);
    EXPECT_TRUE(form1->LcdStr->Font().Bold);
    EXPECT_EQ(form1->MemList->Font().Name, "System");
    EXPECT_EQ(form1->MemList->Font().Height, 13);
    EXPECT_TRUE(form1->MemList->Font().Bold);
}

TEST_F(DotruneuTest, RunTimeGridsLieOnTheirShapes)
{
    Start();
    for (int row = 0; row < LcdRows; ++row)
        for (int col = 0; col < LcdColumns; ++col) {
            SCOPED_TRACE(std::to_string(col) + "," + std::to_string(row));
            // A grid of 34 x 63 is five columns of 6 pixels with four gaps of 1, by eight rows of
            // 7 pixels with seven gaps of 1. The steps of 41 and 68 thus leave 7 pixels between
            // neighbours across and 5 down.
            EXPECT_EQ(LcdCells[col][row].Grid->Widget()->geometry(), QRect(18 + 41 * col, 18 + 68 * row, 34, 63));
            EXPECT_EQ(LcdCells[col][row].Grid->Widget()->toolTip(), QStringLiteral("LCD area"));
        }
    for (int code = 0; code < UserCharCount; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(MemCells[code].Grid->Widget()->geometry(), QRect(140 + 41 * code, 244, 34, 63));
        EXPECT_EQ(MemCells[code].Grid->Widget()->toolTip(), QStringLiteral("User defined characters"));
    }
    // The edit grid is twice the size of the others: 5 * 12 + 4 * 2 = 68 wide and 8 * 14 + 7 * 2 =
    // 126 high.
    EXPECT_EQ(ChBCell.Grid->Widget()->geometry(), QRect(12, 244, 68, 126));
    EXPECT_EQ(ChLCell.Grid->Widget()->geometry(), QRect(92, 244, 34, 63));
    EXPECT_EQ(ChLCell.Grid->Widget()->toolTip(), QStringLiteral("Edited character"));
    EXPECT_EQ(ChBCell.Grid->Widget()->toolTip(), form1->ShChB->Widget()->toolTip());

    // The last display cell covers x 633-666 and y 86-148, inside the panel's 8-676 x 8-158.
    const QRect last = LcdCells[15][1].Grid->Widget()->geometry();
    // QRect built from two points includes both corners, so 633 to 666 is a width of 34, and 86 to
    // 148 a height of 63.
    EXPECT_EQ(QRect(QPoint(633, 86), QPoint(666, 148)), last);
    EXPECT_EQ(QRect(QPoint(8, 8), QPoint(676, 158)), form1->ShLCD->Widget()->geometry());

    // Only the edit grid takes the mouse.
    for (const auto& [name, cell] : AllCells())
        EXPECT_EQ(cell->Grid->Widget()->isEnabled(), cell == &ChBCell) << name;
}

TEST_F(DotruneuTest, WindowHasAFixedClientAreaAndNoMaximiseBox)
{
    Start();
    QWidget* window = form1->Widget();
    EXPECT_EQ(window->size(), QSize(687, 426));
    // The resize is expected to have no effect. Qt keeps a widget between its minimum and maximum
    // size, which are equal here, so 800 x 500 falls back to 687 x 426.
    window->resize(800, 500);
    EXPECT_EQ(window->size(), QSize(687, 426));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(DotruneuTest, TabWalksTheControlsInTheirOrder)
{
    Start();
    const struct {
        const char* name;
        const TControl* control;
    } order[] = {
        {"CommandBox", form1->CommandBox},   {"EditTarget", form1->EditTarget},
        {"Go", form1->Go},                   {"RotLeft", form1->RotLeft},
        {"RotRight", form1->RotRight},       {"RotUp", form1->RotUp},
        {"RotDown", form1->RotDown},         {"MirrorLR", form1->MirrorLR},
        {"MirrorUD", form1->MirrorUD},       {"Full", form1->Full},
        {"Empty", form1->Empty},             {"MemList", form1->MemList},
        {"ClipboardMask", form1->ClipboardMask}, {"ClipboardCopy", form1->ClipboardCopy},
        {"LcdStr", form1->LcdStr},           {"Info", form1->Info},
        {"EditCharScrollBar", form1->EditCharScrollBar},
        // Of the pixel grids only the edit grid takes the focus; then the walk starts again.
        {"edit grid", ChBCell.Grid},         {"CommandBox again", form1->CommandBox},
    };
    // The focus is checked before each Tab, so the first row confirms the control focused at
    // start-up and the last one confirms that the walk has come round. A control added to the tab
    // order must be entered at its place here, or each later row fails as well.
    for (const auto& step : order) {
        SCOPED_TRACE(step.name);
        EXPECT_TRUE(step.control->Focused());
        Key(Qt::Key_Tab);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Colours and the picture of a grid

TEST_F(DotruneuTest, GridsShowExactColoursPixelForPixel)
{
    // A checker glyph, edited and shown in the display and the user-definable strip.
    const TCharPixels checker = Glyph({0x15, 0x0A, 0x15, 0x0A, 0x15, 0x0A, 0x15, 0x0A});
    // The rows alternate 10101 and 01010, so neighbouring pixels always differ and a swapped
    // column, a shifted row or a misplaced gap shows. Code 16 is the one edited at start-up, which
    // puts the glyph into the edit grid and the preview; code 3 puts it into the user-definable
    // strip.
    FontChars[16] = checker;
    FontChars[3] = checker;
    LcdText[4][1] = 16;
    Start();

    const struct {
        const char* name;
        const TCharCell* cell;
        int width, height, gap;
        TColor clear, gapColor;
    } grids[] = {
        {"edit grid", &ChBCell, 12, 14, 2, 0xF0F0F0, 0xFFFFFF},
        {"preview", &ChLCell, 6, 7, 1, 0xC0F0C0, 0xC0FFC0},
        {"display", &LcdCells[4][1], 6, 7, 1, 0xC0F0C0, 0xC0FFC0},
        {"user-definable", &MemCells[3], 6, 7, 1, 0xC0F0C0, 0xC0FFC0},
    };
    for (const auto& g : grids) {
        SCOPED_TRACE(g.name);
        // A step is one pixel of the glyph plus the gap after it. In the edit grid the step is 14,
        // so x = 0 to 11 is column 0, 12 and 13 are gap, and 14 starts column 1. The picture's
        // size counts one gap fewer than there are pixels, since none follows the last.
        const int stepX = g.width + g.gap;
        const int stepY = g.height + g.gap;
        QImage expected(5 * g.width + 4 * g.gap, 8 * g.height + 7 * g.gap, QImage::Format_RGB32);
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) {
                const bool inCell = x % stepX < g.width && y % stepY < g.height;
                const TColor color = !inCell ? g.gapColor : checker[x / stepX][y / stepY] ? 0x000000 : g.clear;
                // setPixel expects a value with alpha, while TColor carries only red, green and
                // blue; the added 0xFF makes the pixel opaque.
                expected.setPixel(x, y, 0xFF000000u | color);
            }
        EXPECT_TRUE(ScreenPixels(g.cell->Grid->Widget()) == expected) << "what the start-up refresh painted";
        EXPECT_TRUE(Grabbed(*g.cell) == expected) << "a redraw by the platform";
    }
}

TEST_F(DotruneuTest, PlatformRedrawGivesBackWhatTheHandlersPainted)
{
    StartWithPatterns();
    // Code 5 is user-definable and also on the display, so the two transforms change cells in each
    // area. Selecting 70 afterwards repaints only the edit grid and the preview, which leaves the
    // screen put together from several separate paintings. The redraw from the records must still
    // match it.
    SelectCode(5);
    ClickOn(form1->RotLeft);
    ClickOn(form1->Full);
    SelectCode(70);
    for (const auto& [name, cell] : AllCells()) {
        const QImage onScreen = ScreenPixels(cell->Grid->Widget());
        EXPECT_TRUE(Grabbed(*cell) == onScreen) << name;
    }
}

// ---------------------------------------------------------------------------------------------------------
// The repaint routines

TEST_F(DotruneuTest, EachRepaintRoutineReloadsAndPaintsItsViewsOnly)
{
    // The flags say which views a routine is responsible for. They are read both ways: a view with
    // true must be repainted and reloaded, one with false must keep its mark. A list line follows
    // the user flag, because the lines are rewritten together with the user-definable cells.
    const struct {
        const char* name;
        void (TForm1::*routine)();
        bool display, user, edit;
    } routines[] = {
        {"ShowLCD", &TForm1::ShowLCD, true, false, false},
        {"ShowMem", &TForm1::ShowMem, false, true, false},
        {"ShowRefresh", &TForm1::ShowRefresh, true, true, true},
    };
    StartWithPatterns();
    SelectCode(3);
    form1->MemList->SetChecked(1, true);
    for (const auto& r : routines) {
        SCOPED_TRACE(r.name);
        FontChars = PatternSet();
        // Each round starts from views that agree with the pattern set, since the previous routine
        // may have left some of them on the shifted one. Below, every code takes the glyph of the
        // next code and 255 that of code 0, so no view can look right without being reloaded.
        Run([this] { form1->ShowRefresh(); });
        // A set that no view shows yet.
        for (int code = 0; code < 256; ++code)
            FontChars[code] = PatternGlyph((code + 1) % 256);
        MarkEveryView();
        const Indicators indicators = ShownIndicators();

        // The member pointer is applied to the raw pointer from get(), as the standard smart
        // pointers offer no ->* of their own.
        Run([&] { (form1.get()->*r.routine)(); });

        for (const auto& [name, cell] : AllCells()) {
            SCOPED_TRACE(name);
            const bool expected = IsDisplay(cell) ? r.display : IsUser(cell) ? r.user : r.edit;
            EXPECT_EQ(Repainted(*cell), expected);
            if (expected) {
                EXPECT_EQ(Hex(ScreenGlyph(*cell)), Hex(Expected(cell)));
                EXPECT_EQ(Hex(cell->Pixels), Hex(Expected(cell)));
            }
        }
        for (int code = 0; code < UserCharCount; ++code) {
            EXPECT_EQ(LineRewritten(code), r.user);
            if (r.user) {
                EXPECT_EQ(form1->MemList->Item(code), Line(code, FontChars[code]));
            }
            EXPECT_EQ(form1->MemList->Checked(code), code == 1);
        }
        EXPECT_EQ(ShownIndicators(), indicators);
        EXPECT_EQ(LcdText, TestDisplay());
    }
}

TEST_F(DotruneuTest, RepaintingUserCellsKeepsTicksAndTheSelectedLine)
{
    StartWithPatterns();
    form1->MemList->SetChecked(2, true);
    form1->MemList->SetChecked(5, true);
    auto* list = static_cast<QListWidget*>(form1->MemList->Widget());
    const QRect line4 = list->visualItemRect(list->item(4));
    Click(list->viewport(), Qt::LeftButton, {line4.right() - 10, line4.center().y()});
    ASSERT_EQ(form1->MemList->ItemIndex(), 4);

    SelectCode(2);
    ClickOn(form1->Full);  // repaints every user-definable cell and rewrites every line

    EXPECT_EQ(form1->MemList->Item(2), "2 : 1F,1F,1F,1F,1F,1F,1F,1F");
    for (int code = 0; code < UserCharCount; ++code)
        EXPECT_EQ(form1->MemList->Checked(code), code == 2 || code == 5) << code;
    EXPECT_EQ(form1->MemList->ItemIndex(), 4);
}

TEST_F(DotruneuTest, ShowCharPaintsTheCopyPassedButLoadsTheUserCellAndLineFromTheSet)
{
    StartWithPatterns();
    // The copy keeps the Grid pointer but not the address within MemCells, so the user-definable
    // cell behind it can be found only through what was copied. Glyph 200 differs from the set's
    // glyph 3, which shows for each place, screen, record and line, where its pixels came from.
    TCharCell copy = MemCells[3];
    copy.Pixels = PatternGlyph(200);
    Run([&] { form1->ShowChar(copy); });

    EXPECT_EQ(Hex(ScreenGlyph(MemCells[3])), Hex(PatternGlyph(200)));
    EXPECT_EQ(Hex(MemCells[3].Pixels), Hex(FontChars[3]));
    EXPECT_EQ(form1->MemList->Item(3), Line(3, FontChars[3]));
    EXPECT_EQ(Hex(GlyphIn(Grabbed(MemCells[3]), MemCells[3])), Hex(FontChars[3])) << "the next redraw shows the set";
}

TEST_F(DotruneuTest, ShowCharOfAnyOtherCellLeavesTheUserCellsAndTheList)
{
    const struct {
        const char* name;
        TCharCell* cell;
    } cells[] = {{"display", &LcdCells[5][0]}, {"edit grid", &ChBCell}, {"preview", &ChLCell}};
    StartWithPatterns();
    for (int code = 0; code < UserCharCount; ++code) {
        // These glyphs are put into the records without painting and differ from those of the set,
        // so any reload of a user-definable cell would overwrite them. Display cell (5, 0) shows
        // code 3, itself a user-definable code, which makes sure that the choice depends on the
        // grid and not on the code shown.
        MemCells[code].Pixels = PatternGlyph(100 + code);
        form1->MemList->SetItem(code, "marked");
    }
    for (const auto& c : cells) {
        SCOPED_TRACE(c.name);
        TCharCell copy = *c.cell;
        copy.Pixels = PatternGlyph(150);
        Run([&] { form1->ShowChar(copy); });
        EXPECT_EQ(Hex(ScreenGlyph(*c.cell)), Hex(PatternGlyph(150)));
        for (int code = 0; code < UserCharCount; ++code) {
            EXPECT_EQ(Hex(MemCells[code].Pixels), Hex(PatternGlyph(100 + code)));
            EXPECT_EQ(form1->MemList->Item(code), "marked");
        }
    }
}

TEST_F(DotruneuTest, DrawCellOfAGridThatIsNoneOfTheFortyTwoPaintsNothing)
{
    StartWithPatterns();
    // The grid has the same number of columns and rows and the same cell size as a user-definable
    // one and is wired to the same handler. It differs only in not belonging to a cell record, so
    // that alone must make the handler do nothing.
    auto* stranger = new TDrawGrid(form1.get());
    stranger->SetBounds(500, 180, 34, 63);
    stranger->SetColCount(5);
    stranger->SetRowCount(8);
    stranger->SetDefaultColWidth(6);
    stranger->SetDefaultRowHeight(7);
    // The three colour parts all differ, so the comparison below would also notice a picture with
    // red and blue exchanged.
    stranger->SetColor(0x123456);
    stranger->OnDrawCell = [this](TObject* s, int col, int row, TRect rect, TGridDrawState state) {
        form1->CharDrawCell(s, col, row, rect, state);
    };
    stranger->Widget()->show();

    const QImage picture = stranger->Widget()->grab().toImage();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(picture.pixel(x, y) & 0xFFFFFFu, 0x123456u) << x << "," << y;
    // A call without a sender must be ignored in the same way: no error box appears and the
    // existing views stay as they were.
    Run([this] { form1->CharDrawCell(nullptr, 0, 0, TRect{0, 0, 6, 7}, 0); });
    EXPECT_TRUE(dialogs.Messages.empty());
    ExpectViewsShowTheSet();
}

// ---------------------------------------------------------------------------------------------------------
// Character selection

TEST_F(DotruneuTest, KeysOnTheTrackBarSelectACodeAndItsIndicators)
{
    // The rows build on one another and must stay in this order. Alt+C is expected to leave the 1
    // that Ctrl+A selected, Left steps from the 255 of End to 254, and Page Up goes back 16 from
    // there to 238. A new row has to count from the code of the row before it.
    const struct {
        const char* name;
        std::function<void()> input;
        int code;
        Indicators shown;
        char32_t character;  // what Label2 draws, 0 for nothing
    } cases[] = {
        {"A typed", [this] { TypeChar('A'); }, 65, {"A", "65", "0x41", "0100 0001", 65}, U'A'},
        {"Home", [this] { Key(Qt::Key_Home); }, 0, {"", "0", "0x00", "0000 0000", 0}, 0},
        {"Ctrl+A", [this] { Key(Qt::Key_A, Qt::ControlModifier); }, 1,
         {"\x01", "1", "0x01", "0000 0001", 1}, U'\u263A'},
        {"Alt+C types nothing", [this] { Key(Qt::Key_C, Qt::AltModifier); }, 1,
         {"\x01", "1", "0x01", "0000 0001", 1}, U'\u263A'},
        {"Ctrl+Backspace", [this] { Key(Qt::Key_Backspace, Qt::ControlModifier); }, 127,
         {"\x7F", "127", "0x7F", "0111 1111", 127}, U'\u2302'},
        {"End", [this] { Key(Qt::Key_End); }, 255, {"\xFF", "255", "0xFF", "1111 1111", 255},
         U'\u00A0'},
        {"Left", [this] { Key(Qt::Key_Left); }, 254, {"\xFE", "254", "0xFE", "1111 1110", 254},
         U'\u25A0'},
        {"Page Up", [this] { Key(Qt::Key_PageUp); }, 238, {"\xEE", "238", "0xEE", "1110 1110", 238},
         U'\u03B5'},
        {"space typed", [this] { TypeChar(' '); }, 32, {" ", "32", "0x20", "0010 0000", 32}, U' '},
    };
    StartWithPatterns();
    form1->EditCharScrollBar->SetFocus();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.input();
        EXPECT_EQ(EditedCode(), c.code);
        EXPECT_EQ(ShownIndicators(), c.shown);
        // The character is a single code unit without a terminator, so its length of 1 is passed
        // along. For code 0 the label must be empty, which the 0 in the table stands for.
        EXPECT_EQ(Label2Text(), c.character ? QString::fromUcs4(&c.character, 1) : QString());
        EXPECT_EQ(Hex(ScreenGlyph(ChBCell)), Hex(FontChars[c.code]));
        EXPECT_EQ(Hex(ScreenGlyph(ChLCell)), Hex(FontChars[c.code]));
    }
}

TEST_F(DotruneuTest, ChangingTheCodeRepaintsOnlyTheEditGridAndThePreview)
{
    StartWithPatterns();
    form1->EditCharScrollBar->SetFocus();
    MarkEveryView();
    TypeChar('B');
    // Code 66 is also shown by the display, in column 12 of its first row. That cell must keep its
    // mark nevertheless, because choosing a code changes no glyph.
    ASSERT_EQ(EditedCode(), 66);
    for (const auto& [name, cell] : AllCells())
        EXPECT_EQ(Repainted(*cell), cell == &ChBCell || cell == &ChLCell) << name;
    for (int code = 0; code < UserCharCount; ++code)
        EXPECT_FALSE(LineRewritten(code));

    // The code it holds already: no update at all.
    MarkEveryView();
    TypeChar('B');
    EXPECT_FALSE(Repainted(ChBCell));
    EXPECT_FALSE(Repainted(ChLCell));
}

TEST_F(DotruneuTest, UpDownStepsTheCodeByOneAndStopsAtTheBounds)
{
    // The control is 17 x 22, so its arrows meet at y = 11; y = 4 lies well inside the upper one
    // and y = 18 inside the lower.
    const QPoint upper(8, 4);
    const QPoint lower(8, 18);
    const struct {
        const char* name;
        int from;
        QPoint arrow;
        int to;
    } cases[] = {
        {"upper", 16, upper, 17}, {"lower", 16, lower, 15}, {"upper at 254", 254, upper, 255},
        {"upper at 255", 255, upper, 255}, {"lower at 1", 1, lower, 0}, {"lower at 0", 0, lower, 0},
    };
    StartWithPatterns();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SelectCode(c.from);
        ASSERT_EQ(form1->UpDown1->Position(), c.from);
        MarkEveryView();
        Click(form1->UpDown1->Widget(), Qt::LeftButton, c.arrow);
        EXPECT_EQ(EditedCode(), c.to);
        EXPECT_EQ(form1->UpDown1->Position(), c.to);
        EXPECT_EQ(form1->LabelNumDec->Caption(), std::to_string(c.to));
        // At 0 and 255 a click towards the outside must change neither the position nor the
        // screen. That the mark survives shows that no update was run, which the equal numbers
        // alone would not prove.
        EXPECT_EQ(Repainted(ChBCell), c.from != c.to);
        if (c.from != c.to) {
            EXPECT_EQ(Hex(ScreenGlyph(ChBCell)), Hex(FontChars[c.to]));
        }
    }
}

TEST_F(DotruneuTest, DraggingTheThumbShowsEveryCodeItPasses)
{
    StartWithPatterns();
    auto* slider = static_cast<QSlider*>(form1->EditCharScrollBar->Widget());
    // The handle's place depends on the style, and QSlider's own function for filling the option
    // is protected, so the fields are copied by hand. Range, position and tick settings must match
    // the slider, or the computed grip misses the handle and the press does not start a drag.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = Qt::Horizontal;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    const QPoint grip =
        slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();

    Press(slider, Qt::LeftButton, grip);
    std::vector<int> passed;
    // The mouse moves one pixel at a time, so that the views are checked during the drag and not
    // just at its end. The track is at most 334 pixels long for 255 steps, at least 0.76 codes per
    // pixel, so 12 pixels pass about nine codes. The limits below are looser because the handle's
    // width varies with the style.
    for (int dx = 1; dx <= 12; ++dx) {
        Move(slider, grip + QPoint(dx, 0));
        SCOPED_TRACE(dx);
        if (passed.empty() || passed.back() != EditedCode())
            passed.push_back(EditedCode());
        EXPECT_EQ(form1->LabelNumDec->Caption(), std::to_string(EditedCode()));
        EXPECT_EQ(form1->UpDown1->Position(), EditedCode());
        EXPECT_EQ(Hex(ScreenGlyph(ChBCell)), Hex(FontChars[EditedCode()]));
        EXPECT_EQ(Hex(ScreenGlyph(ChLCell)), Hex(FontChars[EditedCode()]));
    }
    Release(slider, Qt::LeftButton, grip + QPoint(12, 0));
    EXPECT_GT(passed.size(), 3u);
    EXPECT_GT(EditedCode(), 16);
}

// ---------------------------------------------------------------------------------------------------------
// Transforms

TEST_F(DotruneuTest, TransformButtonsChangeTheEditedGlyphInEveryViewThatShowsIt)
{
    // Columns 0 and 1 in row 0, column 2 in row 1, column 4 in row 7.
    const TRows source{0x18, 0x04, 0, 0, 0, 0, 0, 0x01};
    // The source has no symmetry, so each transform gives a result of its own. RotLeft turns 0x18
    // (11000) into 0x11 (10001), the leftmost pixel coming back on the right, while MirrorLR makes
    // it 0x03 (00011). RotUp carries row 0 round to row 7 and lifts the 0x01 from row 7 to row 6.
    const struct {
        const char* name;
        TButton* TForm1::*button;
        TRows result;
    } transforms[] = {
        {"RotLeft", &TForm1::RotLeft, {0x11, 0x08, 0, 0, 0, 0, 0, 0x02}},
        {"RotRight", &TForm1::RotRight, {0x0C, 0x02, 0, 0, 0, 0, 0, 0x10}},
        {"RotUp", &TForm1::RotUp, {0x04, 0, 0, 0, 0, 0, 0x01, 0x18}},
        {"RotDown", &TForm1::RotDown, {0x01, 0x18, 0x04, 0, 0, 0, 0, 0}},
        {"MirrorLR", &TForm1::MirrorLR, {0x03, 0x04, 0, 0, 0, 0, 0, 0x10}},
        {"MirrorUD", &TForm1::MirrorUD, {0x01, 0, 0, 0, 0, 0, 0x04, 0x18}},
        {"Full", &TForm1::Full, {0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F}},
        {"Empty", &TForm1::Empty, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    StartWithPatterns();
    form1->MemList->SetChecked(2, true);
    // The codes cover the different places a glyph appears in: 2 and 0 are in the user-definable
    // strip, the list and the display, 65 and 255 only in the display. 0 and 255 are also the ends
    // of the range.
    for (const int edited : {2, 65, 0, 255})
        for (const auto& t : transforms) {
            SCOPED_TRACE(std::string(t.name) + " on code " + std::to_string(edited));
            FontChars = PatternSet();
            FontChars[edited] = Glyph(source);
            SelectCode(edited);
            // SelectCode brings only the edit grid and the preview up to date. The full refresh
            // makes the other views agree with the newly filled set, so that what is checked after
            // the click is the work of the button.
            Run([this] { form1->ShowRefresh(); });
            const Indicators indicators = ShownIndicators();

            ClickOn(form1.get()->*t.button);

            // The expected set starts from untouched patterns and not from FontChars, so a
            // transform that spilled into another code would be listed as a difference.
            TFontChars expected = PatternSet();
            expected[edited] = Glyph(t.result);
            EXPECT_EQ(Differences(FontChars, expected), std::vector<int>{});
            ExpectViewsShowTheSet();
            EXPECT_EQ(EditedCode(), edited);
            EXPECT_EQ(ShownIndicators(), indicators);
            EXPECT_EQ(LcdText, TestDisplay());
            EXPECT_TRUE(form1->MemList->Checked(2));
        }
}

TEST_F(DotruneuTest, FillOrClearOfAGlyphThatIsSoAlreadyStillRefreshesEveryView)
{
    const struct {
        const char* name;
        TButton* TForm1::*button;
        TRows rows;
    } cases[] = {
        {"Full", &TForm1::Full, {0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F}},
        {"Empty", &TForm1::Empty, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    StartWithPatterns();
    SelectCode(65);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FontChars[65] = Glyph(c.rows);
        // The glyph is already full or blank on the screen before the click. Comparing pictures
        // could then not show whether the button repaints, which is why the marks are set
        // afterwards.
        Run([this] { form1->ShowRefresh(); });
        MarkEveryView();
        ClickOn(form1.get()->*c.button);
        for (const auto& [name, cell] : AllCells())
            EXPECT_TRUE(Repainted(*cell)) << name;
        for (int code = 0; code < UserCharCount; ++code)
            EXPECT_TRUE(LineRewritten(code));
        ExpectViewsShowTheSet();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Glyph commands

TEST_F(DotruneuTest, GoRunsTheSelectedCommandAndRefreshesEveryView)
{
    // The glyph is taken by value, so the caller's set changes only where the result is assigned.
    const auto inverse = [](TCharPixels glyph) {
        for (auto& column : glyph)
            for (auto& pixel : column)
                pixel = pixel ? 0 : 1;
        return glyph;
    };
    // Each effect describes the command on a fresh pattern set. Delete includes both ends, so 5 to
    // 7 clears three glyphs and 65 to 65 just one. From 65 down to 3 the range is empty and
    // nothing is cleared.
    const struct {
        const char* name;
        int command;  // -1: none selected
        int edited, second;
        std::function<void(TFontChars&)> effect;
    } cases[] = {
        {"Copy to a user-definable code", 0, 65, 3, [](TFontChars& s) { s[3] = s[65]; }},
        {"Copy to a code the display shows", 0, 2, 255, [](TFontChars& s) { s[255] = s[2]; }},
        {"Copy to itself", 0, 65, 65, [](TFontChars&) {}},
        {"Inverse", 1, 2, 3, [&](TFontChars& s) { s[2] = inverse(s[2]); }},
        {"Delete 0 to 255", 2, 0, 255, [](TFontChars& s) { s.fill(TCharPixels{}); }},
        {"Delete 5 to 7", 2, 5, 7, [](TFontChars& s) { s[5] = s[6] = s[7] = TCharPixels{}; }},
        {"Delete one", 2, 65, 65, [](TFontChars& s) { s[65] = TCharPixels{}; }},
        {"Delete down to a lower code", 2, 65, 3, [](TFontChars&) {}},
        {"Change with", 3, 2, 65, [](TFontChars& s) { std::swap(s[2], s[65]); }},
        {"Change with itself", 3, 65, 65, [](TFontChars&) {}},
        {"no command", -1, 65, 3, [](TFontChars&) {}},
    };
    StartWithPatterns();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FontChars = PatternSet();
        SelectCode(c.edited);
        form1->EditTarget->SetValue(c.second);
        // The keyboard can reach only real items, so the state without a selection is set
        // directly.
        if (c.command >= 0)
            ChooseCommand(c.command);
        else
            form1->CommandBox->SetItemIndex(-1);
        ASSERT_EQ(form1->CommandBox->ItemIndex(), c.command);
        MarkEveryView();
        const Indicators indicators = ShownIndicators();

        ClickOn(form1->Go);

        TFontChars expected = PatternSet();
        c.effect(expected);
        EXPECT_EQ(Differences(FontChars, expected), std::vector<int>{});
        // This also holds for the rows whose effect is empty, such as copying a code to itself or
        // having no command: Go refreshes the views whether or not a glyph has changed.
        for (const auto& [name, cell] : AllCells())
            EXPECT_TRUE(Repainted(*cell)) << name;
        ExpectViewsShowTheSet();
        EXPECT_EQ(EditedCode(), c.edited);
        EXPECT_EQ(form1->EditTarget->Value(), c.second);
        EXPECT_EQ(ShownIndicators(), indicators);
    }
}

TEST_F(DotruneuTest, InverseAndChangeWithTwiceGiveTheGlyphsBack)
{
    const struct {
        const char* name;
        int command;
    } cases[] = {{"Inverse", 1}, {"Change with", 3}};
    StartWithPatterns();
    // Inverse works on code 6 alone and Change with on 6 and 70. Since the second click restores
    // the set, both rounds start from the same patterns.
    SelectCode(6);
    form1->EditTarget->SetValue(70);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChooseCommand(c.command);
        ClickOn(form1->Go);
        // Makes sure that the first click did something. Without this, a command that never ran
        // would also end with the original glyphs and pass.
        ASSERT_NE(Differences(FontChars, PatternSet()), std::vector<int>{});
        ClickOn(form1->Go);
        EXPECT_EQ(Differences(FontChars, PatternSet()), std::vector<int>{});
        ExpectViewsShowTheSet();
    }
}

TEST_F(DotruneuTest, PickingInverseDisablesTheSecondCodeAndTheOthersEnableIt)
{
    Start();
    TypeSecondCode("123");
    const struct {
        const char* name;
        std::function<void()> pick;
        int index;
        bool enabled;
    } picks[] = {
        {"Inverse by the list", [this] { PickCommand(1); }, 1, false},
        {"Delete from-to by Down", [this] { Key(Qt::Key_Down); }, 2, true},
        {"Inverse by Up", [this] { Key(Qt::Key_Up); }, 1, false},
        {"Change with by the list", [this] { PickCommand(3); }, 3, true},
        {"Inverse again", [this] { PickCommand(1); }, 1, false},
        {"Copy to by the list", [this] { PickCommand(0); }, 0, true},
    };
    // The picks are steps of one walk through the items: 1, 2, 1, 3, 1, 0. Down and Up count from
    // the item before, so their rows cannot be moved. The typed 123 must survive every step, which
    // shows that disabling the field does not reset its value.
    for (const auto& p : picks) {
        SCOPED_TRACE(p.name);
        form1->CommandBox->SetFocus();
        p.pick();
        EXPECT_EQ(form1->CommandBox->ItemIndex(), p.index);
        EXPECT_EQ(form1->EditTarget->Enabled(), p.enabled);
        EXPECT_EQ(form1->EditTarget->Value(), 123);
    }
}

TEST_F(DotruneuTest, ATypedSecondCodeBeyond255IsTakenAs255WhenGoIsClicked)
{
    StartWithPatterns();
    // With code 0 selected, Delete from-to runs from 0 up to the second code. Only a limit of
    // exactly 255 clears the whole set, so the blank set shows that the value was already
    // corrected when the command used it and not just in the field afterwards.
    SelectCode(0);
    PickCommand(2);
    TypeSecondCode("300");
    ClickOn(form1->Go);
    EXPECT_EQ(form1->EditTarget->Value(), 255);
    EXPECT_EQ(Differences(FontChars, TFontChars{}), std::vector<int>{});
    ExpectViewsShowTheSet();
}

// ---------------------------------------------------------------------------------------------------------
// Copy

TEST_F(DotruneuTest, CopyPutsTheTickedCodesThroughTheMaskOnTheClipboard)
{
    // In the masks here #i gives the code, #x0 row 0 in hex and #d7 row 7 in decimal. For code 2,
    // row 7 is (10 + 21) % 32 = 31, hence "2:02,00,31". Each ticked code ends with a line break,
    // so an empty mask still gives one empty line per tick, and without ticks the text is empty.
    const struct {
        const char* name;
        const char* mask;
        std::vector<int> ticked;
        const char* text;
    } cases[] = {
        // Pattern glyphs: row 0 is the code mod 32, row 1 the code div 32, row 7 (code * 5 + 21) mod 32.
        {"ticks", "#i:#x0,#x1,#d7", {0, 2, 7}, "0:00,00,21\r\n2:02,00,31\r\n7:07,00,24\r\n"},
        {"empty mask", "", {1, 4}, "\r\n\r\n"},
        {"no ticks", "#i:#x0", {}, ""},
    };
    StartWithPatterns();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The clipboard takes ownership of the object in setMimeData, so it is not deleted here.
        // The HTML version is added because replacing only the plain text would leave it behind,
        // and a program that prefers HTML would then paste the old content.
        auto* held = new QMimeData;
        held->setText(QStringLiteral("held before"));
        held->setHtml(QStringLiteral("<b>held before</b>"));
        QGuiApplication::clipboard()->setMimeData(held);
        ClipMask = c.mask;
        // Ticks are set and removed for every line, since the cases share one window and the
        // previous one's ticks are still there.
        for (int code = 0; code < UserCharCount; ++code)
            form1->MemList->SetChecked(code, std::find(c.ticked.begin(), c.ticked.end(), code) != c.ticked.end());

        ClickOn(form1->ClipboardCopy);

        const QMimeData* now = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(now, nullptr);
        EXPECT_EQ(now->text(), QString::fromLatin1(c.text));
        EXPECT_FALSE(now->hasHtml()) << "everything the clipboard held is replaced";
        for (int code = 0; code < UserCharCount; ++code)
            EXPECT_EQ(form1->MemList->Checked(code),
                      std::find(c.ticked.begin(), c.ticked.end(), code) != c.ticked.end());
    }
}

// ---------------------------------------------------------------------------------------------------------
// Boxes and closing

TEST_F(DotruneuTest, InfoShowsNameAndVersionAndChangesNothing)
{
    StartWithPatterns();
    ClickOn(form1->Info);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Caption, "Information");
    EXPECT_EQ(dialogs.Messages[0].Text, "Dotrune v1.00");
    EXPECT_EQ(dialogs.Messages[0].Icon, TMsgIcon::None);
    // The box must not touch the program's state: the set is still the patterns, and code 16 is
    // still the one being edited.
    EXPECT_EQ(Differences(FontChars, PatternSet()), std::vector<int>{});
    EXPECT_EQ(EditedCode(), 16);
    ExpectViewsShowTheSet();
}

TEST_F(DotruneuTest, AFailureInAHandlerIsShownInTheErrorBoxAndTheProgramGoesOn)
{
    // The cases show the rule for the closing mark: "Broken" gets a full stop, while texts that
    // end in "!" or "." already are shown as they are.
    const struct {
        const char* raised;
        const char* shown;
    } cases[] = {{"Broken", "Broken."}, {"Stopped!", "Stopped!"}, {"Ends with a dot.", "Ends with a dot."}};
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raised);
        dialogs.Messages.clear();
        // The handler refers to c, which exists only for this round of the loop, so Info must not
        // be clicked once the loop is over. The test continues with Full for that reason as well
        // as to show that other handlers still work.
        form1->Info->OnClick = [&](TObject*) { throw std::runtime_error(c.raised); };
        ClickOn(form1->Info);
        ASSERT_EQ(dialogs.Messages.size(), 1u);
        EXPECT_EQ(dialogs.Messages[0].Caption, "Dotrune");
        EXPECT_EQ(dialogs.Messages[0].Text, c.shown);
        EXPECT_EQ(dialogs.Messages[0].Icon, TMsgIcon::Stop);
    }
    ClickOn(form1->Full);
    EXPECT_EQ(Hex(FontChars[16]), "1F,1F,1F,1F,1F,1F,1F,1F");
    EXPECT_EQ(Hex(ScreenGlyph(ChBCell)), "1F,1F,1F,1F,1F,1F,1F,1F");
}

TEST_F(DotruneuTest, ACharacterSetThatCannotBeReadIsReportedAndTheWindowStillOpens)
{
    // Reading a process's memory file from its start fails with an I/O error.
    WriteFile("dotrune.ini", "FontFile=/proc/self/mem\r\n");
    // Create is used without Start because the box is expected while the window is being created,
    // before it is shown. The number in its text is 5, the value of EIO on Linux, and the /proc
    // path ties the test to that system too.
    Create();
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Caption, "Dotrune");
    EXPECT_EQ(dialogs.Messages[0].Text, "I/O error 5.");
    EXPECT_EQ(dialogs.Messages[0].Icon, TMsgIcon::Stop);
    form1->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form1->Widget()));
    ClickOn(form1->Full);
    EXPECT_EQ(Hex(ScreenGlyph(ChBCell)), "1F,1F,1F,1F,1F,1F,1F,1F");
}

TEST_F(DotruneuTest, ClosingWithoutACharacterSetFileWritesTheSettingsOnly)
{
    Start();
    form1->Close();
    EXPECT_FALSE(form1->Visible());
    EXPECT_TRUE(dialogs.Messages.empty());
    // The whole directory is compared, so any additional file, such as a character set saved under
    // a default name, would make the test fail.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"dotrune.ini"});
    const std::string settings = ReadFile(SettingsPath());
    EXPECT_NE(settings.find("EditChar=16\r\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find("FontFile=\r\n"), std::string::npos) << settings;
}

TEST_F(DotruneuTest, ClosingWritesTheCharacterSetBackUnedited)
{
    // The file differs on purpose from what the program writes: hex digits in lower case, one
    // glyph only and a key it does not know. After closing, each of the three shows that the file
    // is written anew from the set in memory and not left as it was.
    WriteFile("set.lcd", "[LCD Font File]\r\nFont65=0e,11,11,1f,11,11,11,00\r\nother=1\r\n");
    WriteFile("dotrune.ini", "FontFile=" + Path("set.lcd") + "\r\n");
    Start();
    form1->Close();
    EXPECT_TRUE(dialogs.Messages.empty());
    const std::string written = ReadFile(Path("set.lcd"));
    // rfind with position 0 can match only at the very beginning, so this checks how the file
    // starts. Font0 was not in the file that was read and appears as a blank glyph.
    EXPECT_EQ(written.rfind("[LCD Font File]\r\nFont0=00,00,00,00,00,00,00,00\r\n", 0), 0u);
    // The line break in front makes the match begin at the start of a line. The row values are
    // those read, now in upper case.
    EXPECT_NE(written.find("\r\nFont65=0E,11,11,1F,11,11,11,00\r\n"), std::string::npos);
    EXPECT_EQ(written.find("other"), std::string::npos);
}

} // namespace
