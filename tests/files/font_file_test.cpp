/*
 * Saves and loads LCD character sets through files and compares the bytes, glyphs and error
 * messages that result. PatternSet rebuilds in code the set of a fixture file, so writing and
 * reading can each be checked without the other. Loading replaces just the glyphs of codes the
 * file names, so the tests start from a known set and look at what changed. For random input the
 * expected set comes from ReferenceLoad, a second and slower reading by the same rules. Failure
 * tests also check that the earlier contents and the number of open descriptors stay as they were.
 */
#include "files/font_file.h"

#include "files/file_helpers.h"
#include "files/text_file.h"
#include "support/glyph_rows.h"
#include "model/number_text.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

using namespace std::string_literals;

const std::string Fixtures = DOTRUNE_FIXTURES;

// The set of the fixture pattern_set.lcd.
TFontChars PatternSet()
{
    // Row r of a code is (code * (r + 3) + r) mod 32: row 2 of code 10 is 10 * 5 + 2 = 52, which
    // gives 20. The fixture file holds the results, so a change to the formula needs a new file.
    TFontChars font{};
    for (int code = 0; code < 256; ++code) {
        TRows rows{};
        for (int r = 0; r < GlyphRows; ++r)
            rows[r] = static_cast<std::uint8_t>((code * (r + 3) + r) % 32);
        font[code] = GlyphFromRows(rows);
    }
    // These four replace glyphs that the loop has already filled, so they have to come after it.
    font[0] = {};
    font[2] = GlyphFromRows({0x04, 0x0E, 0x15, 0x04, 0x04, 0x04, 0x04, 0x00});
    font[65] = GlyphFromRows({0x0E, 0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x00});
    font[255] = GlyphFromRows({0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F});
    return font;
}

// Every code whose glyph differs from `before`, with its new row values.
std::map<int, TRows> Changes(const TFontChars& before, const TFontChars& after)
{
    // A code that was loaded with the glyph it already had does not appear here, so a test must
    // start from a set that differs from the values it loads.
    std::map<int, TRows> changes;
    for (int code = 0; code < 256; ++code)
        if (before[code] != after[code])
            changes[code] = RowValues(after[code]);
    return changes;
}

TEST(FontFileLines, FollowTheFormat)
{
    TFontChars font{};
    font[1] = GlyphFromRows({0x00, 0x10, 0x01, 0x1F, 0, 0, 0, 0});
    font[65] = GlyphFromRows({0x0E, 0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x00});
    const auto lines = FontFileLines(font);
    // One header line and 256 codes: code k stands at index k + 1, so code 65 is lines[66].
    ASSERT_EQ(lines.size(), 257U);
    EXPECT_EQ(lines[0], "[LCD Font File]");
    EXPECT_EQ(lines[1], "Font0=00,00,00,00,00,00,00,00");
    EXPECT_EQ(lines[2], "Font1=00,10,01,1F,00,00,00,00");
    EXPECT_EQ(lines[66], "Font65=0E,11,11,11,1F,11,11,00");
    EXPECT_EQ(lines[256], "Font255=00,00,00,00,00,00,00,00");
}

TEST(SaveFontFile, WritesTheFileByteForByte)
{
    TempDir dir;
    SaveFontFile(dir.Path("set.lcd"), PatternSet());
    const std::string written = ReadBytes(dir.Path("set.lcd"));
    // The header takes 15 + 2 bytes with its CR LF. A code's line takes 30 bytes and the digits of
    // its code, which are 10 * 1 + 90 * 2 + 156 * 3 = 658 in all: 17 + 256 * 30 + 658 = 8355.
    EXPECT_EQ(written.size(), 8355U);
    EXPECT_EQ(written, ReadBytes(Fixtures + "/pattern_set.lcd"));
}

