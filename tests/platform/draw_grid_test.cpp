/*
 * Tests TDrawGrid's geometry, painting and mouse events on a grid of 5 columns by 8 rows. Painting
 * has two paths: a redraw by the platform asks OnDrawCell for the cells it covers, while painting
 * through the Canvas reaches the screen without asking. DrawGridTest counts the OnDrawCell calls
 * and uses distinct colours to tell which path produced a pixel. DrawGridMouseTest builds on it,
 * logging each mouse event in order and comparing the log with the expected one.
 */
#include "platform/draw_grid.h"

#include "form_fixture.h"

#include <QPixmap>

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using namespace window_input;

// Colours are 0xRRGGBB, so they compare directly with Qt pixels once the alpha byte is masked off.
constexpr TColor GapColor = 0xC0FFC0;
constexpr TColor RecordColor = 0x102030;   // what OnDrawCell paints
constexpr TColor HandlerColor = 0xA0B0C0;  // what a mouse handler paints

// Sizes are in pixels. The gap lies between neighbouring cells, so the distance from one cell to
// the next is the size plus the gap.
struct Geometry {
    int colWidth, rowHeight, gap;
};
constexpr Geometry SmallGrid = {6, 7, 1};
constexpr Geometry EditGrid = {12, 14, 2};

class DrawGridTest : public FormTest {
protected:
    TDrawGrid* MakeGrid(Geometry geometry)
    {
        auto* grid = new TDrawGrid(form.get());
        grid->SetColCount(5);
        grid->SetRowCount(8);
        grid->SetDefaultColWidth(geometry.colWidth);
        grid->SetDefaultRowHeight(geometry.rowHeight);
        grid->SetGridLineWidth(geometry.gap);
        grid->SetColor(GapColor);
        // There is no gap after the last column or row. SmallGrid comes to 34 by 63 pixels and
        // EditGrid to 68 by 126, sizes the edge cases below depend on.
        grid->SetBounds(20, 10, 5 * geometry.colWidth + 4 * geometry.gap, 8 * geometry.rowHeight + 7 * geometry.gap);
        return grid;
    }

    // OnDrawCell paints each cell it is asked for from a record, as the program's CharDrawCell does.
    void PaintCellsFromRecord(TDrawGrid* grid)
    {
        // Checks each call as well as painting: the rectangle handed over must equal CellRect for
        // that cell. The count per cell lets tests find cells drawn twice or not at all.
        grid->OnDrawCell = [this, grid](TObject* sender, int col, int row, TRect rect, TGridDrawState state) {
            EXPECT_EQ(sender, grid);
            EXPECT_EQ(state, 0u);
            EXPECT_EQ(rect, grid->CellRect(col, row));
            ++drawn[{col, row}];
            grid->Canvas().SetBrushColor(RecordColor);
            grid->Canvas().FillRect(rect);
        };
    }

    // Adds up all calls, repeats included, whereas drawn.size() gives the number of different
    // cells.
    int DrawnCount() const
    {
        int count = 0;
        for (const auto& [cell, times] : drawn)
            count += times;
        return count;
    }

    // Keyed by column, then row. The map's order is the order in which the partial redraw test
    // expects its cells.
    std::map<std::pair<int, int>, int> drawn;
};

TEST_F(DrawGridTest, CellRectFollowsCellSizeAndGap)
{
    // Left is col * (width + gap) and right is left + width, not included. For EditGrid cell (4,
    // 7): 4 * 14 = 56 to 68 across, 7 * 16 = 112 to 126 down. A cell outside the grid gives an
    // empty rectangle.
    const struct {
        Geometry geometry;
        int col, row;
        TRect expected;
    } cases[] = {
        {SmallGrid, 0, 0, {0, 0, 6, 7}},      {SmallGrid, 1, 0, {7, 0, 13, 7}},
        {SmallGrid, 4, 7, {28, 56, 34, 63}},  {EditGrid, 1, 1, {14, 16, 26, 30}},
        {EditGrid, 4, 7, {56, 112, 68, 126}}, {EditGrid, 5, 0, {}},
        {EditGrid, 0, 8, {}},                 {EditGrid, -1, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.geometry.colWidth << ": " << c.col << ", " << c.row);
        EXPECT_EQ(MakeGrid(c.geometry)->CellRect(c.col, c.row), c.expected);
    }
}

