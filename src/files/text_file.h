#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// The file error: a message chosen by the system's error code (2 "File not found", 5 "File access denied",
// 101 "Disk full", ..., otherwise "I/O error <code>").
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(int errorCode);
    EInOutError(int errorCode, const std::string& message);
    // The error for a failed system call: the mapped code's message, or "I/O error <errno>" for an errno
    // that has no code of its own (so EIO reads "I/O error 5", not the message of code 5).
    static EInOutError FromErrno(int errnoValue);
    int ErrorCode;
};

std::string InOutErrorMessage(int errorCode);
// Maps errno to the file error code: ENOENT 2, ENOTDIR/ENAMETOOLONG 3, EMFILE/ENFILE 4,
// EACCES/EPERM/EROFS/EISDIR 5, ENOSPC/EDQUOT 101, else errno.
int InOutErrorCode(int errnoValue);

// True when `path` names an existing file that is not a folder.
bool FileExists(const std::string& path);

// Reads a text file line by line: a line ends at LF or CR LF (not part of the line), a lone CR is dropped,
// byte 26 ends the file, a last line without a line end counts, any length. Closes on every path.
class TextFileReader {
public:
    explicit TextFileReader(const std::string& path);  // throws EInOutError
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    bool ReadLine(std::string& line);  // false at the end of the file; throws EInOutError on a read failure

private:
    std::string path_;
    int fd_ = -1;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    bool fill();
};

// The first value of each wanted key in a "key=value" text file, keys compared without regard to case.
// Every line is split at its first "="; nothing is trimmed. Result[i] is the value of wanted[i], or absent.
struct KeyValues {
    std::vector<bool> found;
    std::vector<std::string> values;
};
KeyValues ReadFirstValues(const std::string& path, const std::vector<std::string>& wantedKeys);

// Writes the lines, each followed by CR LF, safely: to a temporary file beside the target, flushed to the
// disk and renamed over it when complete, so a failure or a power cut leaves the earlier file or the new one
// whole. The target is written in place instead (emptied, then written) where a rename would lose what the
// file is: a device or a FIFO, a file with several hard links, a file whose owner or group differs from
// those a new file gets; and where its folder takes no new file although the file itself may be written.
// Throws EInOutError with the system's reason.
void WriteTextFile(const std::string& path, const std::vector<std::string>& lines);

// The system steps of the file services, for tests to watch and to fail. Each read of an open file is a
// Read. Through a temporary file a save takes CreateTemp, SyncTemp, RenameTemp and SyncFolder; in place
// OpenTarget and, for a regular file, SyncTarget.
enum class TFileStep { Read, CreateTemp, SyncTemp, RenameTemp, SyncFolder, OpenTarget, SyncTarget };
// Runs before each step with the path that step acts on (the file read, the temporary file, the target or
// its folder). A result other than 0 fails the step with that errno in place of the system call's own result.
using TFileStepHook = std::function<int(TFileStep step, const std::string& path)>;
// Installs the hook; an empty one, the default, leaves every step to the system.
void SetFileStepHook(TFileStepHook hook);