TEST(SaveFontFile, ReadsBackAsTheSameSet)
{
    TempDir dir;
    std::mt19937 random(3);
    TFontChars font{};
    for (auto& glyph : font)
        glyph = RandomGlyph(random);
    SaveFontFile(dir.Path("set.lcd"), font);
    // Loading leaves codes without a line alone, so a line missing from the saved file would leave
    // the glyph of this other set in place and fail the comparison.
    TFontChars read = DistinctFont();
    LoadFontFile(dir.Path("set.lcd"), read);
    EXPECT_EQ(read, font);
}

TEST(SaveFontFile, WithoutANameWritesNothingAndSaysNothing)
{
    TempDir dir;
    const std::string previous = std::filesystem::current_path();
    // A file written under some relative name would land in the working folder, so that is the
    // test's own folder during the call. It is process-wide state and has to be put back before
    // the folder is removed.
    std::filesystem::current_path(dir.Path());
    EXPECT_NO_THROW(SaveFontFile("", DistinctFont()));
    std::filesystem::current_path(previous);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{});
}

TEST(SaveFontFile, ReportsWhyItCannotWriteAndKeepsTheEarlierFile)
{
    TempDir dir;
    const std::string earlier = ReadBytes(Fixtures + "/pattern_set.lcd");
    WriteBytes(dir.Path("readonly.lcd"), earlier);
    ::chmod(dir.Path("readonly.lcd").c_str(), 0444);
    WriteBytes(dir.Path("plain"), "not a folder");
    ::mkdir(dir.Path("folder.lcd").c_str(), 0755);

    // Each path fails for its own reason: "missing/" does not exist (ENOENT), "plain" is a file
    // used as a folder (ENOTDIR), and /dev/full can be opened but answers writes with ENOSPC.
    const struct {
        const char* name;
        std::string path;
        const char* message;
    } cases[] = {
        {"read-only file", dir.Path("readonly.lcd"), "File access denied"},
        {"folder", dir.Path("folder.lcd"), "File access denied"},
        {"missing folder", dir.Path("missing/set.lcd"), "File not found"},
        {"path through a file", dir.Path("plain/set.lcd"), "Invalid filename"},
        {"full disk", "/dev/full", "Disk full"},
    };
    // Both are taken after the set-up and before the first case, so a temporary file or an open
    // descriptor left by one failed save shows up in the checks below.
    const auto names = dir.Names();
    const int descriptors = OpenDescriptorCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InOutErrorOf([&] { SaveFontFile(c.path, DistinctFont()); }), c.message);
        EXPECT_EQ(ReadBytes(dir.Path("readonly.lcd")), earlier);
        EXPECT_EQ(ModeBits(dir.Path("readonly.lcd")), 0444U);
        EXPECT_EQ(dir.Names(), names);
        EXPECT_EQ(std::filesystem::is_empty(dir.Path("folder.lcd")), true);
        EXPECT_EQ(OpenDescriptorCount(), descriptors);
    }
}

TEST(SaveFontFile, ReportsAFolderWithoutWriteRights)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write into a folder without rights, so the refusal cannot be seen";
    // The inner folder can stay at 0555 to the end: removing an empty folder needs write rights on
    // its parent only.
    TempDir dir;
    ::mkdir(dir.Path("locked").c_str(), 0555);
    const int descriptors = OpenDescriptorCount();
    EXPECT_EQ(InOutErrorOf([&] { SaveFontFile(dir.Path("locked/set.lcd"), DistinctFont()); }), "File access denied");
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path("locked")));
    EXPECT_EQ(OpenDescriptorCount(), descriptors);
}

struct LoadCase {
    const char* name;
    // A std::string, since the case with NUL bytes (written with the s suffix) must keep what
    // follows its first NUL.
    std::string bytes;
    // Codes that are not listed must keep their glyph, so an empty map says that the file changes
    // nothing.
    std::map<int, TRows> changes; // from DistinctFont()
};

