// Painting the edited glyph with the mouse on the edit grid: the eight modes, the stroke's life
// and what each step repaints.
#include "main_window_fixture.h"

#include "model/char_pixels.h"

#include <array>
#include <cstdio>
#include <ostream>
#include <string>

namespace {

using Rows = TRows;  // row values, top row first

constexpr int DefaultCode = 16;  // the edited code with no settings file

// Bit 4 (0x10) of a row value is column 0 and bit 0 is column 4, so 0x1F is a full row and pixel
// [2, 3] alone is 0x04 in the fourth value.
constexpr Rows ClearRows = {0, 0, 0, 0, 0, 0, 0, 0};
constexpr Rows FullRows = {0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F};

// "00,0E,..." for readable failures.
std::string RowsText(const TCharPixels& glyph)
{
    std::string text;
    for (int row = 0; row < GlyphRows; ++row) {
        char value[4];
        std::snprintf(value, sizeof value, row ? ",%02X" : "%02X", RowValue(glyph, row));
        text += value;
    }
    return text;
}

// The middle of pixel (col, row) of the edit grid: cells of 12 x 14 with gaps of 2.
QPoint PixelAt(int col, int row)
{
    // Cells repeat every 14 across and 16 down, and 6 and 7 lead to a cell's middle, so pixel [2,
    // 3] gives (34, 55).
    return {14 * col + 6, 16 * row + 7};
}

class PaintingTest : public MainWindowTest {
protected:
    // The members hide the function of the same name outside the class, so without the leading ::
    // this one would call itself without end.
    static std::string RowsText(const TCharPixels& glyph) { return ::RowsText(glyph); }
    static std::string RowsText(const Rows& rows) { return ::RowsText(GlyphFromRows(rows)); }

    QWidget* Grid() const { return ChBCell.Grid->Widget(); }
    int Edited() const { return form1->EditCharScrollBar->Position(); }

    void Press(Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers keys = {})
    {
        window_input::Press(Grid(), button, at, keys);
    }
    void Release(Qt::MouseButton button, QPoint at) { window_input::Release(Grid(), button, at); }
    // A move through the window with these keys held (the buttons held are the ones pressed so far).
    void Move(QPoint at, Qt::KeyboardModifiers keys = {})
    {
        // The point may lie outside the grid, as (-20, 50) does. The event goes to the window,
        // which leaves Qt to find the widget that receives it, as with a real mouse.
        QTest::mouseEvent(QTest::MouseMove, Grid()->window()->windowHandle(), Qt::NoButton, keys,
                          window_input::ToWindow(Grid(), at));
    }

    // The edited glyph agrees everywhere it is kept, and the edit grid and the preview show it.
    void ExpectEditedGlyph(const Rows& rows)
    {
        // Five places are compared: the set entry of the edited code, the stored pixels of the
        // edit grid and the preview, and what the screen shows for both. Data updated without a
        // repaint fails on the last two.
        const TCharPixels expected = GlyphFromRows(rows);
        EXPECT_EQ(RowsText(FontChars[static_cast<std::size_t>(Edited())]), RowsText(expected));
        EXPECT_EQ(ChBCell.Pixels, expected);
        EXPECT_EQ(ChLCell.Pixels, expected);
        EXPECT_EQ(RowsText(ScreenGlyph(ChBCell)), RowsText(expected));
        EXPECT_EQ(RowsText(ScreenGlyph(ChLCell)), RowsText(expected));
    }
};

// ---------------------------------------------------------------------------------------------------------
// The modes

struct ModeCase {
    const char* name;
    Rows before;
    Qt::MouseButton button;
    Qt::KeyboardModifiers keys;
    int col, row;
    // The expected PaintMode. In the cases it adds up from 1 for the right button, 2 for Alt and 4
    // for Ctrl, so Ctrl with the right button gives 5.
    int mode;
    Rows after;
};

// GoogleTest finds this overload by the argument's type and prints the name in failures instead of
// the struct's bytes.
void PrintTo(const ModeCase& c, std::ostream* os)
{
    *os << c.name;
}

class PaintModeTest : public PaintingTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(PaintModeTest, PressSetsTheModeAndPaintsAtOnce)
{
    const ModeCase& c = GetParam();
    FillSetWithPatterns();
    // Stored before the copy and before Start(), so the window opens on this glyph and the copy
    // can check the other 255 codes afterwards.
    FontChars[DefaultCode] = GlyphFromRows(c.before);
    const TFontChars before = FontChars;
    Start();

