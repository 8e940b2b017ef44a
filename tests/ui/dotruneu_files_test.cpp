/*
 * Drives the Open and Save buttons of the main window against real files, with the file dialogs
 * answered by the test. A test writes its files and settings, starts the window, queues a dialog
 * answer before the click that uses it, and then compares FontFile, FontChars, the caption, the
 * drawn cells, the message boxes and the bytes on disk. Set A is written with LF and the program
 * writes CR LF, so the bytes show whether the program has rewritten it. Closing writes the set
 * too, so some tests change the set after a Save to tell the two writes apart. Tests that loop
 * over cases end each run before the next start.
 */
#include "main_window_fixture.h"

#include "files/file_helpers.h"
#include "files/font_file.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Glyphs that differ for any two seeds below 32.
TCharPixels Glyph(int seed)
{
    // A row keeps the low five bits of its value. Seed 20 gives 21, 26, 31 and then 36, which is
    // stored as 04; seeds 32 apart would therefore give the same glyph.
    TCharPixels glyph{};
    for (int row = 0; row < GlyphRows; ++row)
        SetRowValue(glyph, row, static_cast<std::uint32_t>(seed + 5 * row + 1));
    return glyph;
}

// Set A: a glyph for every code, unlike those of the neighbouring codes.
TFontChars SetA()
{
    // Adding code / 32 shifts the seeds from one block of 32 to the next: code 31 has seed 31,
    // code 32 seed 1, code 33 seed 2. Codes further apart can share a glyph, as 3 and 65 do with
    // seed 3, so set A alone does not tell those two apart.
    TFontChars font{};
    for (int code = 0; code < 256; ++code)
        font[code] = Glyph(code % 32 + code / 32);
    return font;
}

// The codes whose glyphs differ: a short report where comparing two whole sets would print them all.
std::vector<int> DifferingCodes(const TFontChars& a, const TFontChars& b)
{
    // An empty result means that the sets are equal; the tests compare against an empty vector so
    // that a failure prints the codes concerned.
    std::vector<int> codes;
    for (int code = 0; code < 256; ++code)
        if (a[code] != b[code])
            codes.push_back(code);
    return codes;
}

// The file of a whole set, as the program writes it (CR LF).
std::string SetFileBytes(const TFontChars& font)
{
    return JoinCrLf(FontFileLines(font));
}

// A file of lines for some codes only, with LF line ends: a rewrite by the program shows as CR LF.
std::string PartialSetBytes(const std::vector<std::pair<int, TCharPixels>>& glyphs)
{
    // Codes left out of the list get no line, which is how the tests check that an Open changes
    // only the codes a file names.
    std::string text = "[LCD Font File]\n";
    for (const auto& [code, glyph] : glyphs) {
        text += "Font";
        text += std::to_string(code);
        text += '=';
        for (int row = 0; row < GlyphRows; ++row) {
            if (row > 0)
                text += ',';
            text += HexByte(RowValue(glyph, row));
        }
        text += "\n";
    }
    return text;
}

// The whole set with LF line ends. Comparing a file with this and with SetFileBytes tells an
// untouched file from a rewritten one even when the glyphs are the same.
std::string WholeSetLf(const TFontChars& font)
{
    std::vector<std::pair<int, TCharPixels>> glyphs;
    for (int code = 0; code < 256; ++code)
        glyphs.emplace_back(code, font[code]);
    return PartialSetBytes(glyphs);
}

enum class Command { Open, Save };

// Adds the file buttons and a known starting set to the main window fixture. Answers for the
// dialogs must be queued before ClickFileButton, since the dialog is asked during the click; with
// no answer queued it counts as cancelled.
class FileCommandsTest : public MainWindowTest {
protected:
    // The casts give both branches of the conditional one pointer type.
    void ClickFileButton(Command command)
    {
        ClickControl(command == Command::Open ? static_cast<const TControl*>(form1->OpenFileButton)
                                              : static_cast<const TControl*>(form1->SaveFileButton));
    }