// Items are hexadecimal and keep their low five bits: 141 is 0x141, which leaves 0x01, and 20
// leaves 0. Rows without an item become 0, so a line always replaces the whole glyph. The literal
// with byte 26 before "Font20" is split in two because F is a hex digit and would otherwise be
// read as part of the \x escape.
const LoadCase LoadCases[] = {
    {"items of either case, bits above bit 4 ignored", "Font1=1f,1F,3F,20,141,0,00,1\r\n",
     {{1, {0x1F, 0x1F, 0x1F, 0x00, 0x01, 0x00, 0x00, 0x01}}}},
    {"key in another case", "fOnT2=01\r\n", {{2, {0x01, 0, 0, 0, 0, 0, 0, 0}}}},
    {"code 0", "Font0=1F,1F\r\n", {{0, {0x1F, 0x1F, 0, 0, 0, 0, 0, 0}}}},
    {"code 255", "Font255=1F,1F\r\n", {{255, {0x1F, 0x1F, 0, 0, 0, 0, 0, 0}}}},
    {"leading zero or blanks make another key", "Font03=1F\r\n Font4=1F\r\nFont5 =1F\r\nFont +6=1F\r\n", {}},
    {"codes above 255 and lines without =", "Font256=1F\r\nFont1000=1F\r\nFont6\r\n1F,1F\r\nFont-1=1F\r\n", {}},
    {"the first line of a code counts", "Font7=01\r\nFont7=02\r\nFONT7=03\r\n", {{7, {0x01, 0, 0, 0, 0, 0, 0, 0}}}},
    {"a blank before an item clears its row", "Font8= 1F,1F, 1F,1F ,1F\r\n", {{8, {0, 0x1F, 0, 0x1F, 0x1F, 0, 0, 0}}}},
    {"a single item", "Font9=1F", {{9, {0x1F, 0, 0, 0, 0, 0, 0, 0}}}},
    {"an empty value clears the glyph", "Font10=\r\n", {{10, {0, 0, 0, 0, 0, 0, 0, 0}}}},
    {"items after the eighth", "Font11=1,2,3,4,5,6,7,8,9,A\r\n", {{11, {1, 2, 3, 4, 5, 6, 7, 8}}}},
    {"empty items", "Font12=,,1F,,\r\n", {{12, {0, 0, 0x1F, 0, 0, 0, 0, 0}}}},
    {"further = belong to the value", "Font13=1F=2,03\r\n", {{13, {0x1F, 0x03, 0, 0, 0, 0, 0, 0}}}},
    {"text after an item's digits", "Font14=1Fzz,0Eyy\r\n", {{14, {0x1F, 0x0E, 0, 0, 0, 0, 0, 0}}}},
    {"some codes only, no header", "Font15=1F\r\nFont200=10\r\n",
     {{15, {0x1F, 0, 0, 0, 0, 0, 0, 0}}, {200, {0x10, 0, 0, 0, 0, 0, 0, 0}}}},
    {"the header is not compared", "[Another Header]\r\nFont16=04\r\n", {{16, {0x04, 0, 0, 0, 0, 0, 0, 0}}}},
    {"an empty file", "", {}},
    {"no Font key", "[LCD Font File]\r\nx=1\r\n\r\n", {}},
    {"LF line ends", "[LCD Font File]\nFont17=0E,11\nFont18=04\n",
     {{17, {0x0E, 0x11, 0, 0, 0, 0, 0, 0}}, {18, {0x04, 0, 0, 0, 0, 0, 0, 0}}}},
    {"byte 26 ends the reading", "Font19=01\r\n\x1a" "Font20=01\r\n", {{19, {0x01, 0, 0, 0, 0, 0, 0, 0}}}},
    {"byte 26 inside a value", "Font21=01,02\x1a,03\r\n", {{21, {0x01, 0x02, 0, 0, 0, 0, 0, 0}}}},
    {"a lone CR is dropped", "Font2\r2=1F,\r1F\r\n", {{22, {0x1F, 0x1F, 0, 0, 0, 0, 0, 0}}}},
    {"NUL bytes", "Font23=1F\0,1F\nFont24\0=1F\n\0Font25=1F\n"s,
     {{23, {0x1F, 0x1F, 0, 0, 0, 0, 0, 0}}}},
};

