/*
 * Builds and runs the main window of a dot-matrix glyph editor: controls, painting, glyph edits,
 * display text, settings and character-set files. FontChars holds the glyphs by code and LcdText
 * the codes on the two-row display; the cell records (LcdCells, MemCells, ChBCell, ChLCell) hold
 * pixel copies tied to the grids that paint them. Transforms and glyph commands work on FontChars,
 * and ShowRefresh then copies it back into the cells. The layout must exist before FormCreate,
 * which makes the pixel grids, reads the settings and then loads the set they name. Closing writes
 * settings and set back, except where reading them had failed.
 */
#include "ui/dotruneu.h"

#include "files/font_file.h"
#include "files/settings_file.h"
#include "files/text_file.h"
#include "model/glyph_commands.h"
#include "model/number_text.h"
#include "model/pixel_paint.h"
#include "model/tables.h"
#include "model/text_mask.h"
#include "model/transforms.h"
#include "platform/application.h"
#include "platform/clipboard.h"
#include "ui/clipboardmasku.h"
#include "ui/config_location.h"

#include <stdexcept>


// Points to the first window laid out while it was null; that window's destructor sets it back to
// null.
TForm1* Form1 = nullptr;
// Kept outside the key handlers because a key press carries a character but no modifier state.
TShiftState LcdShift = 0;

namespace {

constexpr TColor SetPixelColor = 0x000000;
constexpr TColor ClearPixelColor = 0xC0F0C0;      // display, user-definable and preview cells
constexpr TColor EditClearPixelColor = 0xF0F0F0;  // the edit grid
// The gap colours equal the fill of the shapes behind the grids (PanelColor for small grids, white
// for the edit grid), so the lines between pixels blend into the panel.
constexpr TColor SmallGridGapColor = 0xC0FFC0;
constexpr TColor EditGridGapColor = 0xFFFFFF;
constexpr TColor PanelColor = 0xC0FFC0;
constexpr TColor White = 0xFFFFFF;
constexpr TColor Black = 0x000000;

// What closing says of a file that it leaves alone because the file could not be read.
const char* const SettingsNotSaved = "The settings were not saved because their file could not be read";
const char* const SetNotSaved = "The character set was not saved because its file could not be read";
// The settings file keeps the name of the current file on a line of its own.
const char* const NameNotOnOneLine = "A file name with a line break or Ctrl+Z cannot be used";

// The state a start without settings shows; the settings file's initial values are that state.
const TSettings StartupSettings{};

// Used by both the white shape and the edit grid on top of it, so the same hint belongs to the
// margin and to the pixels.
const char* const EditGridHint = "Left click: On\rRight Click: Off\rCtrl+click: Whole Row\rAlt+Click: Whole Column";

TFont MakeFont(const char* name, int height, bool bold, TFontCharset charset = TFontCharset::Default)
{
    TFont font;
    font.Name = name;
    font.Height = height;
    font.Bold = bold;
    font.Charset = charset;
    return font;
}

// Returns the control it was given, so that creation, bounds and hint fit in one expression and
// the caller keeps the concrete type. A null hint leaves the control's hint untouched.
template <class T>
T* Place(T* control, int left, int top, int width, int height, const char* hint = nullptr)
{
    control->SetBounds(left, top, width, height);
    if (hint)
        control->SetHint(hint);
    return control;
}

// The form is passed as the new control's owner; the window keeps plain pointers to its controls
// and does not delete them itself.
TShape* MakeShape(TForm* form, int left, int top, int width, int height, TColor fill, const char* hint)
{
    auto* shape = Place(new TShape(form), left, top, width, height, hint);
    shape->SetBrushColor(fill);
    shape->SetPenColor(Black);
    return shape;
}

TLabel* MakeLabel(TForm* form, int left, int top, int width, int height, const std::string& caption,
                  const TFont& font, const char* hint = nullptr)
{
    auto* label = Place(new TLabel(form), left, top, width, height, hint);
    label->SetFont(font);
    label->SetAlignment(taCenter);
    label->SetCaption(caption);
    return label;
}

TButton* MakeButton(TForm* form, int left, int top, int width, int height, const std::string& caption,
                    const char* hint)
{
    auto* button = Place(new TButton(form), left, top, width, height, hint);
    button->SetCaption(caption);
    return button;
}

// Small grids are the display, user-definable and preview cells; the edit grid is twice their size.
void SetUpPixelGrid(TDrawGrid* grid, bool editGrid)
{
    // The scaled sizes add up to the bounds the grids are given in createGrids: a small grid is
    // 5*6 + 4*1 = 34 wide and 8*7 + 7*1 = 63 high, the edit grid 5*12 + 4*2 = 68 by 8*14 + 7*2 =
    // 126. Change one side and the other must follow.
    const int scale = editGrid ? 2 : 1;
    grid->SetColCount(GlyphColumns);
    grid->SetRowCount(GlyphRows);
    grid->SetDefaultColWidth(6 * scale);
    grid->SetDefaultRowHeight(7 * scale);
    grid->SetGridLineWidth(1 * scale);
    grid->SetColor(editGrid ? EditGridGapColor : SmallGridGapColor);
    // Only the edit grid takes mouse input; the small ones just show pixels.
    grid->SetEnabled(editGrid);
}

// The program's icon: a dot-matrix "A" on a green ground, in the 16 colours of the classic palette.
void SetProgramIcon(TForm* form)
{
    // The position in this list is the colour's number, written as one hex digit in the icon rows:
    // '0' is black, '2' the green ground, 'A' (10) the bright green of an unlit dot.
    static const std::vector<TColor> palette = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    static const char* const letter[GlyphRows] = {".###.", "#...#", "#...#", "#...#", "#####", "#...#", "#...#", "....."};
    // Each dot is 5 pixels wide and 3 high with a gap of 1, so dot column 4 ends at 1 + 24 + 4 =
    // 29 and dot row 7 at 28 + 2 = 30, both inside the 32 by 32 image.
    std::vector<std::string> rows(32, std::string(32, '2'));
    for (int row = 0; row < GlyphRows; ++row)
        for (int col = 0; col < GlyphColumns; ++col)
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 5; ++x)
                    rows[static_cast<std::size_t>(row * 4 + y)][static_cast<std::size_t>(1 + col * 6 + x)] =
                        letter[row][col] == '#' ? '0' : 'A';
    form->SetIcon(rows, palette);
}

} // namespace

