/*
 * Checks what a save of the settings writes, what a read gives back, and how both behave on
 * missing, odd, locked or failing files. A save turns the typed fields of a TSettings into
 * key=value lines; a read returns the values as optional raw text, and ParseDisplayRow decodes the
 * two display rows from it. SampleSettings feeds the round trip and the comparison with the
 * fixture settings.ini, so the two must change together. Errors arrive here as message texts,
 * where an empty text means success.
 */
#include "files/settings_file.h"

#include "files/file_helpers.h"
#include "files/text_file.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

const std::string Fixtures = DOTRUNE_FIXTURES;

// The state that the fixture settings.ini holds.
TSettings SampleSettings()
{
    TSettings settings;
    settings.FontFile = "/home/user/fonts/my=font .lcd";
    settings.ClipboardMask = " db #x0,#x1 ; char #i ";
    settings.Top = -20;
    settings.Left = 1930;
    settings.EditChar = 65;
    settings.Command = 3;
    settings.EditTarget = 200;
    // The explicit length keeps the NUL: fourteen printable characters, then bytes 0 and 1. Built
    // from the bare literal, the string would stop at 14 and row0[15] would lie past its end.
    const std::string row0("Hi there, LCD!\0\x01", 16);
    for (int column = 0; column < 16; ++column) {
        settings.Text[column][0] = static_cast<std::uint8_t>(row0[column]);
        // Text is indexed by column first, then row. The second row gets 0xF0 to 0xFF, sixteen
        // different high bytes, so swapped columns or a sign error would show.
        settings.Text[column][1] = static_cast<std::uint8_t>(0xF0 + column);
    }
    settings.CopyMaskedText = {true, false, true, false, false, false, false, true};
    return settings;
}

TEST(SettingsLines, WritesTheSeventeenLinesInOrder)
{
    const auto lines = SettingsLines(TSettings{});
    // Seven single values, two display rows and eight ticks make the seventeen. Empty strings and
    // zeros are written too, so a default state still yields a line for each key.
    const std::vector<std::string> expected{
        "FontFile=", "ClipboardMask=", "Top=106", "Left=254", "EditChar=16", "Command=0", "EditTarget=65",
        "Text0=00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00",
        "Text1=00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00",
        "CopyMaskedText0=0", "CopyMaskedText1=0", "CopyMaskedText2=0", "CopyMaskedText3=0",
        "CopyMaskedText4=0", "CopyMaskedText5=0", "CopyMaskedText6=0", "CopyMaskedText7=0",
    };
    EXPECT_EQ(lines, expected);
}

TEST(SaveSettingsFile, WritesTheFileByteForByte)
{
    TempDir dir;
    SaveSettingsFile(dir.Path("dotrune.ini"), SampleSettings());
    EXPECT_EQ(ReadBytes(dir.Path("dotrune.ini")), ReadBytes(Fixtures + "/settings.ini"));
    // Seven single values come first, so index 7 is the first display row. Its codes are two-digit
    // hex: "H" is 48 and "i" is 69.
    EXPECT_EQ(SettingsLines(SampleSettings())[7].substr(0, 12), "Text0=48,69,");
}

TEST(SaveSettingsFile, ReportsAReadOnlyFileAndKeepsIt)
{
    TempDir dir;
    WriteBytes(dir.Path("dotrune.ini"), "Top=1\r\n");
    ::chmod(dir.Path("dotrune.ini").c_str(), 0444);
    // A rename needs write permission on the folder only and would replace this file despite its
    // mode 0444. The expected refusal therefore depends on the save honouring the mode of the file
    // itself.
    EXPECT_EQ(InOutErrorOf([&] { SaveSettingsFile(dir.Path("dotrune.ini"), TSettings{}); }), "File access denied");
    EXPECT_EQ(ReadBytes(dir.Path("dotrune.ini")), "Top=1\r\n");
}

