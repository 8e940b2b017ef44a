/*
 * Checks the line reader, the key lookup built on lines, the file writer and the mapping of system
 * errors to codes and messages. The writer has two routes: it fills a temporary file, flushes it,
 * renames it over the target and flushes the folder, or it opens the target and writes in place.
 * WriteStepRecorder notes the steps taken and can make a chosen step fail, so tests can compare
 * the route with ThroughTemp or InPlace and then inspect what is left on disk. Recorders and size
 * limits act only while they are alive, which is why they sit in inner blocks.
 */
#include "files/text_file.h"

#include "files/file_helpers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>

// Steps print by name in a failed expectation.
void PrintTo(TFileStep step, std::ostream* out)
{
    // The array is indexed by the value of the enumerator, so its order must follow the
    // declaration of TFileStep, and a new step needs a name here. gtest finds PrintTo through the
    // namespace of its argument, so the function has to stay outside the unnamed namespace below.
    static const char* const names[] = {"Read", "CreateTemp", "SyncTemp", "RenameTemp",
                                        "SyncFolder", "OpenTarget", "SyncTarget"};
    *out << names[static_cast<int>(step)];
}

namespace {

using Steps = std::vector<TFileStep>;
// Compared with the recorded steps as a whole, so order counts as well as presence. The flush must
// precede the rename: otherwise a crash could leave the final name on a file whose contents never
// reached the disk.
const Steps ThroughTemp{TFileStep::CreateTemp, TFileStep::SyncTemp, TFileStep::RenameTemp,
                        TFileStep::SyncFolder};
// The route for targets that a rename would harm or could not replace. It creates no second file,
// so a failure after the open can cost the earlier content.
const Steps InPlace{TFileStep::OpenTarget, TFileStep::SyncTarget};

// Exceptions from opening or reading pass through to the caller, which lets the error tests wrap
// this helper in InOutErrorOf. The reader is destroyed on that path too.
std::vector<std::string> ReadAllLines(const std::string& path)
{
    TextFileReader reader(path);
    std::vector<std::string> lines;
    std::string line;
    while (reader.ReadLine(line))
        lines.push_back(line);
    EXPECT_FALSE(reader.ReadLine(line)); // the end stays the end
    EXPECT_EQ(line, "");
    return lines;
}

TEST(InOutError, MessagesFollowTheCode)
{
    // Codes with a wording of their own are listed first; the others fall back to "I/O error" and
    // the number.
    const struct {
        int code;
        const char* message;
    } cases[] = {
        {2, "File not found"}, {3, "Invalid filename"}, {4, "Too many open files"}, {5, "File access denied"},
        {100, "Read beyond end of file"}, {101, "Disk full"}, {106, "Invalid numeric input"},
        {1, "I/O error 1"}, {6, "I/O error 6"}, {27, "I/O error 27"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(InOutErrorMessage(c.code), c.message);
        const EInOutError error(c.code);
        EXPECT_EQ(std::string(error.what()), c.message);
        EXPECT_EQ(error.ErrorCode, c.code);
    }
}

TEST(InOutError, SystemErrorsMapToTheirCodes)
{
    // On Linux EIO is 5 and EINTR is 4, numbers that also serve as codes for "File access denied"
    // and "Too many open files". FromErrno must therefore choose the message from the errno value:
    // EInOutError(5) and FromErrno(EIO) carry the same ErrorCode but different texts, so ErrorCode
    // alone does not tell them apart.
    const struct {
        int errnoValue;
        int code;
        const char* message;
    } cases[] = {
        {ENOENT, 2, "File not found"},      {ENOTDIR, 3, "Invalid filename"},
        {ENAMETOOLONG, 3, "Invalid filename"}, {EMFILE, 4, "Too many open files"},
        {ENFILE, 4, "Too many open files"}, {EACCES, 5, "File access denied"},
        {EPERM, 5, "File access denied"},   {EROFS, 5, "File access denied"},
        {EISDIR, 5, "File access denied"},  {ENOSPC, 101, "Disk full"},
        {EDQUOT, 101, "Disk full"},         {EFBIG, EFBIG, "I/O error 27"},
        {ENXIO, ENXIO, "I/O error 6"},
        // errno values that share a number with a code of the table keep "I/O error"
        {EIO, EIO, "I/O error 5"},          {EINTR, EINTR, "I/O error 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.errnoValue);
        EXPECT_EQ(InOutErrorCode(c.errnoValue), c.code);
        const EInOutError error = EInOutError::FromErrno(c.errnoValue);
        EXPECT_EQ(error.ErrorCode, c.code);
        EXPECT_EQ(std::string(error.what()), c.message);
    }
}

TEST(FileExists, IsTrueForFilesOnly)
{
    TempDir dir;
    WriteBytes(dir.Path("a.lcd"), "x");
    EXPECT_TRUE(FileExists(dir.Path("a.lcd")));
    // A device counts as a file here, so the check is not limited to regular files; a folder does
    // not count.
    EXPECT_TRUE(FileExists("/dev/null"));
    EXPECT_FALSE(FileExists(dir.Path()));
    EXPECT_FALSE(FileExists(dir.Path("missing.lcd")));
    EXPECT_FALSE(FileExists(""));
}

struct LinesCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

// LF ends a line, CR is dropped wherever it stands, and byte 26 ends the file. A last line without
// LF counts if at least one byte belongs to it, even a dropped CR: "\r" gives one empty line,
// while byte 26 at a line start gives none. The literals are split after \x1a so that a following
// "c" or "a" is not read as part of the escape, and the NUL strings carry explicit lengths.
const LinesCase LinesCases[] = {
    {"empty file", "", {}},
    {"LF", "a\nbc\n", {"a", "bc"}},
    {"CR LF", "a\r\nbc\r\n", {"a", "bc"}},
    {"mixed", "a\r\nb\nc\r\n", {"a", "b", "c"}},
    {"unterminated last line", "a\nlast", {"a", "last"}},
    {"empty lines", "\n\r\n\n", {"", "", ""}},
    {"lone CR dropped", "a\rb\nc\r", {"ab", "c"}},
    {"CR CR LF", "a\r\r\nb", {"a", "b"}},
    {"only a CR", "\r", {""}},
    {"byte 26 ends the file", "a\nb\x1a" "c\nd\n", {"a", "b"}},
    {"byte 26 at a line start", "a\n\x1a" "b\n", {"a"}},
    {"byte 26 first", "\x1a" "a\n", {}},
    {"NUL bytes are ordinary", std::string("a\0b\n\0\n", 6), {std::string("a\0b", 3), std::string("\0", 1)}},
    {"high bytes", "\xe4\xff\x80\n", {"\xe4\xff\x80"}},
};

TEST(TextFileReader, ReadsLinesByTheRule)
{
    TempDir dir;
    for (const auto& c : LinesCases) {
        SCOPED_TRACE(c.name);
        // The same path is rewritten for each case, so a case depends on WriteBytes replacing the
        // previous content.
        WriteBytes(dir.Path("t.txt"), c.bytes);
        EXPECT_EQ(ReadAllLines(dir.Path("t.txt")), c.lines);
    }
}

TEST(TextFileReader, ReadsAcrossItsBufferBoundaries)
{
    // Line ends, CRs and a byte 26 placed around every multiple of 4 KiB up to 256 KiB.
    TempDir dir;
    std::string bytes;
    std::vector<std::string> expected;
    std::string line;
    for (std::size_t boundary = 4096; boundary <= 256 * 1024; boundary += 4096) {
        // Fills up to one byte short of the boundary, so that the next byte appended is the last
        // one before it. At 4096 the CR lands at offset 4095 and the LF at 4096, on either side of
        // the boundary.
        while (bytes.size() + 1 < boundary) {
            bytes += 'x';
            line += 'x';
        }
        // Odd multiples get a full line end, even ones a lone CR that must vanish without ending
        // the line. The second expected line thus runs over the boundary at 8192: 4094 characters
        // before the CR and 4095 after it, 8189 in all.
        bytes += (boundary / 4096) % 2 ? "\r\n" : "\r";
        if ((boundary / 4096) % 2) {
            expected.push_back(line);
            line.clear();
        }
    }
    // The last multiple, 64, is even, so the current line is still open here and "end" joins it.
    // Byte 26 ends the file, and "after" must not appear.
    bytes += "end\x1a" "after\n";
    expected.push_back(line + "end");
    WriteBytes(dir.Path("t.txt"), bytes);
    EXPECT_EQ(ReadAllLines(dir.Path("t.txt")), expected);
}

TEST(TextFileReader, ReadsALineOf50MB)
{
    TempDir dir;
    // 50u << 20 is 52,428,800 bytes. Length and content are checked separately, so a failure
    // prints a number and not the line itself.
    const std::size_t size = 50u << 20;
    WriteBytes(dir.Path("long.txt"), std::string(size, 'a') + "\r\nnext");
    const auto lines = ReadAllLines(dir.Path("long.txt"));
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].size(), size);
    EXPECT_EQ(lines[0].find_first_not_of('a'), std::string::npos);
    EXPECT_EQ(lines[1], "next");
}

TEST(TextFileReader, ReportsWhyItCannotRead)
{
    TempDir dir;
    const struct {
        const char* name;
        std::string path;
        const char* message;
    } cases[] = {
        {"missing file", dir.Path("missing.txt"), "File not found"},
        {"missing folder", dir.Path("missing/a.txt"), "File not found"},
        {"empty name", "", "File not found"},
        {"folder", dir.Path(), "File access denied"},      // opens, then the read fails
        {"failing read", "/proc/self/mem", "I/O error 5"}, // EIO at address 0
    };
    // Taken before the loop and compared after each case. In the last two cases the file is
    // already open when the read fails, so a descriptor not closed on the exception path would
    // raise the count.
    const int descriptors = OpenDescriptorCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InOutErrorOf([&] { ReadAllLines(c.path); }), c.message);
        EXPECT_EQ(OpenDescriptorCount(), descriptors);
    }
}