TEST_F(DrawGridTest, MouseToCellTakesTheGapAfterACellIntoIt)
{
    TDrawGrid* grid = MakeGrid(EditGrid);
    // EditGrid cells repeat every 14 pixels across and 16 down. Thus x = 13 is still column 0 and
    // 14 is column 1. The last cells get a gap too: x = 69 is column 4 although the grid is 68
    // wide, and 70 is outside. If either coordinate misses, both results are -1.
    const struct {
        int x, y, col, row;
    } cases[] = {
        {0, 0, 0, 0},    {11, 0, 0, 0},  {12, 0, 0, 0},    {13, 0, 0, 0},   {14, 0, 1, 0},   {69, 0, 4, 0},
        {70, 0, -1, -1}, {0, 15, 0, 0},  {0, 16, 0, 1},    {0, 127, 0, 7},  {0, 128, -1, -1}, {-1, 5, -1, -1},
        {5, -1, -1, -1}, {69, 127, 4, 7}, {70, 127, -1, -1}, {69, 128, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.x << ", " << c.y);
        // Starting from 99 shows that the call writes both results even when the point is outside.
        int col = 99, row = 99;
        grid->MouseToCell(c.x, c.y, col, row);
        EXPECT_EQ(col, c.col);
        EXPECT_EQ(row, c.row);
    }
}

TEST_F(DrawGridTest, PlatformRedrawAsksForEveryCellOnceAndShowsTheGapsInColor)
{
    TDrawGrid* grid = MakeGrid(SmallGrid);
    PaintCellsFromRecord(grid);
    ShowForm();
    // Showing the form may already have painted the grid, so the counts start afresh before the
    // grab.
    drawn.clear();

    const QImage picture = grid->Widget()->grab().toImage();
    ASSERT_EQ(drawn.size(), 40u);
    for (const auto& [cell, times] : drawn)
        EXPECT_EQ(times, 1) << cell.first << ", " << cell.second;
    EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFF, RecordColor);
    // The last pixel of the last cell, since the grid is 34 by 63.
    EXPECT_EQ(picture.pixel(33, 62) & 0xFFFFFF, RecordColor);
    EXPECT_EQ(picture.pixel(6, 0) & 0xFFFFFF, GapColor);   // gap right of column 0
    EXPECT_EQ(picture.pixel(0, 7) & 0xFFFFFF, GapColor);   // gap below row 0
}

TEST_F(DrawGridTest, PartialRedrawAsksOnlyForTheCellsItCovers)
{
    TDrawGrid* grid = MakeGrid(EditGrid);
    PaintCellsFromRecord(grid);
    ShowForm();

    const struct {
        // QRect takes a width and height, unlike TRect, which takes right and bottom edges. The
        // last area covers x 25 to 28 and y 29 to 32: the last pixel of cell (1, 1), the gap, and
        // the first pixel of the cells beyond, so four cells are touched.
        QRect area;
        std::vector<std::pair<int, int>> cells;
    } cases[] = {
        {QRect(14, 16, 12, 14), {{1, 1}}},
        {QRect(26, 16, 2, 14), {}},  // the gap only
        {QRect(25, 29, 4, 4), {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},  // (col, row) in order
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.area.x() << ", " << c.area.y());
        drawn.clear();
        // repaint() paints before it returns, so the counts can be read without running the event
        // loop.
        grid->Widget()->repaint(c.area);
        std::vector<std::pair<int, int>> cells;
        for (const auto& [cell, times] : drawn) {
            cells.push_back(cell);
            EXPECT_EQ(times, 1);
        }
        EXPECT_EQ(cells, c.cells);
    }
}