TEST(LoadFontFile, ReadsByTheRules)
{
    TempDir dir;
    const TFontChars start = DistinctFont();
    for (const auto& c : LoadCases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir.Path("t.lcd"), c.bytes);
        // A new copy for each case, so glyphs loaded by an earlier one cannot count as changes.
        TFontChars font = start;
        LoadFontFile(dir.Path("t.lcd"), font);
        EXPECT_EQ(Changes(start, font), c.changes);
    }
}

TEST(LoadFontFile, TakesLooseLineEndsAndKeys)
{
    TFontChars font{};
    LoadFontFile(Fixtures + "/loose_endings.lcd", font);
    const std::map<int, TRows> expected{
        {2, {0x04, 0x0E, 0x15, 0x04, 0x04, 0x04, 0x04, 0x00}},
        {3, {0x1F, 0, 0, 0, 0, 0, 0, 0}},
        {4, {0x01, 0, 0, 0, 0, 0, 0, 0}},
        {65, {0x0E, 0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x00}},
    };
    EXPECT_EQ(Changes({}, font), expected);
}

TEST(LoadFontFile, WithoutAFileChangesNothingAndSaysNothing)
{
    TempDir dir;
    // No name, no such file, a folder in place of a file, and a file in a missing folder all count
    // as having no file.
    for (const std::string& path : {std::string(), dir.Path("missing.lcd"), dir.Path(), dir.Path("no/set.lcd")}) {
        SCOPED_TRACE(path);
        TFontChars font = DistinctFont();
        EXPECT_NO_THROW(LoadFontFile(path, font));
        EXPECT_EQ(font, DistinctFont());
    }
}

TEST(LoadFontFile, ReadsAReadOnlyFile)
{
    TempDir dir;
    WriteBytes(dir.Path("ro.lcd"), ReadBytes(Fixtures + "/pattern_set.lcd"));
    ::chmod(dir.Path("ro.lcd").c_str(), 0444);
    TFontChars font{};
    LoadFontFile(dir.Path("ro.lcd"), font);
    EXPECT_EQ(font, PatternSet());
}

TEST(LoadFontFile, AFailedReadReportsAndChangesNothing)
{
    const int descriptors = OpenDescriptorCount();
    TFontChars font = DistinctFont();
    // This file opens, but its first read is at address 0, which is not mapped, and so fails with
    // EIO. That reaches the error path after the open, where the descriptor still has to be
    // closed.
    EXPECT_EQ(InOutErrorOf([&] { LoadFontFile("/proc/self/mem", font); }), "I/O error 5"); // EIO
    EXPECT_EQ(font, DistinctFont());
    EXPECT_EQ(OpenDescriptorCount(), descriptors);
}

// The reading rules applied the plain way, on the whole file at once, with a scan per code.
TFontChars ReferenceLoad(const std::string& bytes, TFontChars font)
{
    // Without a byte 26, find returns npos and substr takes the whole text.
    const std::string text = bytes.substr(0, bytes.find('\x1a'));
    std::vector<std::string> lines;
    std::string line;
    // Tells whether a last line without LF has begun. The text of the line cannot tell, since a
    // dropped CR leaves it empty.
    bool open = false;
    for (const char ch : text) {
        if (ch == '\n') {
            lines.push_back(line);
            line.clear();
            open = false;
        } else {
            open = true;
            if (ch != '\r')
                line += ch;
        }
    }
    if (open)
        lines.push_back(line);
    for (int code = 0; code < 256; ++code) {
        for (const auto& l : lines) {
            const std::size_t equals = l.find('=');
            std::string key = equals == std::string::npos ? "" : l.substr(0, equals);
            for (char& ch : key)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            // The whole key must match, and to_string writes no leading zeros or blanks, so
            // "Font03" and "Font4 " name no code. A line without = has an empty key and is passed
            // over too.
            if (key != "font" + std::to_string(code))
                continue;
            std::string value = equals == std::string::npos ? l : l.substr(equals + 1);
            // Each pass reads the digits at the start of value and then cuts value after its next
            // comma. For "1F=2,03" row 0 is 0x1F and row 1 is 0x03; then no comma is left, value
            // becomes "0" and stays so, which clears rows 2 to 7.
            for (int r = 0; r < GlyphRows; ++r) {
                SetRowValue(font[code], r, static_cast<std::uint32_t>(HexToInt(value)) & 0x1F);
                const std::size_t comma = value.find(',');
                value = comma == std::string::npos ? "0" : value.substr(comma + 1);
            }
            // The first line of a code counts; later ones are not looked at.
            break;
        }
    }
    return font;
}