    // Starts with set A read from "a.lcd" (LF form), as the settings name it.
    void StartOnSetA(const std::string& moreSettings = {})
    {
        WriteFile("a.lcd", WholeSetLf(SetA()));
        WriteFile("dotrune.ini", "FontFile=" + Path("a.lcd") + "\r\n" + moreSettings);
        Start();
        // Makes sure that the set came from the file before a test relies on it. The caption after
        // start-up has no "5x7" in front, so a later caption with it shows that a file command has
        // set it.
        ASSERT_EQ(DifferingCodes(FontChars, SetA()), std::vector<int>{});
        ASSERT_EQ(Caption(), "Dotrune - a.lcd");
    }

    // True for folders as well as files, which the check that a missing folder was not created
    // depends on.
    bool Exists(const std::string& name) const { return QFile::exists(QString::fromStdString(Path(name))); }
};

// A file that exists but cannot be read: reading it fails with EIO. Writing over it would fail too,
// and be reported, so a close that tried shows another error box.
constexpr const char* UnreadableSet = "/proc/self/mem";

// What a close says when it leaves a set alone that it could not read.
const std::string SetNotSaved = "The character set was not saved because its file could not be read.";

// A cancelled dialog must leave the name, caption, set and file as they were. The file still
// having its LF line ends proves that a cancelled Save wrote nothing, not even the same glyphs.
TEST_F(FileCommandsTest, CancellingEitherDialogChangesNothing)
{
    for (const Command command : {Command::Open, Command::Save}) {
        SCOPED_TRACE(command == Command::Open ? "Open" : "Save");
        StartOnSetA();
        // Emptied so that the count below covers this click only.
        dialogs.FileDialogs.clear();
        dialogs.AnswerCancel();

        ClickFileButton(command);

        ASSERT_EQ(dialogs.FileDialogs.size(), 1u);
        EXPECT_EQ(FontFile, Path("a.lcd"));
        EXPECT_EQ(Caption(), "Dotrune - a.lcd");
        EXPECT_EQ(DifferingCodes(FontChars, SetA()), std::vector<int>{});
        EXPECT_EQ(ReadFile(Path("a.lcd")), WholeSetLf(SetA()));
        EXPECT_TRUE(dialogs.Messages.empty());
        EndRun();
    }
}

// No answer is queued here: the request is recorded when the dialog is asked, and that is all the
// test looks at.
TEST_F(FileCommandsTest, DialogsOpenOnTheCurrentFile)
{
    struct Case {
        const char* name;
        Command command;
        bool withFile;
    };
    const Case cases[] = {
        {"open, no file", Command::Open, false},
        {"save, no file", Command::Save, false},
        {"open, a file", Command::Open, true},
        {"save, a file", Command::Save, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.withFile)
            StartOnSetA();
        else
            Start();
        dialogs.FileDialogs.clear();

        ClickFileButton(c.command);

        ASSERT_EQ(dialogs.FileDialogs.size(), 1u);
        const TFileDialogRequest& request = dialogs.FileDialogs[0];
        // The two dialogs differ in title and overwrite prompt; the filters, default extension and
        // starting place are the same for both.
        const bool save = c.command == Command::Save;
        EXPECT_EQ(request.Save, save);
        EXPECT_EQ(request.Title, save ? "Save LCD Font File" : "Open LCD Font File");
        EXPECT_EQ(request.Filter, "LCD font files|*.lcd|All files|*.*");
        EXPECT_EQ(request.FilterIndex, 1);
        EXPECT_EQ(request.DefaultExt, "lcd");
        EXPECT_EQ(request.OverwritePrompt, save);
        EXPECT_EQ(request.FileName, c.withFile ? "a.lcd" : "");
        // The folder ends in a slash, the form that ExtractFilePath returns. Without a current
        // file both name and folder are empty.
        EXPECT_EQ(request.InitialDir, c.withFile ? dir.path().toStdString() + "/" : "");
        EndRun();
    }
}

// The first Open is answered with filter 2. The next Open dialog starts on filter 2, while the
// Save dialog still starts on 1, so the two must not share one stored index.
TEST_F(FileCommandsTest, EachDialogKeepsTheFilterLastChosen)
{
    Start();
    dialogs.AnswerFile(Path("missing.lcd"), 2);
    ClickFileButton(Command::Open);
    ClickFileButton(Command::Open);  // cancelled
    ClickFileButton(Command::Save);  // cancelled

    ASSERT_EQ(dialogs.FileDialogs.size(), 3u);
    EXPECT_EQ(dialogs.FileDialogs[1].FilterIndex, 2);
    EXPECT_EQ(dialogs.FileDialogs[1].FileName, "missing.lcd");
    EXPECT_EQ(dialogs.FileDialogs[2].FilterIndex, 1);
}

