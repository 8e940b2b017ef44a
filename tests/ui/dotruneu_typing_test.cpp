// Typing the display text into LcdStr with real key events: the codes keys type, the advance from
// cell to cell, the grid's own navigation, and the display cell that shows each typed code.
#include "main_window_fixture.h"

#include <QApplication>

#include <ostream>
#include <string>

namespace {

// Keys go to the grid's widget as real events. Results are read from three places: LcdText holds
// the codes, LcdStr the cell texts, and LcdCells the glyphs with what the screen shows.
class TypingTest : public MainWindowTest {
protected:
    // Start creates the windows and reads the settings, so a test that needs a settings file must
    // write it first. A failed ASSERT here ends only this helper; the test's body still goes on.
    void StartFocused()
    {
        Start();
        form1->LcdStr->SetFocus();
        ASSERT_TRUE(form1->LcdStr->Focused());
    }

    QWidget* Grid() const { return form1->LcdStr->Widget(); }

    // A key as the keyboard sends it: press and release, with the text the key carries.
    void Key(Qt::Key key, const QString& text, Qt::KeyboardModifiers keys = {})
    {
        // The text is passed explicitly because the key alone does not give it: the euro sign
        // comes with Qt::Key_unknown, and Ctrl+Backslash carries "\x1C".
        QTest::sendKeyEvent(QTest::Click, Grid(), key, text, keys);
    }
    // Here Qt derives the text from the key, which is enough for navigation keys and Tab.
    void Key(Qt::Key key, Qt::KeyboardModifiers keys = {}) { QTest::keyClick(Grid(), key, keys); }

    // Sets the current cell directly, without key events, so a test's starting cell does not
    // depend on the navigation it may be checking.
    void MoveTo(int col, int row)
    {
        form1->LcdStr->SetCol(col);
        form1->LcdStr->SetRow(row);
    }