// Control codes have no visible character, so they appear as a number: 5 gives "(5)", while 65
// gives "A". The text is for showing only; the code itself stays in LcdText.
std::string DisplayCellText(std::uint8_t code)
{
    if (code < 32) {
        std::string text = "(";
        text += std::to_string(code);
        text += ')';
        return text;
    }
    return std::string(1, static_cast<char>(code));
}

std::string MemListLine(int code, const TCharPixels& glyph)
{
    return std::to_string(code) + " : " + HexByteList(RowValues(glyph));
}

// The handlers are attached after the layout and before DoCreate, because FormCreate already uses
// the shapes, the track bar, the list and the timer that layOut makes.
TForm1::TForm1()
{
    layOut();
    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
    DoCreate();
}

TForm1::~TForm1()
{
    // A second window must not clear the pointer to the first one.
    if (Form1 == this)
        Form1 = nullptr;
    // The cell records outlive the window; their grids do not.
    for (auto& column : LcdCells)
        for (auto& cell : column)
            cell.Grid = nullptr;
    // With a null Grid, ShowChar returns at once and CharDrawCell passes the record over, so
    // neither touches a destroyed grid.
    for (auto& cell : MemCells)
        cell.Grid = nullptr;
    ChBCell.Grid = nullptr;
    ChLCell.Grid = nullptr;
}

// The components are created in the order of the layout, which is also the order they are painted in
// (a later one covers an earlier one) and the order of every control the tab order leaves out.
void TForm1::layOut()
{
    // Set before any control is made, and only when no other window holds the pointer.
    if (!Form1)
        Form1 = this;
    setUpWindow();
    createPanels();
    createCodeNumbers(0, 1);  // the first number comes before the file buttons, the others after them
    createFileButtons();
    createCodeNumbers(1, UserCharCount);
    createCodeIndicators();
    createDisplay();
    createTransformButtons();
    createCommands();
    createList();
    createSelection();
    createTimerAndDialogs();
    SetTabOrder({CommandBox, EditTarget, Go, RotLeft, RotRight, RotUp, RotDown, MirrorLR, MirrorUD, Full, Empty,
                 MemList, ClipboardMask, ClipboardCopy, LcdStr, Info, EditCharScrollBar, UpDown1});
}

void TForm1::setUpWindow()
{
    SetCaption("Dotrune");
    SetBorderStyle(bsSingle);
    SetClientSize(687, 426);
    SetLeft(StartupSettings.Left);
    SetTop(StartupSettings.Top);
    SetColorBtnFace();
    SetShowHint(true);
    SetProgramIcon(this);
    SetFont(MakeFont("MS Sans Serif", 11, false));
}

// The shapes that the run-time grids lie on, and the edited character under the preview.
void TForm1::createPanels()
{
    // Made before the three code labels of createCodeIndicators, which cover the same area and
    // must be painted on top of this white ground.
    Shape1 = MakeShape(this, 87, 334, 45, 43, White, nullptr);
    ShLCD = MakeShape(this, 8, 8, 669, 151, PanelColor, "LCD area");
    ShChB = MakeShape(this, 8, 240, 76, 134, White, EditGridHint);
    ShChL = MakeShape(this, 88, 240, 43, 72, PanelColor, "Edited character");
    Label2 = MakeLabel(this, 88, 315, 43, 18, "A", MakeFont("Terminal", 19, true, TFontCharset::Oem),
                       "Edited character");
    ShMem = MakeShape(this, 136, 240, 330, 72, PanelColor, "User defined characters");
}

// The numbers under the user-definable cells, codes first to last - 1.
void TForm1::createCodeNumbers(int first, int last)
{
    // The index is the character code. The label numbers skip from 1 to 4, so the order of this
    // table, not the names, ties a label to its code.
    TLabel** const numbers[UserCharCount] = {&Label1, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10};
    const TFont numberFont = MakeFont("MS Sans Serif", 16, true);
    // The step of 41 matches the step of the user-definable grids in createGrids, which keeps each
    // number centred under its cell: for code 3 the number starts at 276 and the grid spans 263 to
    // 297.
    for (int code = first; code < last; ++code)
        *numbers[code] = MakeLabel(this, 153 + 41 * code, 314, 11, 20, std::to_string(code), numberFont);
}