TEST_F(DrawGridTest, HandlerPaintingIsOnScreenWhenTheEventReturnsWithoutAskingOnDrawCell)
{
    TDrawGrid* grid = MakeGrid(EditGrid);
    PaintCellsFromRecord(grid);
    // Paints cell (1, 0), which starts at x = 14; the test watches its pixel (15, 1).
    grid->OnMouseDown = [grid](TObject*, TMouseButton, TShiftState, int, int) {
        grid->Canvas().SetBrushColor(HandlerColor);
        grid->Canvas().FillRect(grid->CellRect(1, 0));
    };
    ShowForm();
    ASSERT_EQ(ScreenPixel(grid->Widget(), 15, 1), RecordColor);
    drawn.clear();

    Press(grid->Widget(), Qt::LeftButton, {15, 1});
    // Read before any events are processed: the painting must be on screen by the time the press
    // returns.
    EXPECT_EQ(ScreenPixel(grid->Widget(), 15, 1), HandlerColor);
    EXPECT_EQ(ScreenPixel(grid->Widget(), 1, 1), RecordColor);
    EXPECT_EQ(ScreenPixel(grid->Widget(), 13, 1), GapColor);
    EXPECT_EQ(DrawnCount(), 0);
    Release(grid->Widget(), Qt::LeftButton, {15, 1});
    // Lets pending paints run. Had one of them asked OnDrawCell, the pixel would be back to
    // RecordColor.
    QCoreApplication::processEvents();
    EXPECT_EQ(ScreenPixel(grid->Widget(), 15, 1), HandlerColor) << "the screen keeps the handler's painting";

    // The platform's own redraw paints from the record again.
    grid->Widget()->repaint();
    EXPECT_EQ(DrawnCount(), 40);
    EXPECT_EQ(ScreenPixel(grid->Widget(), 15, 1), RecordColor);
}

TEST_F(DrawGridTest, PaintingOutsideAnyHandlerReachesTheScreenAtTheNextTurnOfTheLoop)
{
    TDrawGrid* grid = MakeGrid(SmallGrid);
    ShowForm();
    grid->Canvas().SetBrushColor(HandlerColor);
    grid->Canvas().FillRect(grid->CellRect(0, 0));
    // The canvas holds the new colour at once; the screen is checked only after the event loop has
    // turned.
    EXPECT_EQ(grid->Canvas().Pixel(0, 0), HandlerColor);
    QCoreApplication::processEvents();
    EXPECT_EQ(ScreenPixel(grid->Widget(), 0, 0), HandlerColor);
}

TEST_F(DrawGridTest, FillRectPaintsOnlyWithinTheRectangleAndTheGrid)
{
    TDrawGrid* grid = MakeGrid(SmallGrid);
    TCanvas& canvas = grid->Canvas();
    canvas.SetBrushColor(0x000000);
    // Blackens the whole grid first, so each later pixel shows whether a red fill touched it.
    canvas.FillRect({0, 0, 34, 63});
    canvas.SetBrushColor(0xFF0000);
    // Left and top belong to the rectangle, right and bottom do not. Clipped to the grid, it fills
    // x 30 to 33 and y 60 to 62, so (29, 60) and (30, 59) just outside stay black.
    canvas.FillRect({30, 60, 40, 70});  // runs over the edge
    canvas.FillRect({5, 5, 5, 9});      // empty
    EXPECT_EQ(canvas.Pixel(29, 60), 0x000000u);
    EXPECT_EQ(canvas.Pixel(30, 59), 0x000000u);
    EXPECT_EQ(canvas.Pixel(30, 60), 0xFF0000u);
    EXPECT_EQ(canvas.Pixel(33, 62), 0xFF0000u);
    EXPECT_EQ(canvas.Pixel(5, 5), 0x000000u);
}

TEST_F(DrawGridTest, DisabledOrFocusedGridShowsTheSameColours)
{
    TDrawGrid* grid = MakeGrid(EditGrid);
    PaintCellsFromRecord(grid);
    ShowForm();
    const QImage enabled = grid->Widget()->grab().toImage();

    // The click gives the grid the focus; no focus frame may appear in the picture.
    Click(grid->Widget(), Qt::LeftButton, {3, 3});
    EXPECT_TRUE(grid->Focused());
    EXPECT_EQ(grid->Widget()->grab().toImage(), enabled);

    grid->SetEnabled(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->Widget()->grab().toImage(), enabled);
    // Brought to one format so that the comparison is about pixels; it checks the screen itself,
    // besides the grabbed picture.
    EXPECT_EQ(ScreenPixels(grid->Widget()), enabled.convertToFormat(QImage::Format_RGB32));
}