    // Both tables are indexed column first, then row, the same order as LcdStr->Cells(col, row).
    static const TCharCell& Cell(int col, int row)
    {
        return LcdCells[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
    }
    static std::uint8_t Code(int col, int row)
    {
        return LcdText[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
    }

    // Of the 42 grids, only display cell [col, row] was repainted since MarkAll (any other: -1, -1),
    // and no list line.
    void ExpectOnlyRepainted(int col, int row)
    {
        // A grid has 5 x 8 pixels, so 40 marked means untouched and 0 means wholly repainted; a
        // partial repaint fails either way. With -1, -1 no cell matches, so all 32 display cells
        // must still be marked.
        for (int r = 0; r < LcdRows; ++r)
            for (int c = 0; c < LcdColumns; ++c) {
                SCOPED_TRACE(testing::Message() << "display cell [" << c << ", " << r << "]");
                EXPECT_EQ(MarkedPixels(Cell(c, r)), c == col && r == row ? 0 : 40);
            }
        for (int code = 0; code < UserCharCount; ++code) {
            EXPECT_EQ(MarkedPixels(MemCells[static_cast<std::size_t>(code)]), 40) << "user-definable cell " << code;
            // The list has no pixel marks; a rewritten line shows by having lost its "marker k"
            // text.
            EXPECT_EQ(form1->MemList->Item(code), "marker " + std::to_string(code));
        }
        EXPECT_EQ(MarkedPixels(ChBCell), 40);
        EXPECT_EQ(MarkedPixels(ChLCell), 40);
    }
};

// ---------------------------------------------------------------------------------------------------------
// What a key types

struct KeyCase {
    // Becomes part of the test's name through the lambda below, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    Qt::Key key;
    const char* text;  // UTF-8: the text the key event carries
    Qt::KeyboardModifiers keys;
    // The value expected in LcdText, also used as the index into FontChars, so it must lie in 0 to
    // 255.
    int code;
    // Codes below 32 show as their number in brackets, such as "(13)"; the others show as the
    // single byte itself, even 127 and 0x80.
    const char* cellText;  // 8-bit
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in KeyCase's namespace.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class TypedKeyTest : public TypingTest, public testing::WithParamInterface<KeyCase> {};

// Each case types over "R" at [1, 0], after "Q" at [0, 0].
TEST_P(TypedKeyTest, KeyTypesItsCodeAtTheCurrentCell)
{
    const KeyCase& c = GetParam();
    // Gives each code its own glyph, so a wrong code shows in the pixels too: 65 has 1 in row 0
    // and 2 in row 1, while 97 has 1 and 3.
    FillSetWithPatterns();
    StartFocused();
    Key(Qt::Key_Q, "Q", Qt::ShiftModifier);
    Key(Qt::Key_R, "R", Qt::ShiftModifier);
    // After Q and R the current cell is [2, 0]; Left goes back onto R. That leaves a neighbour on
    // the left which a deleting Backspace would damage.
    Key(Qt::Key_Left);
    ASSERT_EQ(form1->LcdStr->Col(), 1);
    // Must follow the set-up keys, whose own repaints would otherwise count against the key under
    // test.
    MarkAll();

    Key(c.key, QString::fromUtf8(c.text), c.keys);

    // R left 82 here, so even an expected 0 proves that the key typed something.
    EXPECT_EQ(Code(1, 0), c.code);
    EXPECT_EQ(form1->LcdStr->Cells(1, 0), std::string(c.cellText));
    // Checks the cell's stored pixels first, then the screen, so a cell that was updated but not
    // drawn is caught as well.
    EXPECT_EQ(Cell(1, 0).Pixels, FontChars[static_cast<std::size_t>(c.code)]);
    EXPECT_EQ(ScreenGlyph(Cell(1, 0)), FontChars[static_cast<std::size_t>(c.code)]);
    EXPECT_EQ(form1->LcdStr->Col(), 2);
    EXPECT_EQ(form1->LcdStr->Row(), 0);
    ExpectOnlyRepainted(1, 0);

    // Nothing deleted, nothing else typed, no button pressed.
    EXPECT_EQ(form1->LcdStr->Cells(0, 0), "Q");
    EXPECT_EQ(Code(0, 0), 'Q');
    for (int row = 0; row < LcdRows; ++row)
        for (int col = 0; col < LcdColumns; ++col)
            if (row > 0 || col > 1) {
                EXPECT_EQ(Code(col, row), 0) << col << ", " << row;
                EXPECT_EQ(form1->LcdStr->Cells(col, row), "") << col << ", " << row;
            }
    // Enter, Esc and blank can press buttons or close a window in other contexts; here they must
    // only type.
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_TRUE(form1->Visible());
    EXPECT_TRUE(form1->LcdStr->Focused());
}

// With Ctrl, a letter gives its low five bits: "a" is 97, and 97 & 31 is 1; "z" is 122 and gives
// 26. Shift changes nothing there. Enter gives 13 but 10 with Ctrl, Backspace 8 but 127 with Ctrl.
// Characters above 127 take their Windows-1252 code, so the euro sign U+20AC becomes 0x80 while
// U+00E9 stays 0xE9.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedKeyTest,
    testing::Values(KeyCase{"CapitalA", Qt::Key_A, "A", Qt::ShiftModifier, 65, "A"},
                    KeyCase{"SmallA", Qt::Key_A, "a", {}, 97, "a"},
                    KeyCase{"Tilde", Qt::Key_AsciiTilde, "~", {}, 126, "~"},
                    KeyCase{"Blank", Qt::Key_Space, " ", {}, 32, " "},
                    KeyCase{"ShiftBlank", Qt::Key_Space, " ", Qt::ShiftModifier, 32, " "},
                    KeyCase{"CtrlBlank", Qt::Key_Space, " ", Qt::ControlModifier, 0, "(0)"},
                    KeyCase{"CtrlShiftBlank", Qt::Key_Space, " ", Qt::ControlModifier | Qt::ShiftModifier, 0, "(0)"},
                    KeyCase{"CtrlA", Qt::Key_A, "a", Qt::ControlModifier, 1, "(1)"},
                    KeyCase{"CtrlShiftA", Qt::Key_A, "A", Qt::ControlModifier | Qt::ShiftModifier, 1, "(1)"},
                    KeyCase{"CtrlZ", Qt::Key_Z, "z", Qt::ControlModifier, 26, "(26)"},
                    KeyCase{"Enter", Qt::Key_Return, "\r", {}, 13, "(13)"},
                    KeyCase{"KeypadEnter", Qt::Key_Enter, "\r", Qt::KeypadModifier, 13, "(13)"},
                    KeyCase{"Backspace", Qt::Key_Backspace, "\b", {}, 8, "(8)"},
                    KeyCase{"Esc", Qt::Key_Escape, "\x1B", {}, 27, "(27)"},
                    KeyCase{"CtrlBracketLeft", Qt::Key_BracketLeft, "[", Qt::ControlModifier, 27, "(27)"},
                    KeyCase{"CtrlBackslash", Qt::Key_Backslash, "\x1C", Qt::ControlModifier, 28, "(28)"},
                    KeyCase{"CtrlBracketRight", Qt::Key_BracketRight, "]", Qt::ControlModifier, 29, "(29)"},
                    KeyCase{"CtrlShift6", Qt::Key_6, "6", Qt::ControlModifier | Qt::ShiftModifier, 30, "(30)"},
                    KeyCase{"CtrlShiftMinus", Qt::Key_Minus, "-", Qt::ControlModifier | Qt::ShiftModifier, 31, "(31)"},
                    KeyCase{"CtrlEnter", Qt::Key_Return, "\r", Qt::ControlModifier, 10, "(10)"},
                    KeyCase{"CtrlKeypadEnter", Qt::Key_Enter, "\r", Qt::ControlModifier | Qt::KeypadModifier, 10,
                            "(10)"},
                    KeyCase{"CtrlBackspace", Qt::Key_Backspace, "\b", Qt::ControlModifier, 127, "\x7F"},
                    KeyCase{"AltGrEuro", Qt::Key_unknown, "\u20AC", Qt::GroupSwitchModifier, 0x80, "\x80"},
                    KeyCase{"Euro", Qt::Key_unknown, "\u20AC", {}, 0x80, "\x80"},
                    KeyCase{"EAcute", Qt::Key_Eacute, "\u00E9", {}, 0xE9, "\xE9"},
                    KeyCase{"NoBreakSpace", Qt::Key_nobreakspace, "\u00A0", {}, 0xA0, "\xA0"},
                    KeyCase{"YDiaeresis", Qt::Key_ydiaeresis, "\u00FF", {}, 0xFF, "\xFF"}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Several of these events do carry text, such as "\x7F" for Delete or "c" for Alt+C, so a
// non-empty text alone must not type. U+03A9 has no code in Windows-1252.
TEST_F(TypingTest, KeysThatDeliverNoCharacterTypeNothing)
{
    const struct {
        const char* name;
        Qt::Key key;
        const char* text;
        Qt::KeyboardModifiers keys;
    } cases[] = {
        {"outside Windows-1252", Qt::Key_unknown, "\u03A9", {}},
        {"Delete", Qt::Key_Delete, "\x7F", {}},
        {"F2", Qt::Key_F2, "", {}},
        {"Shift alone", Qt::Key_Shift, "", Qt::ShiftModifier},
        {"Ctrl+1", Qt::Key_1, "1", Qt::ControlModifier},
        {"Alt+C", Qt::Key_C, "c", Qt::AltModifier},
        {"Alt+Shift+C", Qt::Key_C, "C", Qt::AltModifier | Qt::ShiftModifier},
        {"Ctrl+Alt+C", Qt::Key_C, "c", Qt::ControlModifier | Qt::AltModifier},
        {"Alt+Enter", Qt::Key_Return, "\r", Qt::AltModifier},
    };
    FillSetWithPatterns();
    StartFocused();
    MoveTo(4, 1);
    // Marked once for all cases: a repaint in one case also fails the cases after it, so look at
    // the first failure.
    MarkAll();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Key(c.key, QString::fromUtf8(c.text), c.keys);
        // An untyped cell and a typed Ctrl+blank both hold code 0. Only the cell text tells them
        // apart, "" against "(0)", so both are checked.
        EXPECT_EQ(LcdText, TLcdText{});
        for (int row = 0; row < LcdRows; ++row)
            for (int col = 0; col < LcdColumns; ++col)
                EXPECT_EQ(form1->LcdStr->Cells(col, row), "");
        EXPECT_EQ(form1->LcdStr->Col(), 4);
        EXPECT_EQ(form1->LcdStr->Row(), 1);
        ExpectOnlyRepainted(-1, -1);
    }
}

// The Ctrl of one key does not turn a later blank into 0.
TEST_F(TypingTest, BlankAfterACtrlKeyIsABlank)
{
    StartFocused();
    Key(Qt::Key_A, "a", Qt::ControlModifier);
    Key(Qt::Key_Space, " ");
    Key(Qt::Key_Space, " ", Qt::ControlModifier);
    Key(Qt::Key_Space, " ");
    EXPECT_EQ(form1->LcdStr->Cells(0, 0), "(1)");
    EXPECT_EQ(form1->LcdStr->Cells(1, 0), " ");
    EXPECT_EQ(form1->LcdStr->Cells(2, 0), "(0)");
    EXPECT_EQ(form1->LcdStr->Cells(3, 0), " ");
    EXPECT_EQ(Code(1, 0), 32);
    EXPECT_EQ(Code(2, 0), 0);
    EXPECT_EQ(Code(3, 0), 32);

    // Ctrl goes down in the grid and comes up elsewhere: the next key-down in the grid renews the keys.
    QTest::keyPress(Grid(), Qt::Key_Control, Qt::ControlModifier);
    form1->Info->SetFocus();
    // The release goes to Info, so the grid never sees Ctrl come up. If it remembered Ctrl from
    // its last key-down, the next blank would type 0 in [4, 0].
    QTest::keyRelease(form1->Info->Widget(), Qt::Key_Control);
    form1->LcdStr->SetFocus();
    Key(Qt::Key_Space, " ");
    EXPECT_EQ(form1->LcdStr->Cells(4, 0), " ");
    EXPECT_EQ(Code(4, 0), 32);
}

// ---------------------------------------------------------------------------------------------------------
// The current cell

TEST_F(TypingTest, TypingAdvancesToTheNextCellAndWrapsBetweenTheRows)
{
    const struct {
        int col, row, nextCol, nextRow;
    } cases[] = {{0, 0, 1, 0}, {3, 1, 4, 1}, {14, 0, 15, 0}, {15, 0, 0, 1}, {15, 1, 0, 0}};
    StartFocused();
    // Each case types another letter, "a" to "e", so what an earlier case left cannot satisfy a
    // later check.
    char typed = 'a';
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "typed at [" << c.col << ", " << c.row << "]");
        MoveTo(c.col, c.row);
        // Qt numbers the letter keys in sequence, so for "c" this is Qt::Key_A + 2, which is
        // Qt::Key_C. The text stays lower case and decides the code.
        Key(static_cast<Qt::Key>(Qt::Key_A + (typed - 'a')), QString(QChar(typed)));
        EXPECT_EQ(Code(c.col, c.row), typed);
        EXPECT_EQ(form1->LcdStr->Cells(c.col, c.row), std::string(1, typed));
        EXPECT_EQ(form1->LcdStr->Col(), c.nextCol);
        EXPECT_EQ(form1->LcdStr->Row(), c.nextRow);
        ++typed;
    }
}

// Unlike typing, navigation stops at the edges: Right in column 15 stays there instead of going on
// to the next row. With two rows, Page Down and Page Up move by one.
TEST_F(TypingTest, NavigationKeysMoveTheCurrentCellWithoutTyping)
{
    const struct {
        const char* name;
        int col, row;
        Qt::Key key;
        int toCol, toRow;
    } cases[] = {
        {"Right", 5, 0, Qt::Key_Right, 6, 0},      {"Left", 5, 0, Qt::Key_Left, 4, 0},
        {"Down", 5, 0, Qt::Key_Down, 5, 1},        {"Up", 5, 1, Qt::Key_Up, 5, 0},
        {"Home", 5, 1, Qt::Key_Home, 0, 1},        {"End", 5, 0, Qt::Key_End, 15, 0},
        {"Page Down", 5, 0, Qt::Key_PageDown, 5, 1}, {"Page Up", 5, 1, Qt::Key_PageUp, 5, 0},
        {"Right at the row's end", 15, 0, Qt::Key_Right, 15, 0},
        {"Left at the row's start", 0, 1, Qt::Key_Left, 0, 1},
        {"Up in row 0", 3, 0, Qt::Key_Up, 3, 0},   {"Down in row 1", 3, 1, Qt::Key_Down, 3, 1},
    };
    StartFocused();
    MarkAll();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MoveTo(c.col, c.row);
        Key(c.key);
        EXPECT_EQ(form1->LcdStr->Col(), c.toCol);
        EXPECT_EQ(form1->LcdStr->Row(), c.toRow);
        EXPECT_EQ(LcdText, TLcdText{});
        for (int row = 0; row < LcdRows; ++row)
            for (int col = 0; col < LcdColumns; ++col)
                EXPECT_EQ(form1->LcdStr->Cells(col, row), "");
        EXPECT_TRUE(form1->LcdStr->Focused());
    }
    // One check after the loop covers all the cases, since the marks set before it are never
    // renewed.
    ExpectOnlyRepainted(-1, -1);
}

// A column takes 41 pixels and a row 31, lines included, after a frame of 2. The click lands at x
// = 2 + 287 + 20 = 309 and y = 2 + 31 + 15 = 48, the middle of [7, 1].
TEST_F(TypingTest, LeftClickOnACellMakesItTheCurrentCell)
{
    StartFocused();
    // Cells of 40 x 30 with 1-pixel lines, inside the grid's frame.
    window_input::Click(Grid(), Qt::LeftButton, {2 + 7 * 41 + 20, 2 + 31 + 15});
    EXPECT_EQ(form1->LcdStr->Col(), 7);
    EXPECT_EQ(form1->LcdStr->Row(), 1);
    Key(Qt::Key_X, "x");
    EXPECT_EQ(Code(7, 1), 'x');
    EXPECT_EQ(form1->LcdStr->Col(), 8);
}

TEST_F(TypingTest, TabAndShiftTabLeaveTheGrid)
{
    StartFocused();
    // Built after StartFocused because the entries copy pointers out of form1, which does not
    // exist before Start.
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers keys;
        TControl* next;  // in the window's tab order
    } cases[] = {
        {"Tab", Qt::Key_Tab, {}, form1->Info},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, form1->ClipboardCopy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case moved the focus away, so each one takes it back first.
        form1->LcdStr->SetFocus();
        MoveTo(6, 1);
        Key(c.key, c.keys);
        EXPECT_FALSE(form1->LcdStr->Focused());
        EXPECT_TRUE(c.next->Focused());
        EXPECT_EQ(form1->LcdStr->Col(), 6);
        EXPECT_EQ(form1->LcdStr->Row(), 1);
        // A typed Tab would have left code 9 in [6, 1].
        EXPECT_EQ(LcdText, TLcdText{});
        EXPECT_EQ(form1->LcdStr->Cells(6, 1), "");
    }
}