TEST(SaveSettingsFile, SavesAFileThatMayBeWrittenWhereARenameCouldNot)
{
    const std::string written = ReadBytes(Fixtures + "/settings.ini");
    {
        SCOPED_TRACE("folder that takes no new file");
        TempDir dir;
        const ClosedFolder folder(dir, "dotrune.ini", "Top=1\r\n");
        EXPECT_EQ(InOutErrorAsOrdinaryUser([&] { SaveSettingsFile(folder.File(), SampleSettings()); }), "");
        EXPECT_EQ(ReadBytes(folder.File()), written);
    }
    {
        SCOPED_TRACE("second hard link");
        TempDir dir;
        WriteBytes(dir.Path("dotrune.ini"), "Top=1\r\n");
        // Both names now share one inode. Only a write into that inode shows under shared.ini; a
        // rename over dotrune.ini would leave "Top=1" there.
        ASSERT_EQ(::link(dir.Path("dotrune.ini").c_str(), dir.Path("shared.ini").c_str()), 0);
        SaveSettingsFile(dir.Path("dotrune.ini"), SampleSettings());
        EXPECT_EQ(ReadBytes(dir.Path("shared.ini")), written);
    }
}

TEST(ReadSettingsFile, ReadsBackWhatWasWritten)
{
    TempDir dir;
    const TSettings saved = SampleSettings();
    SaveSettingsFile(dir.Path("dotrune.ini"), saved);
    const auto read = ReadSettingsFile(dir.Path("dotrune.ini"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->FontFile, saved.FontFile);
    EXPECT_EQ(read->ClipboardMask, saved.ClipboardMask);
    // Numbers come back as the text in the file, neither converted nor range-checked, so the
    // comparison is with strings.
    EXPECT_EQ(read->Top, "-20");
    EXPECT_EQ(read->Left, "1930");
    EXPECT_EQ(read->EditChar, "65");
    EXPECT_EQ(read->Command, "3");
    EXPECT_EQ(read->EditTarget, "200");
    for (int row = 0; row < 2; ++row) {
        ASSERT_TRUE(read->Text[row]);
        const auto codes = ParseDisplayRow(*read->Text[row]);
        for (int column = 0; column < 16; ++column)
            EXPECT_EQ(codes[column], saved.Text[column][row]) << column << "," << row;
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(read->CopyMaskedText[i], saved.CopyMaskedText[i] ? "1" : "0") << i;
}

TEST(ReadSettingsFile, IsAbsentWithoutAFile)
{
    TempDir dir;
    // A missing file, a folder and an empty name all give an empty optional, not an error.
    EXPECT_FALSE(ReadSettingsFile(dir.Path("none.ini")));
    EXPECT_FALSE(ReadSettingsFile(dir.Path()));
    EXPECT_FALSE(ReadSettingsFile(""));
}

TEST(ReadSettingsFile, LeavesAbsentKeysEmpty)
{
    TempDir dir;
    WriteBytes(dir.Path("a.ini"), "");
    WriteBytes(dir.Path("b.ini"), "[Settings]\r\nOther=1\r\n");
    for (const char* name : {"a.ini", "b.ini"}) {
        SCOPED_TRACE(name);
        const auto read = ReadSettingsFile(dir.Path(name));
        ASSERT_TRUE(read);
        // Each value is an optional of its own: the file exists, so the outer result is set, while
        // a key without a line stays unset.
        EXPECT_FALSE(read->FontFile || read->ClipboardMask || read->Top || read->Left || read->EditChar
                     || read->Command || read->EditTarget || read->Text[0] || read->Text[1]);
        for (const auto& tick : read->CopyMaskedText)
            EXPECT_FALSE(tick);
    }
}

TEST(ReadSettingsFile, TakesTheFirstKeyOfAnyCaseAndTrimsNothing)
{
    TempDir dir;
    // Keys match without regard to case, but blanks count: " Top" and "Top " are other keys, so
    // "TOP=3" is the first match and "top=4" comes too late. The value is what follows the first
    // "=", hence "=#i=" from "clipboardmask==#i=". Out-of-range or malformed values such as 300 or
    // "1f,2" pass through unchanged.
    WriteBytes(dir.Path("s.ini"),
               " Top=1\r\n"
               "Top =2\r\n"
               "TOP=3\r\n"
               "top=4\r\n"
               "fontfile= /a=b/c.lcd \r\n"
               "FontFile=/second.lcd\r\n"
               "clipboardmask==#i=\n"
               "EditChar=300\r\n"
               "text1=1f,2\r\n"
               "COPYMASKEDTEXT3=01\r\n"
               "CopyMaskedText4=1 \r\n"
               "CopyMaskedText5=1\r\n");
    const auto read = ReadSettingsFile(dir.Path("s.ini"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Top, "3");
    EXPECT_EQ(read->FontFile, " /a=b/c.lcd ");
    EXPECT_EQ(read->ClipboardMask, "=#i=");
    EXPECT_EQ(read->EditChar, "300");
    EXPECT_FALSE(read->Left);
    EXPECT_FALSE(read->Text[0]);
    EXPECT_EQ(read->Text[1], "1f,2");
    EXPECT_EQ(read->CopyMaskedText[3], "01");
    EXPECT_EQ(read->CopyMaskedText[4], "1 ");
    EXPECT_EQ(read->CopyMaskedText[5], "1");
}

TEST(ReadSettingsFile, ReportsAFileThatCannotBeRead)
{
    // This file opens, but a read at address 0 fails with EIO, which is errno 5. The text differs
    // from that of error code 5, "File access denied".
    EXPECT_EQ(InOutErrorOf([] { ReadSettingsFile("/proc/self/mem"); }), "I/O error 5");
}

// A settings file that is there but cannot be read: reported, and left as it was.
class UnreadableSettingsFile : public testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableSettingsFile, IsReportedAndKeptByteForByte)
{
    const UnreadableCase& c = GetParam();
    if (c.writeOnly && ::geteuid() == 0)
        GTEST_SKIP() << "root reads a file whatever its mode";
    TempDir dir;
    const std::string path = dir.Path("dotrune.ini");
    const std::string bytes = "FontFile=/x.lcd\r\nTop=140\r\n";
    WriteBytes(path, bytes);
    if (c.writeOnly) {
        ASSERT_EQ(::chmod(path.c_str(), 0200), 0);
    }
    const int descriptors = OpenDescriptorCount();

    {
        // The injected failure is confined to this block, so that ReadBytes below can read the
        // file again. In the write-only case the injected error is 0 and the mode alone causes the
        // failure.
        const FailingReads failing(path, c.injectedError);
        EXPECT_EQ(InOutErrorOf([&] { ReadSettingsFile(path); }), c.message);
    }
    EXPECT_EQ(OpenDescriptorCount(), descriptors);
    ::chmod(path.c_str(), 0600);
    EXPECT_EQ(ReadBytes(path), bytes);
}

// The name becomes part of the test name, where gtest accepts no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, UnreadableSettingsFile,
                         testing::Values(UnreadableCase{"WriteOnly", true, 0, "File access denied"},
                                         UnreadableCase{"ReadFailsWithEIO", false, EIO, "I/O error 5"}),
                         [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

TEST(FitsOnASettingsLine, RefusesLineBreaksAndCtrlZ)
{
    // A refused value would not survive a read: LF ends a line, CR is dropped and byte 26 ends the
    // file. NUL and other control bytes are kept. The literal "a\x1A" "b.lcd" is split because the
    // hex escape would otherwise take in the "b".
    const struct {
        std::string value;
        bool fits;
    } cases[] = {
        {"", true},
        {"/home/u/a b=c.lcd", true},
        {"\t\x1B\x7F\xFF", true},
        {std::string("a\0b", 3), true},
        {"a\nb.lcd", false},
        {"a\rb.lcd", false},
        {"a.lcd\r\n", false},
        {"a\x1A" "b.lcd", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FitsOnASettingsLine(c.value), c.fits);
    }
}

TEST(ParseDisplayRow, TakesTheLowByteOfEachItem)
{
    using Codes = std::array<std::uint8_t, 16>;
    // Items are hex and keep their low byte: 141 gives 0x41, and even FFFFFFFFFF gives 0xFF.
    // Parsing stops at the first character that is not a hex digit, so "41x" is 0x41, while "zz",
    // an empty item and " 41" give 0. Items beyond sixteen are ignored and missing ones are 0.
    const struct {
        const char* value;
        Codes codes;
    } cases[] = {
        {"", {}},
        {"48,69", {0x48, 0x69}},
        {"41,42,43,44,45,46,47,48,49,4A,4B,4C,4D,4E,4F,50,51,52",
         {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F, 0x50}},
        {"141,1ff,0", {0x41, 0xFF, 0}},
        {"ab,Cd,eF", {0xAB, 0xCD, 0xEF}},
        {" 41,41", {0, 0x41}},
        {"41 ,,41x,zz,41", {0x41, 0, 0x41, 0, 0x41}},
        {"FFFFFFFFFF,10", {0xFF, 0x10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ParseDisplayRow(c.value), c.codes);
    }
}

} // namespace
