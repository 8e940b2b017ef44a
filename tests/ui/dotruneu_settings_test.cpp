/*
 * Runs the main window against settings files in a temporary folder and checks what start-up takes
 * from them, what closing writes back and what is said when either fails. A Settings value becomes
 * file text through File(), StartWith() writes that text as dotrune.ini and starts the window, and
 * the tests then look at the controls and the program's globals. CloseWindow() makes the program
 * write its settings, which are compared with the expected text. The file has to be in place
 * before the start, and loops over several cases end each run with EndRun() before the next one
 * begins.
 */
#include "main_window_fixture.h"

#include "files/file_helpers.h"
#include "support/set_file_text.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string ZeroRow = "00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00";

// The file that closing writes after a first run in which nothing changed.
const std::string StartUpSettings =
    "FontFile=\r\n"
    "ClipboardMask=\r\n"
    "Top=106\r\n"
    "Left=254\r\n"
    "EditChar=16\r\n"
    "Command=0\r\n"
    "EditTarget=65\r\n"
    "Text0=" + ZeroRow + "\r\n"
    "Text1=" + ZeroRow + "\r\n"
    "CopyMaskedText0=0\r\n"
    "CopyMaskedText1=0\r\n"
    "CopyMaskedText2=0\r\n"
    "CopyMaskedText3=0\r\n"
    "CopyMaskedText4=0\r\n"
    "CopyMaskedText5=0\r\n"
    "CopyMaskedText6=0\r\n"
    "CopyMaskedText7=0\r\n";

// A glyph for each code of the set file "set.lcd" that the settings below name.
TCharPixels GlyphOf(int code)
{
    // Row 0 holds the low five bits of the code and row 1 the upper three, so the 256 glyphs all
    // differ: code 65 gives 1 and 2. Row 7 is full, which keeps the glyph of code 0 from being
    // blank.
    TCharPixels glyph{};
    SetRowValue(glyph, 0, static_cast<std::uint32_t>(code & 0x1F));
    SetRowValue(glyph, 1, static_cast<std::uint32_t>(code >> 5));
    SetRowValue(glyph, 7, 0x1F);
    return glyph;
}

std::string SetFileBytes()
{
    TFontChars font{};
    for (int code = 0; code < 256; ++code)
        font[code] = GlyphOf(code);
    return SetFileText(font);
}

// Every setting away from its start-up value. The numbers are the keys a malformed value can replace.
struct Settings {
    // The values are kept as text rather than as numbers, so a test can put in something that is
    // no number and File() still writes it unchanged.
    std::string fontFile;
    std::string mask = " #x0h = #x7h ";
    std::string top = "140";
    std::string left = "310";
    std::string editChar = "65";
    std::string command = "3";
    std::string editTarget = "200";
    std::string text0 = "48,69,20,0D,00,FF,7E,41,42,43,44,45,46,47,01,1F";
    std::string text1 = "30,31,32,33,34,35,36,37,38,39,3A,3B,3C,3D,3E,3F";
    std::array<const char*, UserCharCount> ticks{"1", "0", "0", "1", "0", "0", "1", "1"};

    // Puts the keys in the order in which closing writes them, with CR LF after each line. Tests
    // compare the result byte for byte with the written file, so another order here would break
    // them.
    std::string File() const
    {
        std::string text = "FontFile=" + fontFile + "\r\nClipboardMask=" + mask + "\r\nTop=" + top +
                           "\r\nLeft=" + left + "\r\nEditChar=" + editChar + "\r\nCommand=" + command +
                           "\r\nEditTarget=" + editTarget + "\r\nText0=" + text0 + "\r\nText1=" + text1 + "\r\n";
        for (int code = 0; code < UserCharCount; ++code)
            text += "CopyMaskedText" + std::to_string(code) + "=" + ticks[static_cast<std::size_t>(code)] + "\r\n";
        return text;
    }
};