// ---------------------------------------------------------------------------------------------------------
// The display cell of a typed code

TEST_F(TypingTest, TypedCodeShowsItsGlyphAsTheSetHoldsItAndFollowsPainting)
{
    // Written before the start, which reads it: the edit grid then works on code 65, the "A" typed
    // below.
    WriteFile("dotrune.ini", "EditChar=65\r\n");
    StartFocused();
    QWidget* editGrid = ChBCell.Grid->Widget();
    window_input::Click(editGrid, Qt::LeftButton, {14 * 1 + 6, 16 * 1 + 7});  // pixel [1, 1]
    form1->LcdStr->SetFocus();

    Key(Qt::Key_A, "A", Qt::ShiftModifier);
    // Glyphs are indexed [column][row], matching the pixel positions of the clicks.
    TCharPixels expected{};
    expected[1][1] = 1;
    EXPECT_EQ(FontChars[65], expected);
    EXPECT_EQ(ScreenGlyph(Cell(0, 0)), expected);

    // Painted after the typing and with no further key, so the display cell can only change by
    // following the edited glyph.
    window_input::Click(editGrid, Qt::LeftButton, {14 * 3 + 6, 16 * 5 + 7});  // pixel [3, 5]
    expected[3][5] = 1;
    EXPECT_EQ(FontChars[65], expected);
    EXPECT_EQ(Cell(0, 0).Pixels, expected);
    EXPECT_EQ(ScreenGlyph(Cell(0, 0)), expected);
    EXPECT_EQ(ScreenGlyph(Cell(1, 0)), TCharPixels{});  // still code 0
}

} // namespace
