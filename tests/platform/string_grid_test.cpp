/*
 * Drives a TStringGrid of 16 columns and 2 rows with real key and mouse events, and checks its
 * handlers, its current cell and its painting. The three key handlers write to one list of
 * strings, so a comparison covers their order as well as their values. Key tests call Focus first,
 * which shows the form and empties that list; tests that reuse the list clear it again for each
 * row. An edit and a button stand either side of the grid in the tab order, to catch the focus
 * when it leaves.
 */
#include "platform/string_grid.h"

#include "platform/button.h"
#include "platform/edit.h"

#include "form_fixture.h"
#include "typed_keys.h"

#include <string>
#include <vector>

namespace {

using namespace window_input;

class StringGridTest : public FormTest {
protected:
    StringGridTest()
    {
        before = new TEdit(form.get());
        before->SetBounds(10, 100, 50, 21);
        grid = new TStringGrid(form.get());
        grid->SetBounds(13, 5, 659 - 300, 65);
        grid->SetColCount(16);
        grid->SetRowCount(2);
        grid->SetDefaultColWidth(20);
        grid->SetDefaultRowHeight(30);
        after = new TButton(form.get());
        after->SetBounds(80, 100, 50, 22);
        form->SetTabOrder({before, grid, after});
        // An entry reads "down", virtual key, shift state. The state is a mask in which Shift is 1
        // and Ctrl is 4, so "down 65 4" is Ctrl+A. Key presses carry a character code instead and
        // no state.
        grid->OnKeyDown = [this](TObject* sender, std::uint16_t& key, TShiftState shift) {
            EXPECT_EQ(sender, grid);
            events.push_back("down " + std::to_string(key) + " " + std::to_string(shift));
        };
        grid->OnKeyPress = [this](TObject*, std::uint8_t& key) { events.push_back("press " + std::to_string(key)); };
        grid->OnKeyUp = [this](TObject*, std::uint16_t& key, TShiftState shift) {
            events.push_back("up " + std::to_string(key) + " " + std::to_string(shift));
        };
    }

    void Focus()
    {
        ShowForm();
        grid->SetFocus();
        ASSERT_TRUE(grid->Focused());
        // Last, so that nothing recorded while the form was being shown counts against the test.
        events.clear();
    }

    // Each column takes 20 + 1 pixels and each row 30 + 1. Cell (3, 1) gives 2 + 63 + 10 = 75
    // across and 2 + 31 + 15 = 48 down. The sizes set in the constructor are repeated here and
    // must change together.
    QPoint CellCentre(int col, int row) const
    {
        // Inside a 2-pixel frame; a 1-pixel line after each cell.
        return {2 + col * 21 + 10, 2 + row * 31 + 15};
    }

    TEdit* before = nullptr;
    TStringGrid* grid = nullptr;
    TButton* after = nullptr;
    std::vector<std::string> events;
};

TEST_F(StringGridTest, KeyDownThenKeyPressThenKeyUp)
{
    // The code page decides whether a press follows: the euro sign has no virtual key but gives
    // 128, while a character outside the page gives only down 0 and up 0. A modifier's own
    // key-down already includes its flag, and its key-up no longer does.
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        std::vector<std::string> events;
    } cases[] = {
        {"a", Qt::Key_A, {}, "a", {"down 65 0", "press 97", "up 65 0"}},
        // The modifier keys are pressed before and released after the key, and have events of their own.
        {"Shift+A", Qt::Key_A, Qt::ShiftModifier, "A", {"down 16 1", "down 65 1", "press 65", "up 65 1", "up 16 0"}},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "a", {"down 17 4", "down 65 4", "press 1", "up 65 4", "up 17 0"}},
        {"Ctrl+Space", Qt::Key_Space, Qt::ControlModifier, " ",
         {"down 17 4", "down 32 4", "press 32", "up 32 4", "up 17 0"}},
        {"Backspace", Qt::Key_Backspace, {}, "\b", {"down 8 0", "press 8", "up 8 0"}},
        {"Enter", Qt::Key_Return, {}, "\r", {"down 13 0", "press 13", "up 13 0"}},
        {"Esc", Qt::Key_Escape, {}, "\x1B", {"down 27 0", "press 27", "up 27 0"}},
        {"euro sign", Qt::Key_unknown, {}, "€", {"down 0 0", "press 128", "up 0 0"}},
        {"outside the code page", Qt::Key_unknown, {}, "☺", {"down 0 0", "up 0 0"}},
        {"F2", Qt::Key_F2, {}, "", {"down 113 0", "up 113 0"}},
    };
    Focus();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // Sent with an explicit text, because euro and the other characters have no Qt key from
        // which the text could be derived.
        QTest::sendKeyEvent(QTest::Click, grid->Widget(), c.key, QString::fromUtf8(c.text), c.modifiers);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(grid->Col(), 0);
        EXPECT_EQ(grid->Row(), 0);
        EXPECT_TRUE(grid->Focused()) << "Enter and Esc act on nothing else";
    }
}

TEST_F(StringGridTest, KeyPressGetsTheCodeOfEachTypedKey)
{
    Focus();
    for (const auto& typed : TypedKeys) {
        SCOPED_TRACE(typed.name);
        events.clear();
        Type(grid->Widget(), typed);
        // Only the presses are compared, as a typed entry may involve further keys going down and
        // up. An entry without codes must yield no press at all.
        std::vector<std::string> presses;
        for (const auto& event : events)
            if (event.starts_with("press "))
                presses.push_back(event);
        std::vector<std::string> expected;
        for (const int code : typed.codes)
            expected.push_back("press " + std::to_string(code));
        EXPECT_EQ(presses, expected);
        EXPECT_TRUE(grid->Focused());
    }
}