TEST_F(FileCommandsTest, OpenMergesTheFileAndRefreshesEveryView)
{
    // Display row 0 shows codes 3, 16 (the edited one), 65 and 66.
    StartOnSetA("Text0=03,10,41,42\r\n");
    // Seeds 20 to 22 differ from those set A has for these codes (3, 16 and 3), so a view that was
    // not redrawn shows the old glyph and fails.
    const TCharPixels new3 = Glyph(20), new16 = Glyph(21), new65 = Glyph(22);
    ASSERT_TRUE(QDir(dir.path()).mkpath("sub"));
    WriteFile("sub/b.lcd", PartialSetBytes({{3, new3}, {16, new16}, {65, new65}}));
    dialogs.AnswerFile(Path("sub/b.lcd"));

    ClickFileButton(Command::Open);

    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_EQ(FontFile, Path("sub/b.lcd"));
    EXPECT_EQ(Caption(), "5x7 Dotrune - b.lcd");
    // Merging means that codes the file does not name keep their glyphs; a load that cleared the
    // set first would list nearly every code here.
    TFontChars expected = SetA();
    expected[3] = new3;
    expected[16] = new16;
    expected[65] = new65;
    EXPECT_EQ(DifferingCodes(FontChars, expected), std::vector<int>{});
    // Opening a file does not move the selection: code 16 is still the edited one.
    EXPECT_EQ(form1->EditCharScrollBar->Position(), 16);

    EXPECT_EQ(ScreenGlyph(ChBCell), new16);
    EXPECT_EQ(ScreenGlyph(ChLCell), new16);
    EXPECT_EQ(ScreenGlyph(MemCells[3]), new3);
    EXPECT_EQ(ScreenGlyph(MemCells[4]), SetA()[4]);
    // The rows of Glyph(20) in hex: 20 + 1 is 15, each further row adds 5, and the fourth, 36,
    // wraps to 04.
    EXPECT_EQ(form1->MemList->Item(3), "3 : 15,1A,1F,04,09,0E,13,18");
    EXPECT_EQ(ScreenGlyph(LcdCells[0][0]), new3);
    EXPECT_EQ(ScreenGlyph(LcdCells[1][0]), new16);
    EXPECT_EQ(ScreenGlyph(LcdCells[2][0]), new65);
    // Code 66 is not in the file and keeps its glyph from set A. The next cell lies past the four
    // codes of Text0 and shows code 0.
    EXPECT_EQ(ScreenGlyph(LcdCells[3][0]), SetA()[66]);
    EXPECT_EQ(ScreenGlyph(LcdCells[4][0]), SetA()[0]);
}