TEST(TextFileReader, DoesNotWaitForAFifoWithoutWriter)
{
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.Path("fifo").c_str(), 0600), 0);
    // A plain open of a FIFO for reading blocks until some process opens it for writing, which
    // would hang the whole run. Expected instead is the result of an empty file.
    EXPECT_EQ(ReadAllLines(dir.Path("fifo")), std::vector<std::string>{});
}

TEST(TextFileReader, ClosesItsFile)
{
    TempDir dir;
    WriteBytes(dir.Path("t.txt"), "a\nb\n");
    const int descriptors = OpenDescriptorCount();
    ReadAllLines(dir.Path("t.txt"));
    EXPECT_EQ(OpenDescriptorCount(), descriptors);
}

TEST(ReadFirstValues, TakesTheFirstLineOfEachKeyInAnyCase)
{
    TempDir dir;
    WriteBytes(dir.Path("kv.txt"),
               "[header]\r\n"
               "Alpha=1\r\n"
               "ALPHA=2\r\n"
               " Beta=blank before\r\n"
               "Beta =blank after\r\n"
               "bEtA= a=b= \r\n"
               "Gamma\r\n"
               "Delta=\r\n"
               "=no key\r\n");
    // Results stand at the index of the wanted key. " Beta" and "Beta " are different keys, so
    // "Beta" is answered by the "bEtA" line. "Gamma" has no "=" and is no match for the key
    // "gamma". "Delta=" is found with an empty value, which only the found flag separates from a
    // missing key such as "Omega".
    const auto result = ReadFirstValues(dir.Path("kv.txt"), {"alpha", "Beta", "gamma", "DELTA", "Omega", ""});
    EXPECT_EQ(result.found, (std::vector<bool>{true, true, false, true, false, true}));
    EXPECT_EQ(result.values[0], "1");
    EXPECT_EQ(result.values[1], " a=b= "); // split at the first "=", nothing trimmed
    EXPECT_EQ(result.values[3], "");
    EXPECT_EQ(result.values[5], "[header]"); // a line without "=" has an empty key and is all value
}