class SettingsTest : public MainWindowTest {
protected:
    // Hidden entries are listed too, so a leftover temporary file would show up. QDir sorts by
    // name unless told otherwise, which lets callers compare with a fixed list.
    std::vector<std::string> TempDirNames() const
    {
        std::vector<std::string> names;
        for (const QString& name : QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            names.push_back(name.toStdString());
        return names;
    }

    void StartWith(const std::string& settings)
    {
        WriteFile("dotrune.ini", settings);
        Start();
    }

    // Settings naming "set.lcd", which holds GlyphOf(code) for every code.
    Settings NamingTheSet()
    {
        // Writes the set file as well, because a font file name that leads to no file is dropped
        // at start-up.
        WriteFile("set.lcd", SetFileBytes());
        Settings settings;
        settings.fontFile = Path("set.lcd");
        return settings;
    }

    std::vector<std::string> LcdStrRow(int row) const
    {
        std::vector<std::string> texts;
        for (int col = 0; col < LcdColumns; ++col)
            texts.push_back(form1->LcdStr->Cells(col, row));
        return texts;
    }

    std::vector<int> LcdTextRow(int row) const
    {
        std::vector<int> codes;
        for (int col = 0; col < LcdColumns; ++col)
            codes.push_back(LcdText[col][row]);
        return codes;
    }

    std::vector<bool> Ticks() const
    {
        std::vector<bool> ticks;
        for (int code = 0; code < UserCharCount; ++code)
            ticks.push_back(form1->MemList->Checked(code));
        return ticks;
    }

    // Reads the text that the combo box shows, where ItemIndex() gives a number. The cast is
    // unchecked and holds as long as the control is built on a QComboBox.
    std::string CommandText() const
    {
        return static_cast<QComboBox*>(form1->CommandBox->Widget())->currentText().toStdString();
    }

    // The start-up values of the five numbered settings.
    void ExpectStartUpNumbers() const
    {
        EXPECT_EQ(form1->Top(), 106);
        EXPECT_EQ(form1->Left(), 254);
        EXPECT_EQ(form1->EditCharScrollBar->Position(), 16);
        EXPECT_EQ(form1->CommandBox->ItemIndex(), 0);
        EXPECT_TRUE(form1->EditTarget->Enabled());
        EXPECT_EQ(form1->EditTarget->Value(), 65);
    }

    // The display text and the caption are left out because they depend on whether there was a
    // settings file, even when that file sets nothing.
    void ExpectStartUpValues() const
    {
        ExpectStartUpNumbers();
        EXPECT_EQ(ClipMask, "");
        EXPECT_EQ(Ticks(), std::vector<bool>(UserCharCount, false));
    }
};

TEST_F(SettingsTest, FirstRunWithoutAFileKeepsTheStartUpValuesAndClosingWritesThemAll)
{
    Start();

    // With a settings file, even one lacking every key, start-up goes on to a caption with a dash
    // and to (0) in each display cell. Without a file neither step happens, and closing creates
    // the file.
    EXPECT_EQ(Caption(), "Dotrune");
    EXPECT_EQ(LcdStrRow(0), std::vector<std::string>(LcdColumns, ""));
    EXPECT_EQ(LcdStrRow(1), std::vector<std::string>(LcdColumns, ""));
    ExpectStartUpValues();
    EXPECT_EQ(form1->LabelNumDec->Caption(), "16");
    EXPECT_EQ(CommandText(), "Copy to");
    EXPECT_EQ(FontFile, "");

    EXPECT_TRUE(CloseWindow());
    EXPECT_EQ(ReadFile(SettingsPath()), StartUpSettings);
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(SettingsTest, FileWithoutAnyKeyStillSetsTheCaptionAndTheDisplayText)
{
    struct Case {
        const char* name;
        const char* file;
    };
    // The second file has an unknown key, a section heading, a line with nothing before the equals
    // sign and a line without one. All are passed over without an error box.
    const Case cases[] = {
        {"empty file", ""},
        {"other keys only", "Other=1\r\n[Section]\r\n=Top\r\nno equals sign\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(c.file);

        EXPECT_EQ(Caption(), "Dotrune - ");
        EXPECT_EQ(LcdStrRow(0), std::vector<std::string>(LcdColumns, "(0)"));
        EXPECT_EQ(LcdStrRow(1), std::vector<std::string>(LcdColumns, "(0)"));
        ExpectStartUpValues();
        EXPECT_TRUE(dialogs.Messages.empty());
        EndRun();
    }
}

TEST_F(SettingsTest, EverySettingIsReadAndWrittenBackByteForByte)
{
    // The path has an equals sign in both the folder and the file name, and the mask has one as
    // well as blanks at both ends. They come back whole only if a line is split at its first
    // equals sign and the value is not trimmed.
    ASSERT_TRUE(QDir(dir.path()).mkpath("a=b"));
    WriteFile("a=b/x=y.lcd", SetFileBytes());
    Settings settings;
    settings.fontFile = Path("a=b/x=y.lcd");
    settings.mask = "  DB #x0h,#x1h = ; #i  ";
    const std::string file = settings.File();
    StartWith(file);

    EXPECT_EQ(FontFile, Path("a=b/x=y.lcd"));
    EXPECT_EQ(Caption(), "Dotrune - x=y.lcd");
    EXPECT_EQ(ClipMask, "  DB #x0h,#x1h = ; #i  ");
    EXPECT_EQ(form1->Top(), 140);
    EXPECT_EQ(form1->Left(), 310);
    EXPECT_EQ(form1->EditCharScrollBar->Position(), 65);
    EXPECT_EQ(form1->CommandBox->ItemIndex(), 3);
    EXPECT_EQ(CommandText(), "Change with");
    EXPECT_TRUE(form1->EditTarget->Enabled());
    EXPECT_EQ(form1->EditTarget->Value(), 200);
    EXPECT_EQ(LcdTextRow(0), (std::vector<int>{0x48, 0x69, 0x20, 0x0D, 0x00, 0xFF, 0x7E, 0x41, 0x42, 0x43, 0x44,
                                               0x45, 0x46, 0x47, 0x01, 0x1F}));
    EXPECT_EQ(LcdTextRow(1), (std::vector<int>{0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A,
                                               0x3B, 0x3C, 0x3D, 0x3E, 0x3F}));
    EXPECT_EQ(Ticks(), (std::vector<bool>{true, false, false, true, false, false, true, true}));
    EXPECT_EQ(ScreenGlyph(ChBCell), GlyphOf(65));

    EXPECT_TRUE(CloseWindow());
    EXPECT_EQ(ReadFile(SettingsPath()), file);
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(SettingsTest, WhatTheUserSetIsThereAtTheNextStart)
{
    Start();
    // Saving under this name makes it the current set file. The glyph filled below is written to
    // it on closing, which is how the next run can show it.
    dialogs.AnswerFile(Path("kept.lcd"));
    ClickControl(form1->SaveFileButton);
    form1->SetLeft(333);
    form1->SetTop(222);
    QTest::keyClick(form1->EditCharScrollBar->Widget(), 'A');  // selects code 65
    ClickControl(form1->Full);
    auto* target = form1->EditTarget->Widget();
    target->setFocus();
    // Selects the old number so that typing replaces it. This comes before the command is changed,
    // because "Inverse" disables the field while its value stays 200.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(target, "200");
    auto* command = form1->CommandBox->Widget();
    command->setFocus();
    QTest::keyClick(command, Qt::Key_Down);  // "Inverse", which needs no second code
    form1->LcdStr->Widget()->setFocus();
    QTest::keyClick(form1->LcdStr->Widget(), 'H');
    QTest::keyClick(form1->LcdStr->Widget(), Qt::Key_B, Qt::ControlModifier);
    ClickMemListTick(2);
    ClickMemListTick(6);
    ClickMask();
    QTest::keyClicks(form2->EditClipboardMask->Widget(), "#i");
    ClickControl(form2->ClipboardOK);
    // The effect of the clicks and keys is checked before closing, so that a failure after the
    // restart points to the settings and not to the input.
    ASSERT_EQ(form1->EditCharScrollBar->Position(), 65);
    ASSERT_EQ(form1->CommandBox->ItemIndex(), 1);
    ASSERT_EQ(form1->EditTarget->Value(), 200);
    ASSERT_FALSE(form1->EditTarget->Enabled());
    ASSERT_EQ(ClipMask, "#i");
    // Copied now, because the next start loads the set into FontChars again and a comparison with
    // that would prove nothing about this run.
    const TCharPixels edited = FontChars[65];

    ASSERT_TRUE(CloseWindow());
    EndRun();
    Start();

    EXPECT_EQ(FontFile, Path("kept.lcd"));
    EXPECT_EQ(Caption(), "Dotrune - kept.lcd");
    EXPECT_EQ(form1->Left(), 333);
    EXPECT_EQ(form1->Top(), 222);
    EXPECT_EQ(form1->EditCharScrollBar->Position(), 65);
    EXPECT_EQ(ScreenGlyph(ChBCell), edited);
    EXPECT_EQ(form1->CommandBox->ItemIndex(), 1);
    EXPECT_FALSE(form1->EditTarget->Enabled());
    EXPECT_EQ(form1->EditTarget->Value(), 200);
    EXPECT_EQ(ClipMask, "#i");
    EXPECT_EQ(LcdStrRow(0)[0], "H");
    EXPECT_EQ(LcdStrRow(0)[1], "(2)");
    EXPECT_EQ(LcdText[1][0], 2);
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, true, false, false, false, true, false}));
    EXPECT_TRUE(dialogs.Messages.empty());
}

TEST_F(SettingsTest, PastedMaskKeepsOneLineSoEverySettingComesBackAtTheNextStart)
{
    struct Case {
        const char* name;
        QString clipboard;
        std::string mask;
    };
    // A mask of several lines would spill into the file as lines of its own. In the first case
    // Top=1 would then stand before the real Top line and win, as the first of two equal keys
    // counts. The third text is written as two literals because \x1A followed by b would be read
    // as one longer escape.
    const Case cases[] = {
        {"several lines", QStringLiteral("#x0h\n-5000EditChar=abc\r\nTop=1"), "#x0h"},
        {"CR LF line ends", QStringLiteral("db #x0\r\n"), "db #x0"},
        {"Ctrl+Z", QStringLiteral("a\x1A" "b #i"), "ab #i"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings = NamingTheSet();
        StartWith(settings.File());
        ClickMask();
        QGuiApplication::clipboard()->setText(c.clipboard);
        QWidget* edit = form2->EditClipboardMask->Widget();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        ClickControl(form2->ClipboardOK);
        ASSERT_EQ(ClipMask, c.mask);

        ASSERT_TRUE(CloseWindow());
        // With the mask replaced, File() gives the whole text expected from closing, so any other
        // setting damaged by the paste shows as well.
        settings.mask = c.mask;
        EXPECT_EQ(ReadFile(SettingsPath()), settings.File());
        EndRun();
        Start();

        EXPECT_TRUE(dialogs.Messages.empty());
        EXPECT_EQ(ClipMask, c.mask);
        EXPECT_EQ(FontFile, Path("set.lcd"));
        EXPECT_EQ(form1->Top(), 140);
        EXPECT_EQ(form1->Left(), 310);
        EXPECT_EQ(form1->EditCharScrollBar->Position(), 65);
        EXPECT_EQ(form1->CommandBox->ItemIndex(), 3);
        EXPECT_EQ(form1->EditTarget->Value(), 200);
        EXPECT_EQ(LcdTextRow(1), (std::vector<int>{0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A,
                                                   0x3B, 0x3C, 0x3D, 0x3E, 0x3F}));
        EXPECT_EQ(Ticks(), (std::vector<bool>{true, false, false, true, false, false, true, true}));
        ASSERT_TRUE(CloseWindow());
        EXPECT_EQ(ReadFile(SettingsPath()), settings.File());
        EndRun();
    }
}

TEST_F(SettingsTest, KeysMatchInAnyCaseAndTheFirstWinsWhileValuesKeepEveryByte)
{
    struct Case {
        const char* name;
        const char* file;
        const char* mask;
        int editChar;
    };
    // A key has to match from the start of the line to the equals sign: with a blank on either
    // side it is another key, and the start-up value 16 stays. The value is everything after the
    // first equals sign. In the last case the lone CR inside the key is dropped, so ClipboardMask
    // is recognised, and the last line counts without a line end.
    const Case cases[] = {
        {"lower-case key", "clipboardmask=m\r\neditchar=65\r\n", "m", 65},
        {"upper-case key", "CLIPBOARDMASK=m\r\nEDITCHAR=65\r\n", "m", 65},
        {"first of two lines wins", "ClipboardMask=first\r\nclipboardmask=second\r\nEditChar=65\r\nEDITCHAR=66\r\n",
         "first", 65},
        {"blank before the key", " ClipboardMask=m\r\n EditChar=65\r\n", "", 16},
        {"blank after the key", "ClipboardMask =m\r\nEditChar =65\r\n", "", 16},
        {"\"=\" in the value", "ClipboardMask=a=b==c\r\n", "a=b==c", 16},
        {"blanks around the value", "ClipboardMask=  m  \r\n", "  m  ", 16},
        {"empty value", "ClipboardMask=\r\n", "", 16},
        {"LF line ends, lone CR dropped", "Clipboard\rMask=m\nEditChar=65", "m", 65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(c.file);

        EXPECT_EQ(ClipMask, c.mask);
        EXPECT_EQ(form1->EditCharScrollBar->Position(), c.editChar);
        EXPECT_TRUE(dialogs.Messages.empty());
        EndRun();
    }
}

TEST_F(SettingsTest, DisplayLinesFillTheTextByTheDisplayRule)
{
    struct Case {
        const char* name;
        const char* value;
        std::vector<int> codes;  // row 0, from column 0; the rest are 0
    };
    // Items are hexadecimal and separated by commas. 141 is 0x141, of which the low byte 0x41 is
    // kept. Reading stops at the first character that is no digit, so 41zz gives 0x41, while x43
    // and an item with a leading blank give 0. Items after the sixteenth are dropped.
    const Case cases[] = {
        {"short line", "41,42", {0x41, 0x42}},
        {"long line", "01,02,03,04,05,06,07,08,09,0A,0B,0C,0D,0E,0F,10,11,12",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"141 keeps its low byte", "141", {0x41}},
        {"lower case", "6a,ff,0d", {0x6A, 0xFF, 0x0D}},
        {"leading blank reads 0", " 41,42", {0, 0x42}},
        {"empty item", "41,,42", {0x41, 0, 0x42}},
        {"text after the digits", "41zz,42 ,x43", {0x41, 0x42, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> expected = c.codes;
        expected.resize(LcdColumns, 0);
        // The second line has a value of its own, so a first line that is too long would be seen
        // running over into row 1.
        StartWith("Text0=" + std::string(c.value) + "\r\nText1=7E\r\n");

        EXPECT_EQ(LcdTextRow(0), expected);
        std::vector<int> row1(LcdColumns, 0);
        row1[0] = 0x7E;
        EXPECT_EQ(LcdTextRow(1), row1);
        EndRun();
    }
}

TEST_F(SettingsTest, DisplayTextShowsCodesBelow32InBracketsAndTheGlyphsOfTheSet)
{
    Settings settings = NamingTheSet();
    // The codes lie on both sides of the limit: 1F shows as (31), and 20 as the blank itself. 7F
    // and FF show as their single bytes, and the cells after the eight given codes hold 0.
    settings.text0 = "00,0D,1F,20,41,7E,7F,FF";
    settings.text1 = "48,69";
    StartWith(settings.File());

    EXPECT_EQ(LcdStrRow(0), (std::vector<std::string>{"(0)", "(13)", "(31)", " ", "A", "~", "\x7F", "\xFF", "(0)",
                                                      "(0)", "(0)", "(0)", "(0)", "(0)", "(0)", "(0)"}));
    EXPECT_EQ(LcdStrRow(1)[0], "H");
    EXPECT_EQ(LcdStrRow(1)[1], "i");
    EXPECT_EQ(LcdStrRow(1)[2], "(0)");
    for (int row = 0; row < LcdRows; ++row)
        for (int col = 0; col < LcdColumns; ++col) {
            SCOPED_TRACE(testing::Message() << "display cell " << col << "," << row);
            EXPECT_EQ(ScreenGlyph(LcdCells[col][row]), GlyphOf(LcdText[col][row]));
        }
}

TEST_F(SettingsTest, OnlyATickOfExactlyOneTicks)
{
    Settings settings;
    // The text must be exactly 1. A leading zero, a blank on either side or the word true leaves
    // the code without a tick, though 01 would convert to the number 1.
    settings.ticks = {"1", "01", "1 ", "true", "0", "", " 1", "1"};
    StartWith(settings.File());

    EXPECT_EQ(Ticks(), (std::vector<bool>{true, false, false, false, false, false, false, true}));
}

TEST_F(SettingsTest, NumbersAreConvertedAndHeldToTheControlsRanges)
{
    struct Case {
        const char* name;
        const char* file;
        int editChar;
        int command;
        bool targetEnabled;
        int editTarget;
    };
    // Numbers beyond a control's range are held to its ends, 300 becoming 255 and -7 becoming 0.
    // $41, 0x41 and X41 are all read as hexadecimal, 4 * 16 + 1 = 65. A command outside 0 to 3
    // selects nothing and disables the target field, as command 1 does.
    const Case cases[] = {
        {"EditChar 300", "EditChar=300\r\n", 255, 0, true, 65},
        {"EditChar -7", "EditChar=-7\r\n", 0, 0, true, 65},
        {"EditChar in hexadecimal", "EditChar=$41\r\n", 65, 0, true, 65},
        {"EditChar 0x", "EditChar=0x41\r\n", 65, 0, true, 65},
        {"EditChar X", "EditChar=X41\r\n", 65, 0, true, 65},
        {"leading blanks and a sign", "EditChar=  +65\r\n", 65, 0, true, 65},
        {"EditTarget 999", "EditTarget=999\r\n", 16, 0, true, 255},
        {"EditTarget -5", "EditTarget=-5\r\n", 16, 0, true, 0},
        {"Command 1", "Command=1\r\n", 16, 1, false, 65},
        {"Command 2", "Command=2\r\n", 16, 2, true, 65},
        {"Command 3", "Command=3\r\n", 16, 3, true, 65},
        {"Command 7 selects none", "Command=7\r\n", 16, -1, false, 65},
        {"Command -1 selects none", "Command=-1\r\n", 16, -1, false, 65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith(c.file);

        EXPECT_EQ(form1->EditCharScrollBar->Position(), c.editChar);
        EXPECT_EQ(form1->CommandBox->ItemIndex(), c.command);
        EXPECT_EQ(form1->EditTarget->Enabled(), c.targetEnabled);
        EXPECT_EQ(form1->EditTarget->Value(), c.editTarget);
        EXPECT_TRUE(dialogs.Messages.empty());
        EndRun();
    }
}

TEST_F(SettingsTest, RestoredEditCharSetsTheIndicatorsAndTheEditGrid)
{
    Settings settings = NamingTheSet();
    // The scroll bar holds 300 to 255, and the labels, the up-down control and both grids must
    // follow the held value rather than the number in the file.
    settings.editChar = "300";
    StartWith(settings.File());

    EXPECT_EQ(form1->LabelNumDec->Caption(), "255");
    EXPECT_EQ(form1->LabelNumHex->Caption(), "0xFF");
    EXPECT_EQ(form1->LabelNumBin->Caption(), "1111 1111");
    EXPECT_EQ(form1->Label2->Caption(), "\xFF");
    EXPECT_EQ(form1->UpDown1->Position(), 255);
    EXPECT_EQ(ScreenGlyph(ChBCell), GlyphOf(255));
    EXPECT_EQ(ScreenGlyph(ChLCell), GlyphOf(255));
}

TEST_F(SettingsTest, FontFileThatNamesNoFileIsDropped)
{
    // A folder with the name of a set file exists under this path, so a check for mere existence
    // would accept it.
    ASSERT_TRUE(QDir(dir.path()).mkpath("folder.lcd"));
    struct Case {
        const char* name;
        std::string fontFile;
    };
    const Case cases[] = {
        {"missing file", Path("gone.lcd")},
        {"missing folder", Path("nowhere/gone.lcd")},
        {"a folder", Path("folder.lcd")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith("FontFile=" + c.fontFile + "\r\n");

        EXPECT_EQ(FontFile, "");
        EXPECT_EQ(Caption(), "Dotrune - ");
        EXPECT_TRUE(CloseWindow());
        // FontFile is the first line, and 11 characters cover it with its line end, so this tells
        // a dropped name from one that is written back.
        EXPECT_EQ(ReadFile(SettingsPath()).substr(0, 11), "FontFile=\r\n");
        EXPECT_FALSE(QFileInfo(QString::fromStdString(c.fontFile)).isFile());
        EXPECT_TRUE(dialogs.Messages.empty());
        EndRun();
    }
}

TEST_F(SettingsTest, WindowFarOffTheScreenIsRestoredAsSaved)
{
    Settings settings;
    settings.top = "-20000";
    settings.left = "50000";
    const std::string file = settings.File();
    StartWith(file);

    EXPECT_EQ(form1->Top(), -20000);
    EXPECT_EQ(form1->Left(), 50000);
    EXPECT_TRUE(CloseWindow());
    EXPECT_EQ(ReadFile(SettingsPath()), file);
}

TEST_F(SettingsTest, MalformedNumberIsReportedAndKeepsItsStartUpValueWhileTheRestApplies)
{
    struct Case {
        const char* name;
        // A pointer to member picks the setting that the case spoils, so one loop serves five
        // different fields.
        std::string Settings::*key;
        const char* value;
    };
    const Case cases[] = {
        {"Top, letters", &Settings::top, "abc"},
        {"Left, trailing blank", &Settings::left, "12 "},
        {"EditChar, empty", &Settings::editChar, ""},
        {"Command, a fraction", &Settings::command, "1.5"},
        {"EditTarget, beyond 32 bits", &Settings::editTarget, "99999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings = NamingTheSet();
        // Reads as settings.*(c.key), since the dot binds more tightly than .* does.
        settings.*c.key = c.value;
        StartWith(settings.File());

        ExpectErrorBoxes({"'" + std::string(c.value) + "' is not a valid integer value."});
        const bool top = c.key == &Settings::top, left = c.key == &Settings::left;
        const bool editChar = c.key == &Settings::editChar, command = c.key == &Settings::command;
        const bool editTarget = c.key == &Settings::editTarget;
        // The spoiled setting has its start-up value and the other four have the values from the
        // file, so one failed conversion does not stop the later keys from being read.
        EXPECT_EQ(form1->Top(), top ? 106 : 140);
        EXPECT_EQ(form1->Left(), left ? 254 : 310);
        EXPECT_EQ(form1->EditCharScrollBar->Position(), editChar ? 16 : 65);
        EXPECT_EQ(form1->CommandBox->ItemIndex(), command ? 0 : 3);
        EXPECT_EQ(form1->EditTarget->Value(), editTarget ? 65 : 200);
        EXPECT_EQ(ClipMask, settings.mask);
        EXPECT_EQ(Ticks(), (std::vector<bool>{true, false, false, true, false, false, true, true}));
        // The steps after the keys ran, the set was read and the start-up refresh came.
        EXPECT_EQ(Caption(), "Dotrune - set.lcd");
        EXPECT_EQ(LcdStrRow(0)[0], "H");
        const int code = editChar ? 16 : 65;
        EXPECT_EQ(ScreenGlyph(ChBCell), GlyphOf(code));
        EXPECT_EQ(ScreenGlyph(LcdCells[0][0]), GlyphOf(0x48));

        // The program works and closes, writing the value it holds.
        ClickControl(form1->Full);
        EXPECT_EQ(ScreenGlyph(ChBCell), GlyphFromRows({0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F}));
        EXPECT_TRUE(CloseWindow());
        const std::string written = ReadFile(SettingsPath());
        // The line ends on both sides make the search match a whole line, so EditChar=16 is not
        // found within a longer value.
        EXPECT_NE(written.find(editChar ? "\r\nEditChar=16\r\n" : "\r\nEditChar=65\r\n"), std::string::npos);
        EXPECT_NE(written.find(top ? "\r\nTop=106\r\n" : "\r\nTop=140\r\n"), std::string::npos);
        EXPECT_EQ(dialogs.Messages.size(), 1u);
        EndRun();
    }
}

TEST_F(SettingsTest, EachMalformedNumberHasAnErrorBoxOfItsOwn)
{
    Settings settings = NamingTheSet();
    // Each value fails in its own way, and 2147483648 is one more than a 32-bit signed number can
    // hold. The boxes come in the order of the lines in the file.
    settings.top = "1e3";
    settings.left = "";
    settings.editChar = "$";
    settings.command = "- 1";
    settings.editTarget = "2147483648";
    StartWith(settings.File());

    ExpectErrorBoxes({"'1e3' is not a valid integer value.", "'' is not a valid integer value.",
                      "'$' is not a valid integer value.", "'- 1' is not a valid integer value.",
                      "'2147483648' is not a valid integer value."});
    ExpectStartUpNumbers();
    EXPECT_EQ(ClipMask, settings.mask);
    EXPECT_EQ(Caption(), "Dotrune - set.lcd");
    EXPECT_EQ(ScreenGlyph(ChBCell), GlyphOf(16));
}

TEST_F(SettingsTest, MalformedNumberWithANulIsShownWhole)
{
    Settings settings;
    // The length is given because a string made from a bare literal would end at the NUL: two
    // digits, the NUL and four more characters make 7. The literal is split since \0 followed by
    // the digit 0 would be read as one octal escape.
    settings.top = std::string("14\0" "0 px", 7);
    settings.editTarget = std::string("\0", 1);
    StartWith(settings.File());

    // The NUL appears as a blank in the message, and the text after it is not cut off.
    ExpectErrorBoxes({"'14 0 px' is not a valid integer value.", "' ' is not a valid integer value."});
    EXPECT_EQ(form1->Top(), 106);
    EXPECT_EQ(form1->Left(), 310);
}

// What closing says when it leaves settings alone that it could not read.
const std::string SettingsNotSaved = "The settings were not saved because their file could not be read.";

// A settings file that exists but cannot be read: reading it fails with EIO.
constexpr const char* UnreadableSettings = "/proc/self/mem";

bool DescriptorOpenOn(const std::string& path)
{
    // The links under /proc/self/fd hold resolved paths, while /proc/self is itself a link, so the
    // path is resolved before the comparison.
    const std::string target = QFileInfo(QString::fromStdString(path)).canonicalFilePath().toStdString();
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // A descriptor may be gone by the time its link is read. With the error code such an entry
        // is skipped instead of throwing.
        std::error_code error;
        const auto linked = std::filesystem::read_symlink(entry.path(), error);
        if (!error && linked.string() == target)
            return true;
    }
    return false;
}

TEST_F(SettingsTest, SettingsThatCannotBeReadAreReportedAndTheProgramStartsAndCloses)
{
    SetConfigFileName(UnreadableSettings);

    Start();

    // 5 is EIO. The descriptor check after it shows that the file was closed again although
    // reading it failed.
    ExpectErrorBoxes({"I/O error 5."});
    EXPECT_FALSE(DescriptorOpenOn(UnreadableSettings));
    EXPECT_EQ(Caption(), "Dotrune - ");
    EXPECT_EQ(LcdStrRow(0), std::vector<std::string>(LcdColumns, "(0)"));
    ExpectStartUpValues();

    // Closing leaves them alone, says so, and the window closes.
    EXPECT_TRUE(CloseWindow());
    ExpectErrorBoxes({"I/O error 5.", SettingsNotSaved});
}

// Settings that are in their file but could not be read at start-up.

class UnreadableSettingsTest : public SettingsTest, public testing::WithParamInterface<UnreadableCase> {
protected:
    // The settings file holds `bytes`, and reading it fails at the next start.
    void StartUnreadable(const std::string& bytes)
    {
        const UnreadableCase& c = GetParam();
        WriteFile("dotrune.ini", bytes);
        if (c.writeOnly) {
            ASSERT_EQ(::chmod(SettingsPath().c_str(), 0200), 0);
        }
        {
            // The failure lasts for this block, which covers the start, so reads that the test
            // makes later are not affected.
            const FailingReads failing(SettingsPath(), c.injectedError);
            Start();
        }
        ExpectErrorBoxes({c.message});
        ExpectStartUpValues();
        EXPECT_EQ(Caption(), "Dotrune - ");
    }

    // Gives the owner read access back first, as the write-only case would otherwise keep the test
    // itself from reading the file.
    std::string SettingsBytes()
    {
        ::chmod(SettingsPath().c_str(), 0600);
        return ReadFile(SettingsPath());
    }

    void SetUp() override
    {
        if (GetParam().writeOnly && ::geteuid() == 0)
            GTEST_SKIP() << "root reads a file whatever its mode";
    }
};

TEST_P(UnreadableSettingsTest, ClosingLeavesThemByteForByteSaysSoAndStillWritesTheSet)
{
    Settings settings = NamingTheSet();
    const std::string bytes = settings.File();
    StartUnreadable(bytes);
    // Since the settings were not read, the program does not know of set.lcd, which they name.
    // Saving to new.lcd gives it a set to write on closing, and set.lcd must keep its bytes.
    dialogs.AnswerFile(Path("new.lcd"));
    ClickControl(form1->SaveFileButton);
    ClickControl(form1->Full);
    form1->SetLeft(400);

    EXPECT_TRUE(CloseWindow());

    ExpectErrorBoxes({GetParam().message, SettingsNotSaved});
    EXPECT_EQ(SettingsBytes(), bytes);
    EXPECT_EQ(ReadFile(Path("new.lcd")), SetFileText(FontChars));
    EXPECT_EQ(ReadFile(Path("set.lcd")), SetFileBytes());
    // The full list of names shows that no temporary file was left behind.
    EXPECT_EQ(TempDirNames(), (std::vector<std::string>{"dotrune.ini", "new.lcd", "set.lcd"}));
}

TEST_P(UnreadableSettingsTest, AClosePutOffByTheSetSaysItOnlyOnce)
{
    const std::string bytes = "Top=140\r\nClipboardMask=#i\r\n";
    StartUnreadable(bytes);
    dialogs.AnswerFile(Path("nowhere/x.lcd"));
    ClickControl(form1->SaveFileButton);  // a set that cannot be written keeps the first close open

    EXPECT_FALSE(CloseWindow());
    EXPECT_TRUE(CloseWindow());

    // In order: start-up, the save that failed, the first close with the settings notice and the
    // failed set, and the second close with the failed set alone. The second close goes through
    // even though the set still cannot be written.
    ExpectErrorBoxes({GetParam().message, "File not found.", SettingsNotSaved, "File not found.", "File not found."});
    EXPECT_EQ(SettingsBytes(), bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableSettingsTest,
                         testing::Values(UnreadableCase{"WriteOnly", true, 0, "File access denied."},
                                         UnreadableCase{"ReadFailsWithEIO", false, EIO, "I/O error 5."}),
                         [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

TEST_F(SettingsTest, SettingsThatCannotBeWrittenAreReportedAndTheSetIsStillWritten)
{
    struct Case {
        const char* name;
        const char* settingsName;
        const char* message;
    };
    const Case cases[] = {
        {"read-only file", "ro.ini", "File access denied."},
        {"missing folder", "nowhere/dotrune.ini", "File not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written afresh in each case, which is possible because the end of the loop gives the
        // file back its write permission.
        WriteFile("ro.ini", "EditChar=65\r\n");
        ASSERT_EQ(::chmod(Path("ro.ini").c_str(), 0444), 0);
        SetConfigFileName(Path(c.settingsName));
        Start();
        dialogs.AnswerFile(Path("set.lcd"));
        ClickControl(form1->SaveFileButton);
        ClickControl(form1->Full);

        EXPECT_TRUE(CloseWindow());

        ExpectErrorBoxes({c.message});
        EXPECT_EQ(ReadFile(Path("set.lcd")), SetFileText(FontChars));
        EXPECT_EQ(ReadFile(Path("ro.ini")), "EditChar=65\r\n");
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Path("nowhere"))));
        EndRun();
        ::chmod(Path("ro.ini").c_str(), 0644);
    }
}

TEST_F(SettingsTest, FailedWriteLeavesTheEarlierSettingsWhole)
{
    Settings settings;
    const std::string earlier = settings.File();
    StartWith(earlier);
    // Makes the new settings differ from the earlier ones, so that an overwritten file could not
    // pass for an untouched one.
    ClickMemListTick(1);
    std::vector<std::string> namesBefore = TempDirNames();

    {
        FileSizeLimit limit(100);  // the settings are longer
        EXPECT_TRUE(CloseWindow());
    }

    ExpectErrorBoxes({"I/O error 27."});  // EFBIG
    EXPECT_EQ(ReadFile(SettingsPath()), earlier);
    EXPECT_EQ(TempDirNames(), namesBefore);
}

TEST_F(SettingsTest, SettingsLiveBesideTheProgram)
{
    SetConfigFileName("");

    // The suffix is added to the whole path of the program file, so the settings lie in its folder
    // under its name.
    EXPECT_EQ(ConfigFileName(), QCoreApplication::applicationFilePath().toStdString() + ".ini");
}

} // namespace