// When the chosen name is not a readable file, Open reports no error and reads nothing. FontFile
// changes, but the caption goes on showing the old name, since no file was loaded.
TEST_F(FileCommandsTest, OpenOfNoFileOnlyTakesTheName)
{
    struct Case {
        const char* name;
        const char* target;
        bool folder;
    };
    const Case cases[] = {
        {"a name that does not exist", "missing.lcd", false},
        {"a folder", "folder.lcd", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOnSetA();
        if (c.folder) {
            ASSERT_TRUE(QDir(dir.path()).mkpath(c.target));
        }
        // Without this change a needless second read of a.lcd would go unnoticed, as it would give
        // the same glyphs.
        ClickControl(form1->Full);  // the set in memory now differs from a.lcd
        const TFontChars inMemory = FontChars;
        dialogs.AnswerFile(Path(c.target));

        ClickFileButton(Command::Open);

        EXPECT_TRUE(dialogs.Messages.empty());
        EXPECT_EQ(FontFile, Path(c.target));
        EXPECT_EQ(Caption(), "Dotrune - a.lcd");
        EXPECT_EQ(DifferingCodes(FontChars, inMemory), std::vector<int>{});
        EXPECT_EQ(ScreenGlyph(ChBCell), inMemory[16]);
        // The close is checked for the missing name only, where a new file can be created; a
        // folder cannot be written as a file.
        if (!c.folder) {
            // Closing writes the set under the new name and leaves the old file alone.
            EXPECT_TRUE(CloseWindow());
            EXPECT_EQ(ReadFile(Path(c.target)), SetFileBytes(inMemory));
            EXPECT_EQ(ReadFile(Path("a.lcd")), WholeSetLf(SetA()));
        }
        EndRun();
    }
}

// Two writes have to be told apart. The file is read right after the click to catch the one made
// by Save, then the set is changed so that only a write at close can match the new glyphs.
TEST_F(FileCommandsTest, SaveWritesAtOnceAndAgainAtClose)
{
    Start();
    ClickControl(form1->Full);
    const TFontChars saved = FontChars;
    dialogs.AnswerFile(Path("new.lcd"));

    ClickFileButton(Command::Save);

    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_EQ(FontFile, Path("new.lcd"));
    EXPECT_EQ(Caption(), "5x7 Dotrune - new.lcd");
    const std::string written = ReadFile(Path("new.lcd"));
    // The heading takes 17 bytes with its CR LF. Each of the 256 lines takes 30 bytes plus the
    // digits of its code, and those digits come to 10 + 180 + 468 = 658, so 17 + 7680 + 658 =
    // 8355.
    EXPECT_EQ(written.size(), 8355u);
    EXPECT_EQ(written, SetFileBytes(saved));

    ClickControl(form1->Empty);
    ASSERT_FALSE(DifferingCodes(FontChars, saved).empty());
    EXPECT_TRUE(CloseWindow());
    EXPECT_EQ(ReadFile(Path("new.lcd")), SetFileBytes(FontChars));
    EXPECT_TRUE(dialogs.Messages.empty());
}

// A round trip through the file. The set is changed between the Save and the Open, so the glyphs
// can match set A again only if the Open has really read the copy.
TEST_F(FileCommandsTest, SavedSetOpensAgainAlike)
{
    StartOnSetA();
    dialogs.AnswerFile(Path("copy.lcd"));
    ClickFileButton(Command::Save);
    const std::string caption = Caption();
    ClickControl(form1->Full);
    ASSERT_FALSE(DifferingCodes(FontChars, SetA()).empty());

    dialogs.AnswerFile(Path("copy.lcd"));
    ClickFileButton(Command::Open);

    EXPECT_EQ(DifferingCodes(FontChars, SetA()), std::vector<int>{});
    EXPECT_EQ(Caption(), caption);
    EXPECT_EQ(Caption(), "5x7 Dotrune - copy.lcd");
    EXPECT_EQ(ScreenGlyph(ChBCell), SetA()[16]);
}

// The glyphs are the same before and after, so the change from LF to CR LF is what shows the
// write. The caption gains its "5x7" although the file name does not change.
TEST_F(FileCommandsTest, SaveOverTheRestoredFileRewritesItAndTakesTheCommandCaption)
{
    StartOnSetA();
    dialogs.AnswerFile(Path("a.lcd"));

    ClickFileButton(Command::Save);

    EXPECT_EQ(Caption(), "5x7 Dotrune - a.lcd");
    EXPECT_EQ(ReadFile(Path("a.lcd")), SetFileBytes(SetA()));
}

// The extension is added when the name part has no dot. "sub.d/plain" becomes "sub.d/plain.lcd"
// because the dot of the folder does not count, while "plain.txt" stays as typed.
TEST_F(FileCommandsTest, NameWithoutExtensionGetsLcd)
{
    struct Case {
        const char* name;
        Command command;
        const char* typed;
        const char* chosen;
    };
    const Case cases[] = {
        {"open", Command::Open, "plain", "plain.lcd"},
        {"save", Command::Save, "plain", "plain.lcd"},
        {"save, dot only in the folder", Command::Save, "sub.d/plain", "sub.d/plain.lcd"},
        {"open, an extension of its own", Command::Open, "plain.txt", "plain.txt"},
        {"save, an extension of its own", Command::Save, "plain.txt", "plain.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(dir.path()).mkpath("sub.d"));
        // An Open of the chosen name loads it: the set shows which file was read.
        WriteFile(c.chosen, PartialSetBytes({{16, Glyph(7)}}));
        Start();
        dialogs.AnswerFile(Path(c.typed));

        ClickFileButton(c.command);

        EXPECT_EQ(FontFile, Path(c.chosen));
        EXPECT_EQ(Caption(), "5x7 Dotrune - " + QFileInfo(c.chosen).fileName().toStdString());
        if (c.command == Command::Open) {
            EXPECT_EQ(FontChars[16], Glyph(7));
        } else {
            EXPECT_EQ(ReadFile(Path(c.chosen)), SetFileBytes(FontChars));
        }
        // When an extension was added, nothing may appear under the bare name.
        if (std::string(c.typed) != c.chosen) {
            EXPECT_FALSE(Exists(c.typed));
        }
        EndRun();
    }
}

// A failed Save still takes the new name and caption, so closing tries the same target again. The
// first failing close keeps the window open to give the user a chance to save elsewhere; the
// second one closes, so that a bad target cannot keep the program open for good.
TEST_F(FileCommandsTest, SaveToATargetThatCannotBeWrittenIsReportedAndClosingStaysOpenOnce)
{
    struct Case {
        const char* name;
        const char* target;
        const char* message;
    };
    const Case cases[] = {
        {"read-only file", "ro.lcd", "File access denied."},
        {"missing folder", "nowhere/x.lcd", "File not found."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("ro.lcd", "old\n");
        // Takes away write permission, which stops an ordinary user but not root. The mode is put
        // back at the end of the pass because the next pass writes this file again.
        ASSERT_EQ(::chmod(Path("ro.lcd").c_str(), 0444), 0);
        Start();
        dialogs.AnswerFile(Path(c.target));

        ClickFileButton(Command::Save);

        ExpectErrorBoxes({c.message});
        EXPECT_EQ(FontFile, Path(c.target));
        EXPECT_EQ(Caption(), "5x7 Dotrune - " + QFileInfo(c.target).fileName().toStdString());

        // The first close reports it and stays open; the settings are written all the same.
        EXPECT_FALSE(CloseWindow());
        // The boxes add up over the run: one from the Save, then one from each close.
        ExpectErrorBoxes({c.message, c.message});
        EXPECT_NE(ReadFile(SettingsPath()).find("FontFile=" + Path(c.target) + "\r\n"), std::string::npos);
        // A second close that fails the same way reports again and closes.
        EXPECT_TRUE(CloseWindow());
        ExpectErrorBoxes({c.message, c.message, c.message});

        EXPECT_EQ(ReadFile(Path("ro.lcd")), "old\n");
        // A missing folder is reported, not created.
        EXPECT_FALSE(Exists("nowhere"));
        EndRun();
        ::chmod(Path("ro.lcd").c_str(), 0644);
    }
}

// The failed close leaves the window in working order: a Save to a good target replaces the bad
// name, and the next close goes through at once.
TEST_F(FileCommandsTest, AfterAFailedCloseTheSetCanBeSavedElsewhere)
{
    Start();
    ClickControl(form1->Full);
    dialogs.AnswerFile(Path("nowhere/x.lcd"));
    ClickFileButton(Command::Save);
    ASSERT_FALSE(CloseWindow());
    dialogs.AnswerFile(Path("elsewhere.lcd"));

    ClickFileButton(Command::Save);

    EXPECT_TRUE(CloseWindow());
    EXPECT_EQ(ReadFile(Path("elsewhere.lcd")), SetFileBytes(FontChars));
    // One box from the failed Save and one from the failed close; the good Save and the last close
    // add none.
    EXPECT_EQ(dialogs.Messages.size(), 2u);
}

// A Save that works must also clear the memory of the earlier failed close. If it did not, the
// first close after the permission change would count as the second failure and shut the window
// without giving the user another chance.
TEST_F(FileCommandsTest, ASaveAfterAFailedCloseGivesTheNextFailedCloseItsOwnChance)
{
    Start();
    dialogs.AnswerFile(Path("nowhere/x.lcd"));
    ClickFileButton(Command::Save);
    ASSERT_FALSE(CloseWindow());
    dialogs.AnswerFile(Path("elsewhere.lcd"));
    ClickFileButton(Command::Save);
    // The saved file becomes one that cannot be written before the next close.
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(Path("elsewhere.lcd")), QFile::ReadOwner));

    EXPECT_FALSE(CloseWindow());
    EXPECT_TRUE(CloseWindow());
}

// Here the file exists but reading it fails, unlike a missing name. The set in memory stays whole,
// and closing must not write it over a file whose contents were never seen.
TEST_F(FileCommandsTest, OpenOfAFileThatCannotBeReadIsReportedAndNotWrittenOver)
{
    StartOnSetA();
    ClickControl(form1->Full);
    const TFontChars inMemory = FontChars;
    const std::string held = Path("held.lcd");  // a name with an extension: the dialog keeps it
    ASSERT_TRUE(QFile::link(UnreadableSet, QString::fromStdString(held)));
    dialogs.AnswerFile(held);

    ClickFileButton(Command::Open);

    // The number is the system's error code: EIO is 5 on Linux.
    ExpectErrorBoxes({"I/O error 5."});
    EXPECT_EQ(FontFile, held);
    EXPECT_EQ(Caption(), "5x7 Dotrune - held.lcd");
    EXPECT_EQ(DifferingCodes(FontChars, inMemory), std::vector<int>{});
    EXPECT_EQ(ScreenGlyph(ChBCell), inMemory[16]);

    // Closing writes the settings, leaves the unread file alone and says so, once keeping the window open.
    EXPECT_FALSE(CloseWindow());
    ExpectErrorBoxes({"I/O error 5.", SetNotSaved});
    // The earlier file is not used as a fallback either: a.lcd keeps its LF bytes although the set
    // in memory has changed.
    EXPECT_EQ(ReadFile(Path("a.lcd")), WholeSetLf(SetA()));
    EXPECT_NE(ReadFile(SettingsPath()).find("FontFile=" + held + "\r\n"), std::string::npos);
    EXPECT_TRUE(CloseWindow());
    ExpectErrorBoxes({"I/O error 5.", SetNotSaved, SetNotSaved});
    EXPECT_EQ(ReadFile(Path("a.lcd")), WholeSetLf(SetA()));
}

TEST_F(FileCommandsTest, StartUpOnASetThatCannotBeReadReportsItAndClosesWithoutWritingIt)
{
    // EditChar differs from the usual 16, so the label reading 65 below shows that the rest of the
    // settings took effect despite the failed read.
    WriteFile("dotrune.ini", std::string("FontFile=") + UnreadableSet + "\r\nEditChar=65\r\n");

    Start();  // the start-up tick comes all the same

    ExpectErrorBoxes({"I/O error 5."});
    EXPECT_EQ(FontFile, UnreadableSet);
    EXPECT_EQ(Caption(), "Dotrune - mem");
    EXPECT_EQ(form1->LabelNumDec->Caption(), "65");

    // The first close says that the set was not written and keeps the window open; the second closes.
    EXPECT_FALSE(CloseWindow());
    ExpectErrorBoxes({"I/O error 5.", SetNotSaved});
    EXPECT_NE(ReadFile(SettingsPath()).find(std::string("FontFile=") + UnreadableSet + "\r\n"), std::string::npos);
    EXPECT_TRUE(CloseWindow());
    ExpectErrorBoxes({"I/O error 5.", SetNotSaved, SetNotSaved});
}

// Saving under another name lifts the ban on writing at close, because the new target is not the
// file that could not be read.
TEST_F(FileCommandsTest, ASetThatCouldNotBeReadCanBeSavedElsewhereAfterTheFirstClose)
{
    StartOnSetA();
    const std::string held = Path("held.lcd");
    ASSERT_TRUE(QFile::link(UnreadableSet, QString::fromStdString(held)));
    dialogs.AnswerFile(held);
    ClickFileButton(Command::Open);
    ClickControl(form1->Full);
    ASSERT_FALSE(CloseWindow());
    dialogs.AnswerFile(Path("rescued.lcd"));

    ClickFileButton(Command::Save);

    EXPECT_EQ(ReadFile(Path("rescued.lcd")), SetFileBytes(FontChars));
    ClickControl(form1->Empty);  // only the write at close has this
    EXPECT_TRUE(CloseWindow());
    // Still only the two earlier boxes: the close after the Save had nothing to report.
    ExpectErrorBoxes({"I/O error 5.", SetNotSaved});
    EXPECT_EQ(ReadFile(Path("rescued.lcd")), SetFileBytes(FontChars));
    // Confirms that Empty really changed the set after the Save, without which the file comparison
    // above could not tell the two writes apart.
    EXPECT_EQ(FontChars[16], TCharPixels{});
    // The link still points to the same place, so neither the Save nor the close replaced it with
    // a file.
    EXPECT_EQ(QFileInfo(QString::fromStdString(held)).symLinkTarget().toStdString(), UnreadableSet);
}

// The settings hold the name on a line of its own, "FontFile=" up to CR LF, which a line break
// inside the name would split. The name is refused before anything else happens, so the previous
// file stays current and closing still writes to it.
TEST_F(FileCommandsTest, ANameWithALineBreakOrCtrlZIsRefusedAndTheCurrentFileStays)
{
    struct Case {
        const char* name;
        Command command;
        std::string fileName;
    };
    // In "\x1Aline" the escape ends after 1A, because "l" is not a hex digit.
    const Case cases[] = {
        {"Open, LF", Command::Open, "new\nline.lcd"},
        {"Save, LF", Command::Save, "new\nline.lcd"},
        {"Open, CR", Command::Open, "new\rline.lcd"},
        {"Save, CR", Command::Save, "new\rline.lcd"},
        {"Save, Ctrl+Z", Command::Save, "new\x1Aline.lcd"},
        {"Open, Ctrl+Z", Command::Open, "new\x1Aline.lcd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOnSetA();
        // The file exists, so an Open that took the name would read it.
        WriteFile(c.fileName, SetFileBytes(TFontChars{}));
        dialogs.AnswerFile(Path(c.fileName));

        ClickFileButton(c.command);

        ExpectErrorBoxes({"A file name with a line break or Ctrl+Z cannot be used."});
        EXPECT_EQ(FontFile, Path("a.lcd"));
        EXPECT_EQ(Caption(), "Dotrune - a.lcd");
        EXPECT_EQ(DifferingCodes(FontChars, SetA()), std::vector<int>{});
        EXPECT_EQ(ReadFile(Path(c.fileName)), SetFileBytes(TFontChars{}));

        ClickControl(form1->Full);
        EXPECT_TRUE(CloseWindow());
        // rfind with position 0 returns 0 only if the text starts with this string. The next
        // settings line follows the name directly, so nothing of the refused name got in.
        EXPECT_EQ(ReadFile(SettingsPath()).rfind("FontFile=" + Path("a.lcd") + "\r\nClipboardMask=\r\n", 0), 0u);
        EXPECT_EQ(ReadFile(Path("a.lcd")), SetFileBytes(FontChars));
        EXPECT_EQ(ReadFile(Path(c.fileName)), SetFileBytes(TFontChars{}));
        EXPECT_EQ(dialogs.Messages.size(), 1u);
        QFile::remove(QString::fromStdString(Path(c.fileName)));
        EndRun();
    }
}

// After a failed read at start-up, closing would leave the set unwritten. Choosing a file with
// either button lifts that, even an Open of a name that does not exist yet, which reads nothing.
TEST_F(FileCommandsTest, AfterAnUnreadSetAnOpenOrASaveNamingAFileLetsClosingWriteIt)
{
    for (const Command command : {Command::Open, Command::Save}) {
        SCOPED_TRACE(command == Command::Open ? "Open" : "Save");
        WriteFile("dotrune.ini", std::string("FontFile=") + UnreadableSet + "\r\n");
        // The pass before has written this file at close; it must be gone so that each pass starts
        // with a name that does not exist.
        QFile::remove(QString::fromStdString(Path("chosen.lcd")));
        Start();
        dialogs.AnswerFile(Path("chosen.lcd"));
        ClickFileButton(command);
        ClickControl(form1->Full);  // only a write at close has this

        EXPECT_TRUE(CloseWindow());
        EXPECT_EQ(ReadFile(Path("chosen.lcd")), SetFileBytes(FontChars));
        // The only box is the one from start-up, so the close neither complained nor had to be
        // repeated.
        ExpectErrorBoxes({"I/O error 5."});
        EndRun();
    }
}

} // namespace