void TForm1::createFileButtons()
{
    const TFont fileButtonFont = MakeFont("MS Serif", 9, false);
    OpenFileButton = Place(new TSpeedButton(this), 90, 380, 33, 34, "Load a character set");
    OpenFileButton->SetFont(fileButtonFont);
    OpenFileButton->SetGlyph(TSpeedGlyph::OpenFolder);
    OpenFileButton->SetCaption("Open");
    OpenFileButton->OnClick = [this](TObject* s) { OpenFileButtonClick(s); };
    SaveFileButton = Place(new TSpeedButton(this), 128, 380, 34, 34, "Save (as) a character set");
    SaveFileButton->SetFont(fileButtonFont);
    SaveFileButton->SetGlyph(TSpeedGlyph::Diskette);
    SaveFileButton->SetCaption("Save");
    SaveFileButton->OnClick = [this](TObject* s) { SaveFileButtonClick(s); };
}

// The edited code in decimal, hexadecimal and binary.
void TForm1::createCodeIndicators()
{
    const TFont codeFont = MakeFont("MS Sans Serif", 13, true);
    LabelNumDec = MakeLabel(this, 88, 334, 43, 16, "255", codeFont, "Decimal code of edited character");
    LabelNumHex = MakeLabel(this, 88, 348, 43, 16, "0xFF", codeFont, "Hexa code of edited character");
    LabelNumBin = MakeLabel(this, 88, 362, 43, 13, "1100 1010", MakeFont("MS Serif", 11, false),
                            "Binary code of edited character");
    LabelNumBin->SetLayoutCenter(true);
}

// The display text grid; the display's pixel grids come at run time (createGrids).
void TForm1::createDisplay()
{
    LcdStr = Place(new TStringGrid(this), 13, 165, 659, 65, "LCD Text\r#0: Ctrl + Space\r#1-#26: Ctrl + A-Z");
    LcdStr->SetFont(MakeFont("MS Sans Serif", 19, true));
    LcdStr->SetColCount(LcdColumns);
    LcdStr->SetRowCount(LcdRows);
    LcdStr->SetDefaultColWidth(40);
    LcdStr->SetDefaultRowHeight(30);
    LcdStr->OnKeyDown = [this](TObject* s, std::uint16_t& key, TShiftState shift) { LcdStrKeyDown(s, key, shift); };
    LcdStr->OnKeyPress = [this](TObject* s, std::uint8_t& key) { LcdStrKeyPress(s, key); };
    LcdStr->OnKeyUp = [this](TObject* s, std::uint16_t& key, TShiftState shift) { LcdStrKeyUp(s, key, shift); };
}

// The eight buttons under the edit grid.
void TForm1::createTransformButtons()
{
    const TFont symbolFont = MakeFont("Wingdings", 15, false, TFontCharset::Symbol);
    // One row per button. The pointer to the member lets the loop below store the new control in
    // the right field, and the member function pointer names its click handler.
    struct TransformButton {
        TButton** button;
        int left, top;
        const char* symbol;
        const char* hint;
        void (TForm1::*click)(TObject*);
    };
    const TransformButton transformButtons[] = {
        {&RotLeft, 8, 380, "\xEF", "Rotate Left", &TForm1::RotLeftClick},
        {&RotRight, 27, 380, "\xF0", "Rotate Right", &TForm1::RotRightClick},
        {&RotUp, 46, 380, "\xF1", "Rotate Up", &TForm1::RotUpClick},
        {&RotDown, 65, 380, "\xF2", "Rotate Down", &TForm1::RotDownClick},
        {&MirrorLR, 8, 397, "\xF3", "Mirror Left/Right", &TForm1::MirrorLRClick},
        {&MirrorUD, 27, 397, "\xF4", "Mirror Up/Down", &TForm1::MirrorUDClick},
        {&Full, 46, 397, "n", "Fill", &TForm1::FullClick},
        {&Empty, 65, 397, "o", "Clear", &TForm1::EmptyClick},
    };
    for (const auto& entry : transformButtons) {
        TButton* button = MakeButton(this, entry.left, entry.top, 19, 17, entry.symbol, entry.hint);
        TFont font = symbolFont;
        if (entry.button == &MirrorUD)
            font.Height = 13;
        button->SetFont(font);
        // The handler is copied into the lambda under its own name; the table is local, so a
        // reference to the entry would dangle once this method returns.
        button->OnClick = [this, click = entry.click](TObject* s) { (this->*click)(s); };
        *entry.button = button;
    }
}

// The glyph commands: the second code, Go and the command list.
void TForm1::createCommands()
{
    EditTarget = Place(new TSpinEdit(this), 264, 334, 43, 22, "Second character of command");
    // The range 0 to 255 is what lets GoClick narrow the value to one byte without loss.
    EditTarget->SetMinValue(0);
    EditTarget->SetMaxValue(255);
    EditTarget->SetValue(StartupSettings.EditTarget);
    Go = MakeButton(this, 314, 334, 31, 22, "Go", "Execute a command");
    Go->OnClick = [this](TObject* s) { GoClick(s); };
    CommandBox = Place(new TComboBox(this), 160, 334, 97, 22, "Select a command");
    // The item's position is what GlyphCommandAt receives and what the settings store as Command,
    // so reordering or inserting items changes the meaning of both.
    CommandBox->SetItems({"Copy to", "Inverse", "Delete from-to", "Change with"});
    CommandBox->SetItemHeight(16);
    CommandBox->OnChange = [this](TObject* s) { CommandBoxChange(s); };
}