    Press(c.button, PixelAt(c.col, c.row), c.keys);
    // Checked while the button is still down, because after the release PaintMode is back at -1
    // and nothing would tell whether the press itself had painted.
    EXPECT_EQ(PaintMode, c.mode);
    ExpectEditedGlyph(c.after);
    Release(c.button, PixelAt(c.col, c.row));
    EXPECT_EQ(PaintMode, -1);

    EXPECT_EQ(Edited(), DefaultCode);
    for (int code = 0; code < 256; ++code)
        if (code != DefaultCode) {
            ASSERT_EQ(FontChars[static_cast<std::size_t>(code)], before[static_cast<std::size_t>(code)]) << code;
        }
}

// Column 2 is 0x10 >> 2 = 0x04, so clearing it leaves 0x1F - 0x04 = 0x1B. Ctrl with Alt at [0, 7]
// fills row 7 to 0x1F and sets column 0, 0x10, in the other seven rows.
INSTANTIATE_TEST_SUITE_P(
    Modes, PaintModeTest,
    testing::Values(
        ModeCase{"LeftSetsThePixel", ClearRows, Qt::LeftButton, {}, 2, 3, 0, {0, 0, 0, 0x04, 0, 0, 0, 0}},
        ModeCase{"RightClearsThePixel", FullRows, Qt::RightButton, {}, 2, 3, 1,
                 {0x1F, 0x1F, 0x1F, 0x1B, 0x1F, 0x1F, 0x1F, 0x1F}},
        ModeCase{"ShiftPlaysNoPart", ClearRows, Qt::LeftButton, Qt::ShiftModifier, 2, 3, 0,
                 {0, 0, 0, 0x04, 0, 0, 0, 0}},
        ModeCase{"AltLeftSetsColumn4", ClearRows, Qt::LeftButton, Qt::AltModifier, 4, 6, 2,
                 {1, 1, 1, 1, 1, 1, 1, 1}},
        ModeCase{"AltRightClearsColumn0", FullRows, Qt::RightButton, Qt::AltModifier, 0, 2, 3,
                 {0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F, 0x0F}},
        ModeCase{"CtrlLeftSetsTheRow", ClearRows, Qt::LeftButton, Qt::ControlModifier, 1, 6, 4,
                 {0, 0, 0, 0, 0, 0, 0x1F, 0}},
        ModeCase{"CtrlRightClearsRow0", FullRows, Qt::RightButton, Qt::ControlModifier, 3, 0, 5,
                 {0, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F}},
        ModeCase{"CtrlAltLeftSetsRow7AndColumn0", ClearRows, Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, 0,
                 7, 6, {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
        ModeCase{"CtrlAltRightClearsRow0AndColumn4", FullRows, Qt::RightButton,
                 Qt::ControlModifier | Qt::AltModifier, 4, 0, 7, {0, 0x1E, 0x1E, 0x1E, 0x1E, 0x1E, 0x1E, 0x1E}}),
    [](const testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------------
// Points and cells

struct PointCase {
    const char* name;
    QPoint at;
    int col, row;  // -1: no cell
};

void PrintTo(const PointCase& c, std::ostream* os)
{
    *os << c.name;
}

class PaintPressPointTest : public PaintingTest, public testing::WithParamInterface<PointCase> {};
class PaintDragPointTest : public PaintingTest, public testing::WithParamInterface<PointCase> {};

std::string PointName(const testing::TestParamInfo<PointCase>& info)
{
    return info.param.name;
}

// A column takes in the gap right of it, a row the gap below it.
TEST_P(PaintPressPointTest, PressPaintsThePixelUnderThePoint)
{
    const PointCase& c = GetParam();
    Start();
    Press(Qt::LeftButton, c.at);
    Release(Qt::LeftButton, c.at);

    TCharPixels expected{};
    // Indexed by column, then row. Nothing here guards against -1, so each point of this suite has
    // to lie in a cell.
    expected[static_cast<std::size_t>(c.col)][static_cast<std::size_t>(c.row)] = 1;
    EXPECT_EQ(RowsText(FontChars[DefaultCode]), RowsText(expected));
    EXPECT_EQ(RowsText(ScreenGlyph(ChBCell)), RowsText(expected));
}

// The pixel follows from dividing by the steps of 14 and 16: x 13 gives column 0 and x 14 column
// 1. The grid measures 68 by 126, five cells of 12 with four gaps and eight cells of 14 with
// seven, so (67, 125) is its last point.
INSTANTIATE_TEST_SUITE_P(Points, PaintPressPointTest,
                         testing::Values(PointCase{"X12InColumn0", {12, 40}, 0, 2},
                                         PointCase{"X13InColumn0", {13, 40}, 0, 2},
                                         PointCase{"X14InColumn1", {14, 40}, 1, 2},
                                         PointCase{"Y15InRow0", {30, 15}, 2, 0},
                                         PointCase{"Y16InRow1", {30, 16}, 2, 1},
                                         PointCase{"TopLeftCorner", {0, 0}, 0, 0},
                                         PointCase{"BottomRightCorner", {67, 125}, 4, 7}),
                         PointName);

// With the button held the grid gets the moves beyond its edges too: the gap after column 4 and
// row 7 still belongs to them, and anything further lies in no cell.
TEST_P(PaintDragPointTest, DragPaintsThePixelUnderThePoint)
{
    const PointCase& c = GetParam();
    Start();
    Press(Qt::LeftButton, PixelAt(2, 3));
    Move(c.at);

    TCharPixels expected{};
    expected[2][3] = 1;
    if (c.col >= 0)
        expected[static_cast<std::size_t>(c.col)][static_cast<std::size_t>(c.row)] = 1;
    EXPECT_EQ(RowsText(FontChars[DefaultCode]), RowsText(expected));
    EXPECT_EQ(RowsText(ScreenGlyph(ChBCell)), RowsText(expected));
    Release(Qt::LeftButton, c.at);
}

// x 69 still divides to column 4 and y 127 to row 7, while 70 / 14 = 5 and 128 / 16 = 8 lie past
// the last column and row. The points at -1 test the sign, since -1 / 14 is 0 in C++ and would
// pass for column 0.
INSTANTIATE_TEST_SUITE_P(Points, PaintDragPointTest,
                         testing::Values(PointCase{"X13InColumn0", {13, 40}, 0, 2},
                                         PointCase{"X14InColumn1", {14, 40}, 1, 2},
                                         PointCase{"X69RightOfTheGridInColumn4", {69, 40}, 4, 2},
                                         PointCase{"Y127BelowTheGridInRow7", {30, 127}, 2, 7},
                                         PointCase{"X70InNoCell", {70, 40}, -1, -1},
                                         PointCase{"Y128InNoCell", {30, 128}, -1, -1},
                                         PointCase{"LeftOfTheGrid", {-1, 40}, -1, -1},
                                         PointCase{"AboveTheGrid", {30, -1}, -1, -1}),
                         PointName);

// ---------------------------------------------------------------------------------------------------------
// The stroke

TEST_F(PaintingTest, KeysPressedOrReleasedDuringAStrokeKeepItsMode)
{
    // The drag shows which mode is in force. After a press with Ctrl it fills row 3 to 0x1F
    // although Ctrl is up, and after a press with Alt it adds column 2 to column 0, 0x10 + 0x04 =
    // 0x14 in each row.
    const struct {
        const char* name;
        Qt::KeyboardModifiers atPress, duringDrag;
        Rows after;  // painted at [0, 0], then at [2, 3]
    } cases[] = {
        {"Ctrl and Alt pressed", {}, Qt::ControlModifier | Qt::AltModifier, {0x10, 0, 0, 0x04, 0, 0, 0, 0}},
        {"Ctrl released", Qt::ControlModifier, {}, {0x1F, 0, 0, 0x1F, 0, 0, 0, 0}},
        {"Alt released", Qt::AltModifier, {}, {0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14}},
        {"Alt released, Ctrl pressed", Qt::AltModifier, Qt::ControlModifier,
         {0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14, 0x14}},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one run of the window, so each first clears the glyph left by the one
        // before. The set is written directly, so ShowRefresh() is needed to bring the grids into
        // line before the press.
        FontChars[DefaultCode] = {};
        form1->ShowRefresh();
        Press(Qt::LeftButton, PixelAt(0, 0), c.atPress);
        const int mode = PaintMode;
        Move(PixelAt(2, 3), c.duringDrag);
        EXPECT_EQ(PaintMode, mode);
        ExpectEditedGlyph(c.after);
        Release(Qt::LeftButton, PixelAt(2, 3));
    }
}

// Releasing either button ends painting; moves with the other still held paint nothing.
TEST_F(PaintingTest, RightPressDuringALeftStrokeTurnsItIntoClearing)
{
    const Qt::MouseButton firstReleased[] = {Qt::LeftButton, Qt::RightButton};
    // Rows 4 to 7 start full so that clearing shows there, and rows 0 to 3 start clear so that
    // setting shows.
    constexpr Rows Lower = {0, 0, 0, 0, 0x1F, 0x1F, 0x1F, 0x1F};
    Start();
    for (const Qt::MouseButton released : firstReleased) {
        SCOPED_TRACE(released == Qt::LeftButton ? "left released first" : "right released first");
        FontChars[DefaultCode] = GlyphFromRows(Lower);
        form1->ShowRefresh();
        // The left stroke sets [0, 0] and [1, 0], giving row 0 the value 0x10 + 0x08 = 0x18. The
        // right press with Ctrl takes over in mode 5 and clears row 5, and the move clears row 6
        // although Ctrl is no longer held. Rows 4 and 7 stay full.
        Press(Qt::LeftButton, PixelAt(0, 0));
        Move(PixelAt(1, 0));
        Press(Qt::RightButton, PixelAt(2, 5), Qt::ControlModifier);
        EXPECT_EQ(PaintMode, 5);
        Move(PixelAt(2, 6));
        ExpectEditedGlyph({0x18, 0, 0, 0, 0x1F, 0, 0, 0x1F});

        Release(released, PixelAt(2, 6));
        EXPECT_EQ(PaintMode, -1);
        // These points would show a stroke that was still alive: in mode 5 the first would clear
        // row 7 and the second the 0x18 of row 0.
        Move(PixelAt(3, 7));
        Move(PixelAt(4, 0));
        const Qt::MouseButton other = released == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton;
        Release(other, PixelAt(4, 0));
        ExpectEditedGlyph({0x18, 0, 0, 0, 0x1F, 0, 0, 0x1F});
    }
}

TEST_F(PaintingTest, MiddlePressWithoutAStrokePaintsAndStartsNothing)
{
    Start();
    // A repaint wipes the marks. All 40 of them, 5 columns by 8 rows, still being there at the end
    // shows that the grid was not redrawn, which an unchanged glyph alone could not tell.
    Mark(ChBCell);
    Press(Qt::MiddleButton, PixelAt(2, 2), Qt::AltModifier);
    EXPECT_EQ(PaintMode, -1);
    Move(PixelAt(3, 3));
    Release(Qt::MiddleButton, PixelAt(3, 3));
    EXPECT_EQ(FontChars[DefaultCode], TCharPixels{});
    EXPECT_EQ(MarkedPixels(ChBCell), 40);
}

TEST_F(PaintingTest, MiddlePressDuringAStrokePaintsOnceInItsModeAndItsReleaseEndsIt)
{
    Start();
    Press(Qt::LeftButton, PixelAt(0, 0), Qt::AltModifier);
    // The press paints in the stroke's mode 2 and sets column 3 (0x02) next to column 0 (0x10),
    // which makes 0x12 in each row. A filled row 5 would mean that Ctrl had counted.
    Press(Qt::MiddleButton, PixelAt(3, 5), Qt::ControlModifier);
    EXPECT_EQ(PaintMode, 2);
    ExpectEditedGlyph({0x12, 0x12, 0x12, 0x12, 0x12, 0x12, 0x12, 0x12});

    Release(Qt::MiddleButton, PixelAt(3, 5));
    EXPECT_EQ(PaintMode, -1);
    // The left button is still down. Were the stroke alive, this move would add column 4 and turn
    // 0x12 into 0x13.
    Move(PixelAt(4, 4));
    Release(Qt::LeftButton, PixelAt(4, 4));
    ExpectEditedGlyph({0x12, 0x12, 0x12, 0x12, 0x12, 0x12, 0x12, 0x12});
}

TEST_F(PaintingTest, AStrokeReleasedOutsideTheGridHasEnded)
{
    const struct {
        Qt::MouseButton button;
        Rows before, after;
    } cases[] = {
        {Qt::LeftButton, ClearRows, {0x10, 0, 0, 0, 0, 0, 0, 0}},
        {Qt::RightButton, FullRows, {0x0F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F}},
    };
    const QPoint outside(110, 60);  // right of the grid, over the preview's panel
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button == Qt::LeftButton ? "left" : "right");
        FontChars[DefaultCode] = GlyphFromRows(c.before);
        form1->ShowRefresh();
        Press(c.button, PixelAt(0, 0));
        Move(outside);
        // The release comes at a point off the grid and must still put PaintMode back to -1. The
        // moves after it cross [2, 2] and [3, 3], which would change if the stroke went on.
        Release(c.button, outside);
        EXPECT_EQ(PaintMode, -1);
        Move(PixelAt(2, 2));
        Move(PixelAt(3, 3));
        ExpectEditedGlyph(c.after);
    }
}

TEST_F(PaintingTest, DragBackOverTheGridPaintsAgain)
{
    Start();
    Press(Qt::LeftButton, PixelAt(0, 0));
    // The first point is below the grid, as 140 / 16 = 8 is past row 7, and the second is left of
    // it. Neither paints nor ends the stroke, so the later move to [4, 7] still sets its pixel.
    // The pixels between stay clear, since a move paints at its own point and draws no line.
    Move({30, 140});
    Move({-20, 50});
    ExpectEditedGlyph({0x10, 0, 0, 0, 0, 0, 0, 0});
    Move(PixelAt(4, 7));
    Release(Qt::LeftButton, PixelAt(4, 7));
    ExpectEditedGlyph({0x10, 0, 0, 0, 0, 0, 0, 0x01});
}

// ---------------------------------------------------------------------------------------------------------
// What each step repaints

struct RepaintCase {
    const char* name;
    Rows before;
    bool drag;  // a move reaches the point, after a press over [0, 0]; else a press there
    Qt::MouseButton button;
    Qt::KeyboardModifiers keys;
    int col, row;
    // In the single-pixel cases this is true when the pixel changes. In the row and column cases
    // it is true even when the glyph stays as it was.
    bool refresh;  // the edit grid, the preview and the whole display are repainted
    Rows after;
};

struct EditedCase {
    int code;
    bool ticked;
};

void PrintTo(const RepaintCase& c, std::ostream* os)
{
    *os << c.name;
}

void PrintTo(const EditedCase& c, std::ostream* os)
{
    *os << "code " << c.code << (c.ticked ? ", ticked" : "");
}

// Codes 5 and 66 are shown on the display besides the edited code, which stands at [2, 0] and [15, 1].
class PaintRepaintTest : public PaintingTest,
                         public testing::WithParamInterface<std::tuple<RepaintCase, EditedCase>> {
protected:
    static constexpr int OtherUserCode = 5;
    static constexpr int OtherCode = 66;

    static bool ShowsEdited(int col, int row) { return (col == 2 && row == 0) || (col == 15 && row == 1); }

    // The set, the display text and the settings file come before Start(), so the window opens on
    // them with the wanted code selected. The ticks come after it because they are set in the
    // window's own list, which has no item for code 65.
    void SetUp() override
    {
        const auto& [step, edited] = GetParam();
        FillSetWithPatterns();
        for (auto& column : LcdText)
            column.fill(OtherCode);
        LcdText[7][1] = OtherUserCode;
        LcdText[2][0] = static_cast<std::uint8_t>(edited.code);
        LcdText[15][1] = static_cast<std::uint8_t>(edited.code);
        WriteFile("dotrune.ini", "EditChar=" + std::to_string(edited.code) + "\r\n");
        Start();
        ASSERT_EQ(Edited(), edited.code);
        FontChars[static_cast<std::size_t>(edited.code)] = GlyphFromRows(step.before);
        form1->ShowRefresh();
        if (edited.code < UserCharCount)
            form1->MemList->SetChecked(edited.code, edited.ticked);
        form1->MemList->SetChecked(OtherUserCode, true);
    }
};

TEST_P(PaintRepaintTest, StepRepaintsWhatShowsTheEditedGlyph)
{
    const auto& [step, edited] = GetParam();
    const auto code = static_cast<std::size_t>(edited.code);
    // In a drag case this press comes before the marks, so its own repainting is covered by them
    // and the move alone is measured.
    if (step.drag)
        Press(step.button, PixelAt(0, 0), step.keys);
    MarkAll();
    const TFontChars setBefore = FontChars;
    const TLcdText textBefore = LcdText;
    if (step.drag)
        Move(PixelAt(step.col, step.row));
    else
        Press(step.button, PixelAt(step.col, step.row), step.keys);

    EXPECT_EQ(RowsText(FontChars[code]), RowsText(step.after));
    const int editorMarks = step.refresh ? 0 : 40;
    EXPECT_EQ(MarkedPixels(ChBCell), editorMarks);
    EXPECT_EQ(MarkedPixels(ChLCell), editorMarks);
    if (step.refresh) {
        EXPECT_EQ(RowsText(ScreenGlyph(ChBCell)), RowsText(step.after));
        EXPECT_EQ(RowsText(ScreenGlyph(ChLCell)), RowsText(step.after));
    }
    for (int row = 0; row < LcdRows; ++row)
        for (int col = 0; col < LcdColumns; ++col) {
            SCOPED_TRACE(testing::Message() << "display cell [" << col << ", " << row << "]");
            const TCharCell& cell = LcdCells[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
            // Cells that hold the edited code are repainted by each step, even by one that changes
            // nothing. The other cells follow with a full refresh and must then show the glyphs of
            // their own codes.
            if (ShowsEdited(col, row) || step.refresh) {
                EXPECT_EQ(MarkedPixels(cell), 0);
                EXPECT_EQ(RowsText(ScreenGlyph(cell)),
                          RowsText(FontChars[LcdText[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)]]));
            } else {
                EXPECT_EQ(MarkedPixels(cell), 40);
            }
        }
    for (int k = 0; k < UserCharCount; ++k) {
        SCOPED_TRACE(testing::Message() << "user-definable code " << k);
        const TCharCell& cell = MemCells[static_cast<std::size_t>(k)];
        // The edited code's cell and item are renewed with or without a refresh, and the tick
        // stays as it was. For code 65 no k matches, so all user-definable cells must keep their
        // marks.
        if (k == edited.code) {
            EXPECT_EQ(MarkedPixels(cell), 0);
            EXPECT_EQ(RowsText(ScreenGlyph(cell)), RowsText(step.after));
            EXPECT_EQ(cell.Pixels, GlyphFromRows(step.after));
            // For code 3 after PixelSet the item reads 3 : 00,00,00,04,00,00,00,00.
            EXPECT_EQ(form1->MemList->Item(k), std::to_string(k) + " : " + RowsText(step.after));
            EXPECT_EQ(form1->MemList->Checked(k), edited.ticked);
        } else {
            EXPECT_EQ(MarkedPixels(cell), 40);
            EXPECT_EQ(form1->MemList->Item(k), "marker " + std::to_string(k));
            EXPECT_EQ(form1->MemList->Checked(k), k == OtherUserCode);
        }
    }
    EXPECT_EQ(Edited(), edited.code);
    EXPECT_EQ(LcdText, textBefore);
    for (std::size_t k = 0; k < 256; ++k)
        if (k != code) {
            ASSERT_EQ(FontChars[k], setBefore[k]) << k;
        }
    Release(step.button, PixelAt(step.col, step.row));
}

constexpr Rows Pixel23 = {0, 0, 0, 0x04, 0, 0, 0, 0};

// Nine steps run with each of three edited codes, 27 tests in all. Codes 3 and 0 are
// user-definable, one ticked and one not, and 65 is not. The already set or clear rows and columns
// expect a refresh, while single pixels that do not change expect none.
INSTANTIATE_TEST_SUITE_P(
    Steps, PaintRepaintTest,
    testing::Combine(
        testing::Values(
            RepaintCase{"PixelSet", ClearRows, false, Qt::LeftButton, {}, 2, 3, true, Pixel23},
            RepaintCase{"PixelCleared", FullRows, false, Qt::RightButton, {}, 2, 3, true,
                        {0x1F, 0x1F, 0x1F, 0x1B, 0x1F, 0x1F, 0x1F, 0x1F}},
            RepaintCase{"PressOnASetPixel", Pixel23, false, Qt::LeftButton, {}, 2, 3, false, Pixel23},
            RepaintCase{"PressOnAClearPixel", Pixel23, false, Qt::RightButton, {}, 1, 3, false, Pixel23},
            RepaintCase{"DragOverASetPixel", {0x10, 0, 0, 0x04, 0, 0, 0, 0}, true, Qt::LeftButton, {}, 2, 3, false,
                        {0x10, 0, 0, 0x04, 0, 0, 0, 0}},
            RepaintCase{"DragSettingAPixel", ClearRows, true, Qt::LeftButton, {}, 2, 3, true,
                        {0x10, 0, 0, 0x04, 0, 0, 0, 0}},
            RepaintCase{"ColumnAlreadySet", {1, 1, 1, 1, 1, 1, 1, 1}, false, Qt::LeftButton, Qt::AltModifier, 4, 3,
                        true, {1, 1, 1, 1, 1, 1, 1, 1}},
            RepaintCase{"RowAlreadyClear", Pixel23, false, Qt::RightButton, Qt::ControlModifier, 2, 6, true,
                        Pixel23},
            RepaintCase{"RowAndColumnAlreadySet", {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}, false,
                        Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier, 0, 7, true,
                        {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}}),
        testing::Values(EditedCase{3, true}, EditedCase{0, false}, EditedCase{65, false})),
    [](const testing::TestParamInfo<std::tuple<RepaintCase, EditedCase>>& info) {
        return std::string(std::get<0>(info.param).name) + "Code" + std::to_string(std::get<1>(info.param).code);
    });

TEST_F(PaintingTest, ARedrawByThePlatformGivesBackWhatPaintingShowed)
{
    // Code 3 is both edited and on the display, so the stroke appears in four places: the edit
    // grid, the preview, the user-definable cell and display cell [4, 1].
    LcdText[4][1] = 3;
    WriteFile("dotrune.ini", "EditChar=3\r\n");
    Start();
    Press(Qt::LeftButton, PixelAt(1, 2));
    Move(PixelAt(3, 6));
    Release(Qt::LeftButton, PixelAt(3, 6));
    for (const TCharCell* cell : {&ChBCell, &ChLCell, &MemCells[3], &LcdCells[4][1]}) {
        const QImage screen = ScreenPixels(cell->Grid->Widget());
        // grab() makes the widget paint itself anew. An equal image shows that the stroke left
        // nothing on the screen that a fresh paint would lose or change. The grab is brought to
        // one fixed pixel format before the comparison.
        EXPECT_EQ(cell->Grid->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32), screen);
    }
}

} // namespace