// One logged event. Moves carry no button and are stored with -1. The defaulted comparison lets
// whole vectors be compared.
struct MouseCall {
    char kind;  // 'D'own, 'M'ove, 'U'p
    int button;
    TShiftState shift;
    int x, y;
    bool operator==(const MouseCall&) const = default;
};

// googletest uses this to print calls when a comparison fails; it must stay in the namespace of
// MouseCall to be found.
std::ostream& operator<<(std::ostream& out, const MouseCall& call)
{
    return out << call.kind << " button " << call.button << " shift " << call.shift << " at " << call.x << ", "
               << call.y;
}

class DrawGridMouseTest : public DrawGridTest {
protected:
    void SetUp() override
    {
        grid = MakeGrid(EditGrid);
        grid->OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
            EXPECT_EQ(sender, grid);
            calls.push_back({'D', button, shift, x, y});
        };
        grid->OnMouseMove = [this](TObject*, TShiftState shift, int x, int y) { calls.push_back({'M', -1, shift, x, y}); };
        grid->OnMouseUp = [this](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
            calls.push_back({'U', button, shift, x, y});
        };
        ShowForm();
        // Parks the pointer outside the grid and forgets the events so far, so each test starts
        // from an empty log and a known position.
        Move(grid->Widget(), {-5, -5});
        calls.clear();
    }

    // Drops the moves, because bringing the pointer to the place of a press can log a move first.
    std::vector<MouseCall> Presses() const
    {
        std::vector<MouseCall> presses;
        for (const auto& call : calls)
            if (call.kind != 'M')
                presses.push_back(call);
        return presses;
    }

    TDrawGrid* grid = nullptr;
    std::vector<MouseCall> calls;
};

TEST_F(DrawGridMouseTest, PressReportsButtonModifiersAndPoint)
{
    const struct {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        TMouseButton expected;
        TShiftState shift;
    } cases[] = {
        {Qt::LeftButton, {}, mbLeft, ssLeft},
        {Qt::RightButton, {}, mbRight, ssRight},
        {Qt::LeftButton, Qt::AltModifier, mbLeft, ssLeft | ssAlt},
        {Qt::LeftButton, Qt::ControlModifier, mbLeft, ssLeft | ssCtrl},
        {Qt::RightButton, Qt::ShiftModifier, mbRight, ssRight | ssShift},
        {Qt::RightButton, Qt::AltModifier | Qt::ControlModifier, mbRight, ssRight | ssAlt | ssCtrl},
        {Qt::MiddleButton, {}, mbMiddle, ssMiddle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "button " << c.expected << " shift " << c.shift);
        calls.clear();
        // The point (13, 30) lies in the gaps after column 0 and row 1; handlers still get the
        // plain coordinates.
        Press(grid->Widget(), c.button, {13, 30}, c.modifiers);
        Release(grid->Widget(), c.button, {13, 30}, c.modifiers);
        // On release the shift state no longer holds the released button but keeps the modifier
        // keys: a right press with Alt and Ctrl ends with ssAlt | ssCtrl.
        const std::vector<MouseCall> expected = {{'D', c.expected, c.shift, 13, 30},
                                                 {'U', c.expected, c.shift & ~TShiftState(ssLeft | ssRight | ssMiddle), 13, 30}};
        EXPECT_EQ(Presses(), expected);
    }
}

TEST_F(DrawGridMouseTest, MovesArriveWithAndWithoutAButtonHeld)
{
    Move(grid->Widget(), {5, 6});
    Press(grid->Widget(), Qt::LeftButton, {5, 6});
    Move(grid->Widget(), {20, 40});
    const std::vector<MouseCall> expected = {
        {'M', -1, 0, 5, 6}, {'D', mbLeft, ssLeft, 5, 6}, {'M', -1, ssLeft, 20, 40}};
    EXPECT_EQ(calls, expected);
}