// The user-definable list with its copy ticks, the clipboard buttons and Info.
void TForm1::createList()
{
    MemList = Place(new TCheckListBox(this), 472, 240, 205, 132, "User define characters in hexa");
    MemList->SetFont(MakeFont("System", 13, true));
    MemList->SetItemHeight(16);
    std::vector<std::string> initialLines;  // until the first refresh writes each code's rows
    // Line k belongs to code k; ShowChar, ClipboardCopyClick and the saved ticks all index the
    // list by code.
    for (int code = 0; code < UserCharCount; ++code)
        initialLines.push_back(std::to_string(code) + " : 00,11,22,33,44,55,66,77");
    MemList->SetItems(initialLines);

    ClipboardMask = MakeButton(this, 472, 384, 60, 22, "Mask", "Edit copy mask");
    ClipboardMask->OnClick = [this](TObject* s) { ClipboardMaskClick(s); };
    ClipboardCopy = MakeButton(this, 545, 384, 60, 22, "Copy", "Copy selected masked texts to clipboard");
    ClipboardCopy->OnClick = [this](TObject* s) { ClipboardCopyClick(s); };
    Info = MakeButton(this, 617, 384, 60, 22, "Info", nullptr);
    Info->OnClick = [this](TObject* s) { InfoClick(s); };
}

// Character selection: the track bar and the up-down buttons.
void TForm1::createSelection()
{
    EditCharScrollBar = Place(new TTrackBar(this), 136, 356, 334, 22, "Select a character");
    // The bar's position is the edited code throughout the window, read back as one byte wherever
    // it is needed; hence the limits 0 and 255.
    EditCharScrollBar->SetMin(0);
    EditCharScrollBar->SetMax(255);
    EditCharScrollBar->SetLineSize(1);
    EditCharScrollBar->SetPageSize(16);
    EditCharScrollBar->SetFrequency(16);
    EditCharScrollBar->SetThumbLength(15);
    EditCharScrollBar->SetPosition(StartupSettings.EditChar);
    EditCharScrollBar->SetCursor(crHandPoint);
    // Attached after the starting position is set: the change handler paints the edit grid and
    // updates UpDown1, and neither exists yet at this point.
    EditCharScrollBar->OnChange = [this](TObject* s) { EditCharScrollBarChange(s); };
    EditCharScrollBar->OnKeyPress = [this](TObject* s, std::uint8_t& key) { EditCharScrollBarKeyPress(s, key); };

    UpDown1 = Place(new TUpDown(this), 138, 334, 17, 22, "Select a char");
    UpDown1->SetMin(0);
    UpDown1->SetMax(255);
    UpDown1->SetPosition(1);
    UpDown1->SetCursor(crHandPoint);
    UpDown1->OnClick = [this](TObject* s, TUDBtnType button) { UpDown1Click(s, button); };
}

void TForm1::createTimerAndDialogs()
{
    // Created switched off; FormCreate starts it once the character set has been attempted, and
    // its first tick switches it off again.
    Startup = std::make_unique<TTimer>();
    Startup->SetEnabled(false);
    Startup->SetInterval(1);
    Startup->OnTimer = [this](TObject* s) { StartupTimer(s); };

    OpenDialog1 = std::make_unique<TOpenDialog>();
    SaveDialog1 = std::make_unique<TSaveDialog>();
    // Both dialogs share extension and filters, so they are set through the common base class.
    for (TFileDialogBase* dialog : {static_cast<TFileDialogBase*>(OpenDialog1.get()),
                                    static_cast<TFileDialogBase*>(SaveDialog1.get())}) {
        dialog->DefaultExt = "lcd";
        dialog->Filter = "LCD font files|*.lcd|All files|*.*";
        dialog->FilterIndex = 1;
    }
    OpenDialog1->Title = "Open LCD Font File";
    SaveDialog1->Title = "Save LCD Font File";
}

// ---------------------------------------------------------------------------------------------------------
// Start-up and shut-down

void TForm1::createGrids()
{
    // Ties a grid to its record in both directions: the record gets the grid to paint on, and the
    // grid's draw event goes to CharDrawCell, which searches for the record by grid. Pixels start
    // blank until glyphs are loaded into them.
    const auto bind = [this](TDrawGrid* grid, TCharCell& cell, TColor offColor) {
        grid->OnDrawCell = [this](TObject* s, int col, int row, TRect rect, TGridDrawState state) {
            CharDrawCell(s, col, row, rect, state);
        };
        cell.Pixels = {};
        cell.Grid = grid;
        cell.OnColor = SetPixelColor;
        cell.OffColor = offColor;
    };
    const auto smallGrid = [this](int left, int top, const char* hint) {
        auto* grid = Place(new TDrawGrid(this), left, top, 34, 63, hint);
        SetUpPixelGrid(grid, false);
        return grid;
    };

    // Positions are taken from the panel, so moving ShLCD moves its cells too. The cell at column
    // 2, row 1 lies at 8 + 10 + 82 = 100 from the left and 8 + 10 + 68 = 86 from the top.
    for (int row = 0; row < LcdRows; ++row)
        for (int col = 0; col < LcdColumns; ++col)
            bind(smallGrid(ShLCD->Left() + 10 + 41 * col, ShLCD->Top() + 10 + 68 * row, "LCD area"),
                 LcdCells[col][row], ClearPixelColor);
    for (int code = 0; code < UserCharCount; ++code)
        bind(smallGrid(ShMem->Left() + 4 + 41 * code, ShMem->Top() + 4, "User defined characters"), MemCells[code],
             ClearPixelColor);

    auto* editGrid = Place(new TDrawGrid(this), ShChB->Left() + 4, ShChB->Top() + 4, 68, 126, EditGridHint);
    SetUpPixelGrid(editGrid, true);
    // The three mouse events together make up one stroke: press chooses the mode, move goes on
    // painting, release ends it.
    editGrid->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        ChBMouseDown(s, b, sh, x, y);
    };
    editGrid->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { ChBMouseMove(s, sh, x, y); };
    editGrid->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        ChBMouseUp(s, b, sh, x, y);
    };
    bind(editGrid, ChBCell, EditClearPixelColor);

    bind(smallGrid(ShChL->Left() + 4, ShChL->Top() + 4, "Edited character"), ChLCell, ClearPixelColor);
}

