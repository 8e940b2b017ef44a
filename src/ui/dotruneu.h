#pragma once

#include "model/char_cell.h"
#include "model/transforms.h"
#include "platform/button.h"
#include "platform/check_list_box.h"
#include "platform/combo_box.h"
#include "platform/dialogs.h"
#include "platform/draw_grid.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/shape.h"
#include "platform/spin_edit.h"
#include "platform/string_grid.h"
#include "platform/timer.h"
#include "platform/track_bar.h"
#include "platform/up_down.h"

#include <cstdint>
#include <memory>
#include <string>

struct TSettingsValues;

// Modifier keys of the latest key-down or key-up in the display text grid.
extern TShiftState LcdShift;

// The main window: the simulated display, the user-definable strip and list, the glyph editor,
// character selection, glyph commands, file commands and clipboard copy.
class TForm1 : public TForm {
public:
    TForm1();
    ~TForm1() override;

    // The window's components.
    TShape* Shape1;
    TShape* ShLCD;
    TShape* ShChB;
    TShape* ShChL;
    TLabel* Label2;
    TShape* ShMem;
    TLabel* Label1;
    TSpeedButton* OpenFileButton;
    TSpeedButton* SaveFileButton;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TLabel* LabelNumDec;
    TLabel* LabelNumHex;
    TLabel* LabelNumBin;
    TStringGrid* LcdStr;
    TButton* RotLeft;
    TButton* RotRight;
    TButton* RotUp;
    TButton* RotDown;
    TButton* MirrorLR;
    TButton* MirrorUD;
    TButton* Full;
    TButton* Empty;
    TSpinEdit* EditTarget;
    TButton* Go;
    TComboBox* CommandBox;
    TCheckListBox* MemList;
    TButton* ClipboardMask;
    TButton* ClipboardCopy;
    TButton* Info;
    TTrackBar* EditCharScrollBar;
    TUpDown* UpDown1;
    std::unique_ptr<TTimer> Startup;
    std::unique_ptr<TOpenDialog> OpenDialog1;
    std::unique_ptr<TSaveDialog> SaveDialog1;

    // Transforms of the edited glyph.
    void RotLeftClick(TObject* Sender);
    void RotRightClick(TObject* Sender);
    void RotUpClick(TObject* Sender);
    void RotDownClick(TObject* Sender);
    void MirrorLRClick(TObject* Sender);
    void MirrorUDClick(TObject* Sender);
    void FullClick(TObject* Sender);
    void EmptyClick(TObject* Sender);

    // The character-set file named by FontFile.
    void LoadFont();
    void SaveFont();

    // Glyph commands.
    void CommandBoxChange(TObject* Sender);
    void GoClick(TObject* Sender);

    // Clipboard export.
    std::string TextMask(std::string mask, std::uint8_t code);
    void ClipboardCopyClick(TObject* Sender);

    // Start-up and shut-down.
    void FormCreate(TObject* Sender);
    void StartupTimer(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void InfoClick(TObject* Sender);

    // Rendering.
    void ShowLCD();
    void ShowMem();
    void ShowRefresh();
    void ShowChar(TCharCell cell);
    void CharDrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);

    // Pixel painting on the edit grid.
    void ChBPixel(int X, int Y);
    void ChBMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ChBMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void ChBMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    // Character selection.
    void EditCharScrollBarChange(TObject* Sender);
    void EditCharScrollBarKeyPress(TObject* Sender, std::uint8_t& Key);
    void UpDown1Click(TObject* Sender, TUDBtnType Button);
    static std::string IntToBin(std::int32_t Value, std::uint8_t Digits);

    // Display text entry.
    void LcdStrKeyDown(TObject* Sender, std::uint16_t& Key, TShiftState Shift);
    void LcdStrKeyPress(TObject* Sender, std::uint8_t& Key);
    void LcdStrKeyUp(TObject* Sender, std::uint16_t& Key, TShiftState Shift);

    // File commands.
    void OpenFileButtonClick(TObject* Sender);
    void SaveFileButtonClick(TObject* Sender);

    // Settings file.
    void LoadConfig();
    void SaveConfig();

    // Mask dialog.
    void ClipboardMaskClick(TObject* Sender);

private:
    // Set while the set in memory is not what FontFile holds because reading it failed: closing then
    // must not write over that file. An Open or a Save that names a file clears it.
    bool fontFileUnread_ = false;
    // A close that could not write the character set keeps the window open once.
    bool closeFailedBefore_ = false;
    // Set when the settings file exists but could not be read: closing does not write over it.
    bool settingsUnread_ = false;
    bool settingsUnreadReported_ = false;

    void layOut();
    void setUpWindow();
    void createPanels();
    void createCodeNumbers(int first, int last);
    void createFileButtons();
    void createCodeIndicators();
    void createDisplay();
    void createTransformButtons();
    void createCommands();
    void createList();
    void createSelection();
    void createTimerAndDialogs();
    void createGrids();
    void runTransform(TTransform transform);
    // Selects a command without a change event, and enables the second code as that command needs.
    void selectCommand(int index);
    // Enables the second code as the selected command needs it.
    void enableSecondCode();
    void setFileCaption(const std::string& prefix);
    // Settings read from their file, applied key by key in the file's order.
    void applySettings(const TSettingsValues& values);
    void showDisplayText();
};

extern TForm1* Form1;

// The display rule: "(k)" below 32, else the character of code k.
std::string DisplayCellText(std::uint8_t code);
// The MemList line of a user-definable code: "k : RR,RR,RR,RR,RR,RR,RR,RR".
std::string MemListLine(int code, const TCharPixels& glyph);