TEST_F(StringGridTest, NavigationKeysMoveTheCurrentCellWithoutWrapping)
{
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int fromCol, fromRow, toCol, toRow;
    } cases[] = {
        {"Left", Qt::Key_Left, {}, 5, 1, 4, 1},          {"Right", Qt::Key_Right, {}, 5, 1, 6, 1},
        {"Up", Qt::Key_Up, {}, 5, 1, 5, 0},              {"Down", Qt::Key_Down, {}, 5, 0, 5, 1},
        {"Home", Qt::Key_Home, {}, 5, 1, 0, 1},          {"End", Qt::Key_End, {}, 5, 0, 15, 0},
        {"Page Up", Qt::Key_PageUp, {}, 5, 1, 5, 0},     {"Page Down", Qt::Key_PageDown, {}, 5, 0, 5, 1},
        {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, 5, 1, 0, 0},
        {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, 5, 0, 15, 1},
        {"Left at the left edge", Qt::Key_Left, {}, 0, 1, 0, 1},
        {"Right at the right edge", Qt::Key_Right, {}, 15, 0, 15, 0},
        {"Up at the top", Qt::Key_Up, {}, 3, 0, 3, 0},
        {"Down at the bottom", Qt::Key_Down, {}, 3, 1, 3, 1},
    };
    Focus();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for every row, because the row before has moved the current cell.
        grid->SetCol(c.fromCol);
        grid->SetRow(c.fromRow);
        events.clear();
        QTest::keyClick(grid->Widget(), c.key, c.modifiers);
        EXPECT_EQ(grid->Col(), c.toCol);
        EXPECT_EQ(grid->Row(), c.toRow);
        // Without this the loop below would pass on an empty list, even if the key had never
        // reached the grid.
        EXPECT_FALSE(events.empty());
        for (const std::string& event : events)
            EXPECT_NE(event.substr(0, 6), "press ") << "a navigation key types nothing";
    }
}

TEST_F(StringGridTest, TabAndShiftTabMoveTheFocusOn)
{
    Focus();
    QTest::keyClick(grid->Widget(), Qt::Key_Tab);
    EXPECT_TRUE(after->Focused());
    // Tab moves the focus but is still reported to OnKeyDown first, while the grid has the focus.
    EXPECT_EQ(events.front(), "down 9 0");
    grid->SetFocus();
    QTest::keyClick(grid->Widget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before->Focused());
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->Row(), 0);
}

TEST_F(StringGridTest, LeftClickMakesACellCurrent)
{
    ShowForm();
    Click(grid->Widget(), Qt::LeftButton, CellCentre(3, 1));
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_TRUE(grid->Focused());
    // A right click on another cell must leave the current one alone.
    Click(grid->Widget(), Qt::RightButton, CellCentre(7, 0));
    EXPECT_EQ(grid->Col(), 3);
    EXPECT_EQ(grid->Row(), 1);
    // The point is (22, 33). Column 0 covers 2 to 21 with its line at 22, so the click on the line
    // still counts as column 0; 33 is where row 1 begins.
    Click(grid->Widget(), Qt::LeftButton, {2 + 20, 2 + 31});  // the lines after cell (0, 0) belong to it
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->Row(), 1);
}

TEST_F(StringGridTest, SettingColAndRowMovesTheCurrentCellWithinTheGrid)
{
    grid->SetCol(15);
    grid->SetRow(1);
    EXPECT_EQ(grid->Col(), 15);
    EXPECT_EQ(grid->Row(), 1);
    // Values outside the grid are ignored, not clamped: row -1 leaves row 1, where clamping would
    // have given row 0.
    grid->SetCol(16);
    grid->SetRow(-1);
    EXPECT_EQ(grid->Col(), 15);
    EXPECT_EQ(grid->Row(), 1);
}

TEST_F(StringGridTest, CellsHoldEightBitTextAndShowIt)
{
    ShowForm();
    grid->SetCol(15);  // away from the cells looked at
    const QImage blank = grid->Widget()->grab().toImage();
    // The current cell stays put between the two pictures, so the mark cannot cause a difference
    // and only the new text can.
    grid->SetCells(2, 1, "\x80");
    EXPECT_EQ(grid->Cells(2, 1), "\x80");
    // Reading outside the grid gives an empty string; column 16 is one past the last.
    EXPECT_EQ(grid->Cells(16, 0), "");
    const QImage written = grid->Widget()->grab().toImage();

    const auto cellDiffers = [&](int col, int row) {
        // Steps back from the centre to the cell's top left pixel. The scan covers the 20 x 30
        // inside and leaves out the dividing lines.
        const QPoint corner = CellCentre(col, row) - QPoint(10, 15);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 20; ++x)
                if (blank.pixel(corner + QPoint(x, y)) != written.pixel(corner + QPoint(x, y)))
                    return true;
        return false;
    };
    EXPECT_TRUE(cellDiffers(2, 1));
    // Neighbours to the left and above must be untouched, so text may not spill out of its cell.
    EXPECT_FALSE(cellDiffers(1, 1));
    EXPECT_FALSE(cellDiffers(2, 0));
}

TEST_F(StringGridTest, CurrentCellIsMarked)
{
    ShowForm();
    grid->SetCol(4);
    const QImage atFour = grid->Widget()->grab().toImage();
    grid->SetCol(5);
    const QImage atFive = grid->Widget()->grab().toImage();
    const QPoint four = CellCentre(4, 0);
    // Both cells are empty, so the centre of cell 4 can differ only through the mark, present in
    // the first picture and gone in the second.
    EXPECT_NE(atFour.pixel(four), atFive.pixel(four));
}

} // namespace