void TForm1::FormCreate(TObject* /*Sender*/)
{
    // Comes first because restoring the settings can already paint the edit grid and does paint
    // the display cells.
    createGrids();
    PaintMode = PaintIdle;
    // Gives the command list and the second code a consistent state, which stands if the settings
    // hold no command.
    selectCommand(StartupSettings.Command);
    LoadConfig();
    // Called directly so that the labels and the preview are filled even when the restored
    // position equals the starting one and nothing has changed.
    EditCharScrollBarChange(EditCharScrollBar);
    // Must follow LoadConfig, which supplies the file name. A failed load is reported, startup
    // goes on, and the flag stops SaveFont from writing over that file.
    fontFileUnread_ = !Dispatch([this] { LoadFont(); });
    Startup->SetEnabled(true);
}

void TForm1::StartupTimer(TObject* /*Sender*/)
{
    // The first full repaint after the set was loaded; the painting done during FormCreate still
    // used the glyphs from before the load.
    ShowRefresh();
    Startup->SetEnabled(false);
}

void TForm1::FormClose(TObject* /*Sender*/, TCloseAction& Action)
{
    // Each step reports its own failure; settings that cannot be written never keep the window open.
    Dispatch([this] { SaveConfig(); });
    // If writing fails, the first close is cancelled; a second close that fails again finds the
    // flag set and goes through, so the user is never locked in.
    if (!Dispatch([this] { SaveFont(); }) && !closeFailedBefore_) {
        // Stay open once, so the set can still be saved elsewhere.
        closeFailedBefore_ = true;
        Action = caNone;
    }
}

void TForm1::InfoClick(TObject* /*Sender*/)
{
    ShowMessageBox("Dotrune v1.00", "Information", TMsgIcon::None);
}

// ---------------------------------------------------------------------------------------------------------
// Transforms

void TForm1::runTransform(TTransform transform)
{
    // ShowRefresh reloads the edit and preview cells from FontChars, so what stays visible after a
    // transform is the glyph stored in the set.
    ApplyTransform(transform, static_cast<std::uint8_t>(EditCharScrollBar->Position()), ChBCell, ChLCell, FontChars);
    ShowRefresh();
}

void TForm1::RotLeftClick(TObject*) { runTransform(TTransform::RotLeft); }
void TForm1::RotRightClick(TObject*) { runTransform(TTransform::RotRight); }
void TForm1::RotUpClick(TObject*) { runTransform(TTransform::RotUp); }
void TForm1::RotDownClick(TObject*) { runTransform(TTransform::RotDown); }
void TForm1::MirrorLRClick(TObject*) { runTransform(TTransform::MirrorLR); }
void TForm1::MirrorUDClick(TObject*) { runTransform(TTransform::MirrorUD); }
void TForm1::FullClick(TObject*) { runTransform(TTransform::Full); }
void TForm1::EmptyClick(TObject*) { runTransform(TTransform::Empty); }

// ---------------------------------------------------------------------------------------------------------
// Character-set file

void TForm1::LoadFont()
{
    LoadFontFile(FontFile, FontChars);
}

void TForm1::SaveFont()
{
    // The set in memory is not what that file held: writing it there would lose the file's glyphs.
    if (fontFileUnread_)
        throw std::runtime_error(SetNotSaved);
    SaveFontFile(FontFile, FontChars);
}

// ---------------------------------------------------------------------------------------------------------
// Glyph commands

void TForm1::CommandBoxChange(TObject* /*Sender*/)
{
    enableSecondCode();
}

void TForm1::selectCommand(int index)
{
    CommandBox->SetItemIndex(index);
    enableSecondCode();
}

void TForm1::enableSecondCode()
{
    // No command is selected only after a restored index outside the list (the list's change event
    // always brings one); the second code then plays no part.
    const auto command = GlyphCommandAt(CommandBox->ItemIndex());
    // The test of the optional comes first, so an index without a command disables the field
    // instead of reading an empty value.
    EditTarget->SetEnabled(command && CommandNeedsTarget(*command));
}

void TForm1::GoClick(TObject* /*Sender*/)
{
    // The command works on the set alone, using the codes from the track bar and the spin edit.
    // Without a selected command only the repaint takes place.
    const auto edited = static_cast<std::uint8_t>(EditCharScrollBar->Position());
    const auto second = static_cast<std::uint8_t>(EditTarget->Value());
    if (const auto command = GlyphCommandAt(CommandBox->ItemIndex()))
        RunGlyphCommand(*command, edited, second, FontChars);
    ShowRefresh();
}

// ---------------------------------------------------------------------------------------------------------
// Clipboard export

std::string TForm1::TextMask(std::string mask, std::uint8_t code)
{
    // The leading :: is needed because the member of the same name hides the free function.
    return ::TextMask(mask, code, FontChars);
}