TEST(ReadFirstValues, AnswersAKeyWantedTwiceInBothPlaces)
{
    TempDir dir;
    WriteBytes(dir.Path("kv.txt"), "key=first\nKEY=second\n");
    // Both spellings name one key, and the first matching line has to fill both places. A lookup
    // that stopped after one place would leave index 2 unfound.
    const auto result = ReadFirstValues(dir.Path("kv.txt"), {"Key", "x", "kEY"});
    EXPECT_EQ(result.found, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(result.values[0], "first");
    EXPECT_EQ(result.values[2], "first");
}

TEST(ReadFirstValues, ReportsAMissingFile)
{
    TempDir dir;
    EXPECT_EQ(InOutErrorOf([&] { ReadFirstValues(dir.Path("none.txt"), {"a"}); }), "File not found");
}

TEST(WriteTextFile, WritesEachLineWithCrLf)
{
    TempDir dir;
    const struct {
        const char* name;
        std::vector<std::string> lines;
    } cases[] = {
        {"no lines", {}},
        {"lines", {"[LCD Font File]", "", "a=b"}},
        {"NUL and high bytes", {std::string("a\0b", 3), "\xff\x1a"}},
        {"a line longer than the write buffer", {std::string(200000, 'z'), "tail"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases write to one path, so the later ones also replace the file of the case before.
        // No lines give an empty file, and byte 26 is written as it is, although the reader would
        // stop there.
        WriteTextFile(dir.Path("out.txt"), c.lines);
        EXPECT_EQ(ReadBytes(dir.Path("out.txt")), JoinCrLf(c.lines));
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"out.txt"});
    }
}

TEST(WriteTextFile, ReplacesAnEarlierFileAndKeepsItsMode)
{
    TempDir dir;
    WriteBytes(dir.Path("out.txt"), "a much longer earlier content\r\n");
    ::chmod(dir.Path("out.txt").c_str(), 0640);
    WriteTextFile(dir.Path("out.txt"), {"new"});
    EXPECT_EQ(ReadBytes(dir.Path("out.txt")), "new\r\n");
    // The replacement is a new file, so the earlier mode has to be carried over to it. The shorter
    // new content also shows that no tail of the old one remains.
    EXPECT_EQ(ModeBits(dir.Path("out.txt")), 0640U);
}

TEST(WriteTextFile, GivesANewFileTheModeOfTheUmask)
{
    TempDir dir;
    // The umask belongs to the whole process, so it is put back straight after the write. The
    // usual creation mode 0666 without the bits of 027 gives 0640.
    const mode_t old = ::umask(027);
    WriteTextFile(dir.Path("new.txt"), {"x"});
    ::umask(old);
    EXPECT_EQ(ModeBits(dir.Path("new.txt")), 0640U);
}

TEST(WriteTextFile, WritesThroughASymbolicLink)
{
    TempDir dir;
    ::mkdir(dir.Path("real").c_str(), 0700);
    WriteBytes(dir.Path("real/target.txt"), "old\r\n");
    // A relative link target is resolved from the folder that holds the link, so the current
    // directory plays no part. The second link points to a file that does not exist yet, and the
    // write must create it there.
    ASSERT_EQ(::symlink("real/target.txt", dir.Path("link.txt").c_str()), 0);
    ASSERT_EQ(::symlink("real/none.txt", dir.Path("dangling.txt").c_str()), 0);

    WriteTextFile(dir.Path("link.txt"), {"new"});
    WriteTextFile(dir.Path("dangling.txt"), {"made"});

    struct stat st {};
    // lstat looks at the link itself. A rename onto the link's own name would have turned it into
    // a regular file, and stat would not show the difference.
    ASSERT_EQ(::lstat(dir.Path("link.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadBytes(dir.Path("real/target.txt")), "new\r\n");
    ASSERT_EQ(::lstat(dir.Path("dangling.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadBytes(dir.Path("real/none.txt")), "made\r\n");
}

TEST(WriteTextFile, AFailedWriteLeavesTheEarlierFileWhole)
{
    TempDir dir;
    const std::string earlier = "earlier\r\n";
    WriteBytes(dir.Path("out.txt"), earlier);
    const int descriptors = OpenDescriptorCount();
    std::string message;
    {
        // The limit lasts only for this block. 5000 characters and the line end exceed 1000 bytes,
        // so the failure comes after some data has been accepted.
        const FileSizeLimit limit(1000); // the write fails part-way, with EFBIG
        message = InOutErrorOf([&] { WriteTextFile(dir.Path("out.txt"), {std::string(5000, 'a')}); });
    }
    EXPECT_EQ(message, "I/O error 27");
    EXPECT_EQ(ReadBytes(dir.Path("out.txt")), earlier);
    // The only name left is the target, so the partly written temporary file has been removed.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"out.txt"});
    EXPECT_EQ(OpenDescriptorCount(), descriptors);
}

TEST(WriteTextFile, WritesADeviceInPlace)
{
    WriteStepRecorder recorder;
    EXPECT_NO_THROW(WriteTextFile("/dev/null", {"a"}));
    EXPECT_EQ(recorder.Steps, Steps{TFileStep::OpenTarget}); // a device has no flush of its own
    // Each write to /dev/full fails with ENOSPC, which maps to code 101.
    EXPECT_EQ(InOutErrorOf([] { WriteTextFile("/dev/full", {"a"}); }), "Disk full");
}

TEST(WriteTextFile, ReportsAFifoWithoutReaderInsteadOfWaiting)
{
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.Path("fifo").c_str(), 0600), 0);
    // A plain open for writing would block until a reader appears. A non-blocking open fails at
    // once with ENXIO, errno 6 on Linux.
    EXPECT_EQ(InOutErrorOf([&] { WriteTextFile(dir.Path("fifo"), {"a"}); }), "I/O error 6"); // ENXIO
}

TEST(WriteTextFile, RenamesATemporaryFileOnlyWhereThatKeepsTheFile)
{
    const std::string earlier = "earlier content\r\n";
    const Steps createThenInPlace{TFileStep::CreateTemp, TFileStep::OpenTarget, TFileStep::SyncTarget};
    const Steps createOnly{TFileStep::CreateTemp};
    // A second link rules out the rename before anything is created, so the error set for
    // CreateTemp in "second link, folder refusing" is never reached. EACCES and EPERM concern only
    // new names in the folder, so an existing file can still be written in place. Without an
    // earlier file that way is closed, and the error is reported.
    const struct {
        const char* name;
        bool earlierFile;
        bool secondLink;
        int createError; // the temporary file's creation fails with it (0: it does not)
        Steps steps;
        const char* message;
    } cases[] = {
        {"new file", false, false, 0, ThroughTemp, ""},
        {"earlier file", true, false, 0, ThroughTemp, ""},
        {"file with a second hard link", true, true, 0, InPlace, ""},
        {"folder that takes no new file", true, false, EACCES, createThenInPlace, ""},
        {"folder whose attributes refuse a new file", true, false, EPERM, createThenInPlace, ""},
        {"second link, folder refusing", true, true, EACCES, InPlace, ""},
        {"new file in a folder that takes none", false, false, EACCES, createOnly, "File access denied"},
        // failures that would stop the in-place write as well keep the earlier file whole
        {"no room for the temporary file", true, false, ENOSPC, createOnly, "Disk full"},
        {"read-only file system", true, false, EROFS, createOnly, "File access denied"},
        {"failing folder", true, false, EIO, createOnly, "I/O error 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string target = dir.Path("out.lcd");
        std::vector<std::string> names{"out.lcd"};
        if (c.earlierFile)
            WriteBytes(target, earlier);
        if (c.secondLink) {
            ASSERT_EQ(::link(target.c_str(), dir.Path("second.lcd").c_str()), 0);
            names.push_back("second.lcd");
        }
        // When a new file cannot be made, the folder must stay empty. In the other failing cases
        // the earlier file is still there under its name.
        if (!c.earlierFile && c.message[0] != '\0')
            names.clear();

        std::string message;
        Steps steps;
        {
            // An error of 0 makes the recorder note steps without failing any. The steps are
            // copied out before the recorder goes out of scope.
            WriteStepRecorder recorder(TFileStep::CreateTemp, c.createError);
            message = InOutErrorOf([&] { WriteTextFile(target, {"new"}); });
            steps = recorder.Steps;
        }
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(dir.Names(), names);
        if (message.empty()) {
            EXPECT_EQ(ReadBytes(target), "new\r\n");
        } else if (c.earlierFile) {
            EXPECT_EQ(ReadBytes(target), earlier);
        }
        if (c.secondLink) {
            // Holds only if the write went into the shared inode; after a rename the second name
            // would still show the earlier content.
            EXPECT_EQ(ReadBytes(dir.Path("second.lcd")), ReadBytes(target));
        }
    }
}

TEST(WriteTextFile, FlushesTheWholeTemporaryFileBeforeItsRename)
{
    TempDir dir;
    const std::string target = dir.Path("out.lcd");
    WriteBytes(target, "earlier\r\n");
    const std::vector<std::string> lines{"[LCD Font File]", std::string(100000, 'x'), "last"};
    std::string flushed;
    std::string targetAtRename;
    WriteStepRecorder recorder;
    // The callback reads the files from disk at the moment of the step. Bytes still held in the
    // writer's own buffer would be missing from the flushed copy, so this proves that the buffer
    // is emptied before the flush and that the target is untouched until the rename.
    recorder.OnStep = [&](TFileStep step, const std::string& path) {
        if (step == TFileStep::SyncTemp)
            flushed = ReadBytes(path);
        if (step == TFileStep::RenameTemp)
            targetAtRename = ReadBytes(target);
    };
    WriteTextFile(target, lines);

    // Must be an ASSERT: the checks below index Paths from 0 to 3 and rely on these four steps.
    ASSERT_EQ(recorder.Steps, ThroughTemp);
    EXPECT_EQ(flushed, JoinCrLf(lines));
    EXPECT_EQ(targetAtRename, "earlier\r\n");
    EXPECT_EQ(recorder.Paths[1], recorder.Paths[0]); // the flush is of the temporary file
    EXPECT_NE(recorder.Paths[0], target);
    // The rename step reports the path it renames to, not the temporary file.
    EXPECT_EQ(recorder.Paths[2], target);
    EXPECT_EQ(recorder.Paths[3], dir.Path()); // then the folder that holds the new name
    EXPECT_EQ(ReadBytes(target), JoinCrLf(lines));
}

TEST(WriteTextFile, AFailedFlushOrRenameLeavesTheEarlierFileWhole)
{
    const std::string earlier = "earlier\r\n";
    // EINVAL from a flush means that the file system offers none, so the write goes on and
    // succeeds. Other flush errors are reported. A failed rename does not fall back to writing in
    // place, so the earlier content survives; EXDEV is 18 and has no wording of its own. Once the
    // rename is done, a failing folder flush still raises an error although the new content is
    // visible.
    const struct {
        const char* name;
        TFileStep step;
        int error;
        const char* message;
        bool replaced;
    } cases[] = {
        {"flush fails", TFileStep::SyncTemp, EIO, "I/O error 5", false},
        {"flush finds the disk full", TFileStep::SyncTemp, ENOSPC, "Disk full", false},
        {"file system without a flush", TFileStep::SyncTemp, EINVAL, "", true},
        {"rename fails", TFileStep::RenameTemp, EIO, "I/O error 5", false},
        {"rename across file systems", TFileStep::RenameTemp, EXDEV, "I/O error 18", false},
        // the new file is in place but may not last: said so
        {"folder flush fails", TFileStep::SyncFolder, EIO, "I/O error 5", true},
        {"folder without a flush", TFileStep::SyncFolder, EINVAL, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteBytes(dir.Path("out.lcd"), earlier);
        const int descriptors = OpenDescriptorCount();
        std::string message;
        {
            WriteStepRecorder recorder(c.step, c.error);
            message = InOutErrorOf([&] { WriteTextFile(dir.Path("out.lcd"), {"new"}); });
        }
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(ReadBytes(dir.Path("out.lcd")), c.replaced ? "new\r\n" : earlier);
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"out.lcd"});
        EXPECT_EQ(OpenDescriptorCount(), descriptors);
    }
}

TEST(WriteTextFile, ReportsAFailedWriteInPlace)
{
    const std::string earlier = "earlier\r\n";
    // Where earlierKept is false the contents are left unchecked, since the file is overwritten
    // directly and may hold part of the new data. The part-way case injects no step error; the
    // size limit makes the write itself fail.
    const struct {
        const char* name;
        TFileStep step;
        int error;
        rlim_t sizeLimit; // 0: none
        const char* message;
        bool earlierKept;
    } cases[] = {
        {"file may not be opened", TFileStep::OpenTarget, EACCES, 0, "File access denied", true},
        {"write fails part-way", TFileStep::OpenTarget, 0, 1000, "I/O error 27", false},
        {"flush fails", TFileStep::SyncTarget, EIO, 0, "I/O error 5", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteBytes(dir.Path("out.lcd"), earlier);
        // The second link forces the in-place route, without which OpenTarget and SyncTarget would
        // not be reached.
        ASSERT_EQ(::link(dir.Path("out.lcd").c_str(), dir.Path("second.lcd").c_str()), 0);
        const int descriptors = OpenDescriptorCount();
        std::string message;
        {
            WriteStepRecorder recorder(c.step, c.error);
            // An optional lets the limit be set for one case only, and its destructor lifts the
            // limit at the end of the block, before the files are read back.
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit != 0)
                limit.emplace(c.sizeLimit);
            message = InOutErrorOf([&] { WriteTextFile(dir.Path("out.lcd"), {std::string(5000, 'a')}); });
        }
        EXPECT_EQ(message, c.message);
        if (c.earlierKept) {
            EXPECT_EQ(ReadBytes(dir.Path("out.lcd")), earlier);
        }
        EXPECT_EQ(dir.Names(), (std::vector<std::string>{"out.lcd", "second.lcd"}));
        EXPECT_EQ(OpenDescriptorCount(), descriptors);
    }
}

TEST(WriteTextFile, KeepsEveryHardLinkOfTheFile)
{
    TempDir dir;
    ::mkdir(dir.Path("other").c_str(), 0700);
    const std::string first = dir.Path("set.lcd");
    const std::string second = dir.Path("other/copy.lcd");
    WriteBytes(first, "earlier\r\n");
    ::chmod(first.c_str(), 0640);
    ASSERT_EQ(::link(first.c_str(), second.c_str()), 0);
    const FileIdentity before = IdentityOf(first);

    // Writing once through each name shows that neither of them breaks the link. The inode number
    // and the link count of 2 confirm that both names still lead to the original file.
    WriteTextFile(second, {"through the second name"});
    WriteTextFile(first, {"through the first name"});

    EXPECT_EQ(ReadBytes(first), "through the first name\r\n");
    EXPECT_EQ(ReadBytes(second), "through the first name\r\n");
    const FileIdentity after = IdentityOf(second);
    EXPECT_EQ(after.inode, before.inode);
    EXPECT_EQ(after.links, 2U);
    EXPECT_EQ(after.mode, 0640U);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"other", "set.lcd"}));
}

TEST(WriteTextFile, KeepsTheOwnerAndGroupOfTheFile)
{
    if (!RunningAsRoot())
        GTEST_SKIP() << "giving a file to another user or group needs root";
    // A new file belongs to the user who creates it, and to that user's group or to the group its
    // folder passes on. Renaming is right only if that matches the earlier file. As root in a
    // plain folder a new file gets 0 and 0, so a file in SomeGroup is written in place; in a
    // folder that passes SomeGroup on, the same file can be replaced.
    const struct {
        const char* name;
        uid_t uid;
        gid_t gid;
        bool groupFromFolder; // the folder passes its group SomeGroup on to new files
        bool inPlace;
    } cases[] = {
        {"another user's file", SomeUser, SomeGroup, false, true},
        {"our file in another group", 0, SomeGroup, false, true},
        {"another user's file in our group", SomeUser, 0, false, true},
        {"our file in the group the folder gives", 0, SomeGroup, true, false},
        {"our file in another group than the folder gives", 0, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string target = dir.Path("set.lcd");
        if (c.groupFromFolder) {
            ASSERT_EQ(::chown(dir.Path().c_str(), 0, SomeGroup), 0);
            // The leading 2 is the set-group-ID bit, which makes new files take the group of the
            // folder.
            ASSERT_EQ(::chmod(dir.Path().c_str(), 02770), 0);
        }
        WriteBytes(target, "earlier\r\n");
        ASSERT_EQ(::chown(target.c_str(), c.uid, c.gid), 0);
        // Set outright because the mode given at creation depends on the umask.
        ASSERT_EQ(::chmod(target.c_str(), 0664), 0);
        const FileIdentity before = IdentityOf(target);

        Steps steps;
        {
            WriteStepRecorder recorder;
            WriteTextFile(target, {"new"});
            steps = recorder.Steps;
        }
        const FileIdentity after = IdentityOf(target);
        EXPECT_EQ(ReadBytes(target), "new\r\n");
        EXPECT_EQ(steps, c.inPlace ? InPlace : ThroughTemp);
        // An unchanged inode means that the file was written in place, a different one that it was
        // replaced. This checks the recorded route against the file system.
        EXPECT_EQ(after.inode == before.inode, c.inPlace);
        EXPECT_EQ(after.uid, c.uid);
        EXPECT_EQ(after.gid, c.gid);
        EXPECT_EQ(after.mode, 0664U);
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"set.lcd"});
    }
}

TEST(WriteTextFile, SavesAFileThatMayBeWrittenInAFolderThatTakesNoNewFile)
{
    TempDir dir;
    const ClosedFolder folder(dir, "set.lcd", "earlier\r\n");
    const FileIdentity before = IdentityOf(folder.File());

    EXPECT_EQ(InOutErrorAsOrdinaryUser([&] { WriteTextFile(folder.File(), {"new"}); }), "");
    EXPECT_EQ(ReadBytes(folder.File()), "new\r\n");
    // The same inode shows that the existing file was written directly, which needs write
    // permission on the file but none on its folder.
    EXPECT_EQ(IdentityOf(folder.File()).inode, before.inode);
    EXPECT_EQ(IdentityOf(folder.File()).mode, 0644U);

    // A file that is not there yet cannot be made in that folder at all.
    EXPECT_EQ(InOutErrorAsOrdinaryUser([&] { WriteTextFile(folder.Path("new.lcd"), {"new"}); }),
              "File access denied");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"set.lcd"});
}