TEST_F(DrawGridMouseTest, SecondButtonPressedDuringAStrokeArrivesAsAPress)
{
    Press(grid->Widget(), Qt::LeftButton, {5, 6});
    Press(grid->Widget(), Qt::MiddleButton, {5, 6});
    Release(grid->Widget(), Qt::MiddleButton, {5, 6});
    Press(grid->Widget(), Qt::RightButton, {5, 6}, Qt::ControlModifier);
    // Each press adds its button to those already held, and releasing the middle one leaves ssLeft
    // set.
    const std::vector<MouseCall> expected = {
        {'D', mbLeft, ssLeft, 5, 6},
        {'D', mbMiddle, ssLeft | ssMiddle, 5, 6},
        {'U', mbMiddle, ssLeft, 5, 6},
        {'D', mbRight, ssLeft | ssRight | ssCtrl, 5, 6},
    };
    EXPECT_EQ(Presses(), expected);
    // Lets go of both buttons so that none stays held after the test.
    Release(grid->Widget(), Qt::RightButton, {5, 6});
    Release(grid->Widget(), Qt::LeftButton, {5, 6});
}

TEST_F(DrawGridMouseTest, ReleaseOutsideTheGridReachesTheGrid)
{
    Press(grid->Widget(), Qt::LeftButton, {5, 6});
    // Far outside the 68 by 126 grid. Qt keeps sending moves and the release to the widget that
    // took the press, until the button is up.
    Move(grid->Widget(), {200, 150});
    Release(grid->Widget(), Qt::LeftButton, {200, 150});
    const std::vector<MouseCall> expected = {{'M', -1, 0, 5, 6},  // the pointer comes to the press
                                             {'D', mbLeft, ssLeft, 5, 6},
                                             {'M', -1, ssLeft, 200, 150},
                                             {'U', mbLeft, 0, 200, 150}};
    EXPECT_EQ(calls, expected);

    calls.clear();
    Move(grid->Widget(), {210, 150});
    EXPECT_TRUE(calls.empty()) << "once released, the grid no longer sees moves outside it";
}

TEST_F(DrawGridMouseTest, DoubleClickIsTwoPressesTheSecondMarkedDouble)
{
    DoubleClick(grid->Widget(), Qt::LeftButton, {5, 6});
    // The second press arrives as an ordinary down with ssDouble added, not as an extra event, so
    // downs and ups stay paired.
    const std::vector<MouseCall> expected = {{'D', mbLeft, ssLeft, 5, 6},
                                             {'U', mbLeft, 0, 5, 6},
                                             {'D', mbLeft, ssLeft | ssDouble, 5, 6},
                                             {'U', mbLeft, 0, 5, 6}};
    EXPECT_EQ(Presses(), expected);
}

TEST_F(DrawGridMouseTest, DisabledGridTakesNoMouseEvents)
{
    grid->SetEnabled(false);
    Move(grid->Widget(), {5, 6});
    Click(grid->Widget(), Qt::LeftButton, {5, 6});
    EXPECT_TRUE(calls.empty());
}

TEST_F(DrawGridMouseTest, FailingHandlerIsReportedAndTheNextEventStillArrives)
{
    // Replaces the handler from SetUp. It logs before throwing, so the log shows that it ran on
    // both clicks.
    grid->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
        calls.push_back({'D', 0, 0, 0, 0});
        throw std::runtime_error("Pixel out of reach");
    };
    Click(grid->Widget(), Qt::LeftButton, {5, 6});
    Click(grid->Widget(), Qt::LeftButton, {5, 6});
    ASSERT_EQ(dialogs.Messages.size(), 2u);
    // The exception's text is shown in a message box with a full stop added; the fixture records
    // the box.
    EXPECT_EQ(dialogs.Messages[0].Text, "Pixel out of reach.");
    EXPECT_EQ(Presses().size(), 4u);  // two downs, two ups
}

} // namespace