void TForm1::ClipboardCopyClick(TObject* /*Sender*/)
{
    // Collects the ticks by code from the list, so the export can be built from the mask, the
    // ticks and the set without knowing about controls.
    std::array<bool, UserCharCount> ticked{};
    for (int code = 0; code < UserCharCount; ++code)
        ticked[static_cast<std::size_t>(code)] = MemList->Checked(code);
    ClipboardSetAsText(ClipboardText(ClipMask, ticked, FontChars));
}

// ---------------------------------------------------------------------------------------------------------
// Rendering

void TForm1::ShowChar(TCharCell cell)
{
    if (!cell.Grid)
        return;
    TCanvas& canvas = cell.Grid->Canvas();
    for (int row = 0; row < GlyphRows; ++row)
        for (int col = 0; col < GlyphColumns; ++col) {
            // Pixels are indexed column first, then row, as LcdCells and LcdText are.
            canvas.SetBrushColor(cell.Pixels[col][row] ? cell.OnColor : cell.OffColor);
            canvas.FillRect(cell.Grid->CellRect(col, row));
        }
    // A user-definable cell also shows its code's glyph in the list: painting one loads its record from
    // the set and rewrites its MemList line (the line keeps its tick), whatever copy was passed.
    for (int code = 0; code < UserCharCount; ++code) {
        if (MemCells[code].Grid != cell.Grid)
            continue;
        MemCells[code].Pixels = FontChars[code];
        MemList->SetItem(code, MemListLine(code, FontChars[code]));
    }
}

// Serves the draw events of all the pixel grids. It paints from the stored record, so a caller of
// ShowChar must keep the record up to date too, or the next draw event brings back the old pixels.
void TForm1::CharDrawCell(TObject* Sender, int ACol, int ARow, TRect /*Rect*/, TGridDrawState /*State*/)
{
    const TCharCell* found = nullptr;
    // Grids are compared as TObject pointers, the type of Sender; records whose grid is gone are
    // skipped and the first match wins.
    const auto match = [&](const TCharCell& cell) {
        if (!found && cell.Grid && static_cast<TObject*>(cell.Grid) == Sender)
            found = &cell;
    };
    for (const auto& column : LcdCells)
        for (const auto& cell : column)
            match(cell);
    for (const auto& cell : MemCells)
        match(cell);
    match(ChBCell);
    match(ChLCell);
    // The range test guards the index into Pixels in case the grid reports a cell outside the
    // glyph.
    if (!found || ACol < 0 || ACol >= GlyphColumns || ARow < 0 || ARow >= GlyphRows)
        return;
    TCanvas& canvas = found->Grid->Canvas();
    canvas.SetBrushColor(found->Pixels[ACol][ARow] ? found->OnColor : found->OffColor);
    canvas.FillRect(found->Grid->CellRect(ACol, ARow));
}

void TForm1::ShowLCD()
{
    for (int row = 0; row < LcdRows; ++row)
        for (int col = 0; col < LcdColumns; ++col) {
            // Two lookups: the code at this display position, then that code's glyph in the set.
            LcdCells[col][row].Pixels = FontChars[LcdText[col][row]];
            ShowChar(LcdCells[col][row]);
        }
}

void TForm1::ShowMem()
{
    // Through ShowChar this also rewrites the eight lines of the list.
    for (int code = 0; code < UserCharCount; ++code) {
        MemCells[code].Pixels = FontChars[code];
        ShowChar(MemCells[code]);
    }
}

void TForm1::ShowRefresh()
{
    ShowLCD();
    ShowMem();
    // The edit cell is reloaded from the set, so pixels that were never stored in FontChars are
    // dropped here.
    ChBCell.Pixels = FontChars[static_cast<std::uint8_t>(EditCharScrollBar->Position())];
    ChLCell.Pixels = ChBCell.Pixels;
    ShowChar(ChBCell);
    ShowChar(ChLCell);
}

// ---------------------------------------------------------------------------------------------------------
// Pixel painting

void TForm1::ChBMouseDown(TObject* /*Sender*/, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    // Modifiers are read only at the press, so letting go of Ctrl or Alt during a drag does not
    // change the stroke. Other buttons leave the current mode alone.
    if (Button == mbLeft || Button == mbRight) {
        // The mode is a set of bits: a plain left press is 0, a right press with Ctrl is
        // PaintClearBit together with PaintRowBit, and Ctrl and Alt may be combined.
        PaintMode = Button == mbLeft ? 0 : PaintClearBit;
        if (Shift & ssAlt)
            PaintMode |= PaintColumnBit;
        if (Shift & ssCtrl)
            PaintMode |= PaintRowBit;
    }
    // Zero is a valid mode (set one pixel), so idle is recognised by comparing with PaintIdle and
    // not by testing for zero.
    if (PaintMode > PaintIdle)
        ChBPixel(X, Y);
}

void TForm1::ChBMouseMove(TObject* /*Sender*/, TShiftState /*Shift*/, int X, int Y)
{
    if (PaintMode > PaintIdle)
        ChBPixel(X, Y);
}

void TForm1::ChBMouseUp(TObject* /*Sender*/, TMouseButton /*Button*/, TShiftState /*Shift*/, int /*X*/, int /*Y*/)
{
    // Releasing any button ends the stroke, even if another one is still held down.
    PaintMode = PaintIdle;
}