TEST(WriteTextFile, SavesAFileThatAnotherUserLetsUsWrite)
{
    if (!RunningAsRoot())
        GTEST_SKIP() << "files of two other users can be arranged only by root";
    // In the first folder the temporary file cannot be created. In the sticky one it can, but a
    // rename over a file of another user is refused there, so success needs an in-place write in
    // both.
    const struct {
        const char* name;
        mode_t folderMode; // a folder of root's
        const char* message;
    } cases[] = {
        {"folder that takes no new file", 0755, ""},
        {"shared sticky folder", 01777, ""}, // a rename could not replace another user's file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string target = dir.Path("set.lcd");
        WriteBytes(target, "earlier\r\n");
        ASSERT_EQ(::chown(target.c_str(), OtherUser, OtherGroup), 0);
        ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
        ASSERT_EQ(::chmod(dir.Path().c_str(), c.folderMode), 0);

        EXPECT_EQ(InOutErrorAsSomeUser([&] { WriteTextFile(target, {"new"}); }), c.message);
        EXPECT_EQ(ReadBytes(target), "new\r\n");
        const FileIdentity after = IdentityOf(target);
        // A replacement would belong to the user who wrote it, so the unchanged owner and group
        // show that the original file was kept.
        EXPECT_EQ(after.uid, OtherUser);
        EXPECT_EQ(after.gid, OtherGroup);
        EXPECT_EQ(after.mode, 0666U);
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"set.lcd"});
    }
}

} // namespace