TEST(LoadFontFile, ReadsRandomBytesByTheRules)
{
    TempDir dir;
    std::mt19937 random(2024);
    for (int round = 0; round < 3; ++round) {
        std::string bytes(1 << 20, '\0');
        for (char& ch : bytes)
            ch = static_cast<char>(random());
        WriteBytes(dir.Path("random.lcd"), bytes);
        TFontChars font = DistinctFont();
        LoadFontFile(dir.Path("random.lcd"), font);
        EXPECT_EQ(font, ReferenceLoad(bytes, DistinctFont()));
    }
}

TEST(LoadFontFile, ReadsRandomLinesOfTheFormatsPiecesByTheRules)
{
    // Pieces listed twice come up twice as often, which gives more complete lines. Neighbours also
    // join into new codes, as "25" and "7" make 257. The NUL piece is built by length, because the
    // literal "\0" would give an empty string.
    const std::vector<std::string> pieces{
        "Font", "font", "FONT", "fOnT", "0", "1", "7", "25", "255", "256", "=", "=", ",", ",", "1F", "1f",
        "3F", "E0", "141", " ", "\r", "\n", "\n", "\r\n", "\r\n", std::string(1, '\0'), "x", "\xe4",
    };
    TempDir dir;
    std::mt19937 random(99);
    for (int round = 0; round < 8; ++round) {
        std::string bytes;
        for (int i = 0; i < 20000; ++i)
            bytes += pieces[random() % pieces.size()];
        // Rounds 0, 3 and 6 get the byte at three quarters of the length, so the last quarter must
        // have no effect.
        if (round % 3 == 0) // now and then a byte 26 cuts the file
            bytes.insert(bytes.size() * 3 / 4, 1, '\x1a');
        WriteBytes(dir.Path("pieces.lcd"), bytes);
        TFontChars font = DistinctFont();
        LoadFontFile(dir.Path("pieces.lcd"), font);
        ASSERT_EQ(font, ReferenceLoad(bytes, DistinctFont())) << "round " << round;
    }
}

TEST(LoadFontFile, ReadsALineOf50MB)
{
    TempDir dir;
    // Only the last eight digits of a long run count: 0x11111111, of which the low five bits are 0x11.
    WriteBytes(dir.Path("long.lcd"), "Font7=" + std::string(50u << 20, '1') + ",1F\r\nFont8=01");
    TFontChars font{};
    LoadFontFile(dir.Path("long.lcd"), font);
    // Code 8 shows that reading goes on after the long line, and that a last line without a line
    // end counts.
    const std::map<int, TRows> expected{
        {7, {0x11, 0x1F, 0, 0, 0, 0, 0, 0}},
        {8, {0x01, 0, 0, 0, 0, 0, 0, 0}},
    };
    EXPECT_EQ(Changes({}, font), expected);
}

TEST(LoadFontFile, ReadsAMillionLines)
{
    // Code k first appears on line i = 143 * k mod 1000 (7 * 143 = 1001), with row 0 = i mod 32.
    TempDir dir;
    WriteManyFontLines(dir.Path("big.lcd"), 1000000);
    TFontChars font{};
    LoadFontFile(dir.Path("big.lcd"), font);
    for (int code = 0; code < 256; ++code) {
        const int firstLine = 143 * code % 1000;
        const TRows expected{static_cast<std::uint8_t>(firstLine % 32), 0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0};
        ASSERT_EQ(RowValues(font[code]), expected) << "code " << code;
    }
}

} // namespace