void TForm1::ChBPixel(int X, int Y)
{
    // Starting at -1 makes a position that yields no cell fail the range test, as does a drag that
    // leaves the glyph.
    int col = -1;
    int row = -1;
    ChBCell.Grid->MouseToCell(X, Y, col, row);
    if (col < 0 || col >= GlyphColumns || row < 0 || row >= GlyphRows)
        return;

    // PaintGlyph decides from the mode and the cell what the new pixels are and whether a full
    // refresh is due; this method only carries the result to the records and the screen.
    const TPaintStep step = PaintGlyph(PaintMode, col, row, ChBCell.Pixels);
    ChBCell.Pixels = step.Pixels;

    const auto edited = static_cast<std::uint8_t>(EditCharScrollBar->Position());
    if (step.Refresh) {
        ShowChar(ChBCell);
        ChLCell.Pixels = ChBCell.Pixels;
        ShowChar(ChLCell);
        // The glyph has to be in the set before ShowLCD runs, because ShowLCD reads FontChars and
        // would otherwise paint the old one.
        FontChars[edited] = ChLCell.Pixels;
        ShowLCD();
    }
    // Display cells that show the edited code are painted directly from the edit cell, whether or
    // not the step asked for a refresh.
    for (int r = 0; r < LcdRows; ++r)
        for (int c = 0; c < LcdColumns; ++c)
            if (LcdText[c][r] == edited) {
                LcdCells[c][r].Pixels = ChBCell.Pixels;
                ShowChar(LcdCells[c][r]);
            }
    // Only the first UserCharCount codes have a cell in the user-definable strip; painting it
    // updates the code's list line as well.
    if (edited < UserCharCount) {
        MemCells[edited].Pixels = ChBCell.Pixels;
        ShowChar(MemCells[edited]);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Character selection

std::string TForm1::IntToBin(std::int32_t Value, std::uint8_t Digits)
{
    // Without the leading :: the member would call itself without end.
    return ::IntToBin(Value, Digits);
}

// Loads the selected code into the edit and preview cells and writes it in its several forms; code
// 65 shows as "A", "65" and "0x41".
void TForm1::EditCharScrollBarChange(TObject* /*Sender*/)
{
    const auto code = static_cast<std::uint8_t>(EditCharScrollBar->Position());
    ChBCell.Pixels = FontChars[code];
    ChLCell.Pixels = ChBCell.Pixels;
    ShowChar(ChBCell);
    ShowChar(ChLCell);
    Label2->SetCaption(std::string(1, static_cast<char>(code)));
    LabelNumDec->SetCaption(std::to_string(code));
    LabelNumHex->SetCaption("0x" + HexByte(code));
    LabelNumBin->SetCaption(IntToBin(code, 8));
    // Keeps the up-down control at the same value as the bar, so both reach their limits of 0 and
    // 255 together.
    UpDown1->SetPosition(code);
}

void TForm1::EditCharScrollBarKeyPress(TObject* /*Sender*/, std::uint8_t& Key)
{
    // The typed character is itself the new code: pressing "A" selects 65. EditCharScrollBarChange
    // does the rest.
    EditCharScrollBar->SetPosition(Key);
}

void TForm1::UpDown1Click(TObject* /*Sender*/, TUDBtnType Button)
{
    // Uses only the direction of the click and steps from the bar's position, which is the one
    // that counts.
    EditCharScrollBar->SetPosition(EditCharScrollBar->Position() + (Button == btNext ? 1 : -1));
}

// ---------------------------------------------------------------------------------------------------------
// Display text entry

void TForm1::LcdStrKeyDown(TObject* /*Sender*/, std::uint16_t& /*Key*/, TShiftState Shift)
{
    // Stored for LcdStrKeyPress, which needs to know whether Ctrl is down.
    LcdShift = Shift;
}

void TForm1::LcdStrKeyUp(TObject* /*Sender*/, std::uint16_t& /*Key*/, TShiftState Shift)
{
    LcdShift = Shift;
}

void TForm1::LcdStrKeyPress(TObject* /*Sender*/, std::uint8_t& Key)
{
    int col = LcdStr->Col();
    int row = LcdStr->Row();
    std::uint8_t code = Key;
    // A press of Space is 32 with or without Ctrl, so only the stored modifiers can turn it into
    // code 0. Ctrl with a letter already arrives as 1 to 26.
    if (code == 32 && (LcdShift & ssCtrl))
        code = 0;
    LcdStr->SetCells(col, row, DisplayCellText(code));
    // LcdText is the text that gets saved and drawn; the string grid only mirrors it, so both have
    // to be written together.
    LcdText[col][row] = code;
    LcdCells[col][row].Pixels = FontChars[code];
    ShowChar(LcdCells[col][row]);
    // After the last column the cursor moves to the start of the other row: 1 - row turns 0 into 1
    // and 1 into 0, so typing runs round the display. This depends on there being exactly two
    // rows.
    if (++col == LcdColumns) {
        col = 0;
        row = 1 - row;
    }
    LcdStr->SetCol(col);
    LcdStr->SetRow(row);
}

// ---------------------------------------------------------------------------------------------------------
// File commands

void TForm1::setFileCaption(const std::string& prefix)
{
    SetCaption(prefix, ExtractFileName(FontFile));
}

void TForm1::OpenFileButtonClick(TObject* /*Sender*/)
{
    OpenDialog1->FileName = ExtractFileName(FontFile);
    OpenDialog1->InitialDir = ExtractFilePath(FontFile);
    if (!OpenDialog1->Execute())
        return;
    // Checked before FontFile changes, so a refused name leaves the current file as it was. The
    // settings file could not hold such a name on its single line.
    if (!FitsOnASettingsLine(OpenDialog1->FileName))
        throw std::runtime_error(NameNotOnOneLine);
    FontFile = OpenDialog1->FileName;
    // A name without a file behind it is accepted with the set in memory: there are no glyphs to
    // lose, so closing may write the set there.
    fontFileUnread_ = false;
    if (!FileExists(FontFile))
        return;
    setFileCaption("5x7 Dotrune - ");
    // Until the file has been read, closing must not write the set in memory over it.
    fontFileUnread_ = true;
    // If this throws, the lines after it are skipped and the flag stays set under the new name.
    LoadFont();
    fontFileUnread_ = false;
    ShowRefresh();
}

void TForm1::SaveFileButtonClick(TObject* /*Sender*/)
{
    SaveDialog1->FileName = ExtractFileName(FontFile);
    SaveDialog1->InitialDir = ExtractFilePath(FontFile);
    if (!SaveDialog1->Execute())
        return;
    if (!FitsOnASettingsLine(SaveDialog1->FileName))
        throw std::runtime_error(NameNotOnOneLine);
    FontFile = SaveDialog1->FileName;
    // Cleared before SaveFont, which refuses to write while it is set; the user has just named
    // this target, so writing there is intended.
    fontFileUnread_ = false;
    setFileCaption("5x7 Dotrune - ");
    SaveFont();
    // Saved: a later close that cannot write keeps the window open once again.
    closeFailedBefore_ = false;
}

// ---------------------------------------------------------------------------------------------------------
// Settings file

void TForm1::LoadConfig()
{
    // Three outcomes are kept apart: reading failed (not readable), no settings file (readable but
    // empty), and values read.
    std::optional<TSettingsValues> read;
    const bool readable = Dispatch([&] { read = ReadSettingsFile(ConfigFileName()); });
    settingsUnread_ = !readable;
    if (readable && !read)
        return;  // no settings file: the start-up values stand
    // After a failed read an empty set of values is applied, which changes no setting, and the
    // caption and display text are still brought up to date.
    applySettings(read.value_or(TSettingsValues{}));
    // A remembered file that no longer exists is forgotten here, before FormCreate loads the set.
    if (!FileExists(FontFile))
        FontFile.clear();
    setFileCaption("Dotrune - ");
    showDisplayText();
}

void TForm1::applySettings(const TSettingsValues& values)
{
    // A malformed number is reported and leaves its setting as it was; the other keys still apply.
    const auto applyNumber = [](const std::optional<std::string>& value, const auto& apply) {
        if (value)
            Dispatch([&] { apply(StrToInt(*value)); });
    };

    // A key missing from the file leaves its current value in place, here and for the settings
    // below.
    if (values.FontFile)
        FontFile = *values.FontFile;
    if (values.ClipboardMask)
        ClipMask = *values.ClipboardMask;
    applyNumber(values.Top, [this](int v) { SetTop(v); });
    applyNumber(values.Left, [this](int v) { SetLeft(v); });
    applyNumber(values.EditChar, [this](int v) { EditCharScrollBar->SetPosition(v); });
    applyNumber(values.Command, [this](int v) { selectCommand(v); });
    applyNumber(values.EditTarget, [this](int v) { EditTarget->SetValue(v); });
    for (int row = 0; row < LcdRows; ++row) {
        const auto& text = values.Text[static_cast<std::size_t>(row)];
        if (!text)
            continue;
        // The stored row is decoded into one code per display column; the grid text and the pixels
        // follow later in showDisplayText.
        const auto codes = ParseDisplayRow(*text);
        for (int col = 0; col < LcdColumns; ++col)
            LcdText[col][row] = codes[static_cast<std::size_t>(col)];
    }
    for (int code = 0; code < UserCharCount; ++code) {
        const auto& tick = values.CopyMaskedText[static_cast<std::size_t>(code)];
        // Only "1" ticks the line; any other stored value clears it, and a missing one leaves it
        // alone.
        if (tick)
            MemList->SetChecked(code, *tick == "1");
    }
}

// The display text in LcdStr, each code by the display rule, and the display cells repainted.
void TForm1::showDisplayText()
{
    for (int row = 0; row < LcdRows; ++row)
        for (int col = 0; col < LcdColumns; ++col)
            LcdStr->SetCells(col, row, DisplayCellText(LcdText[col][row]));
    ShowLCD();
}

void TForm1::SaveConfig()
{
    // Settings that could not be read are still in their file: closing leaves them there, and says so once.
    if (settingsUnread_) {
        // The flag matters when the first close is held back by the character set: the second
        // close then skips the settings without repeating the message.
        if (!settingsUnreadReported_) {
            settingsUnreadReported_ = true;
            throw std::runtime_error(SettingsNotSaved);
        }
        return;
    }
    TSettings settings;
    settings.FontFile = FontFile;
    settings.ClipboardMask = ClipMask;
    settings.Top = Top();
    settings.Left = Left();
    settings.EditChar = EditCharScrollBar->Position();
    settings.Command = CommandBox->ItemIndex();
    settings.EditTarget = EditTarget->Value();
    // The raw codes are saved, not the cell texts, in which code 5 would read "(5)".
    settings.Text = LcdText;
    for (int code = 0; code < UserCharCount; ++code)
        settings.CopyMaskedText[static_cast<std::size_t>(code)] = MemList->Checked(code);
    SaveSettingsFile(ConfigFileName(), settings);
}

// ---------------------------------------------------------------------------------------------------------
// Mask dialog

void TForm1::ClipboardMaskClick(TObject* /*Sender*/)
{
    // Show does not wait for the dialog to close, so this window stays usable meanwhile;
    // ClipboardCopyClick reads ClipMask anew at each click.
    Form2->Show();
}
