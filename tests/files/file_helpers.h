#pragma once

#include "files/text_file.h"
#include "model/number_text.h"

#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// The names in a folder, sorted.
inline std::vector<std::string> NamesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A fresh folder for one test, removed with everything in it afterwards.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "dotrune-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string Path(const std::string& name) const { return path_ + "/" + name; }
    const std::string& Path() const { return path_; }

    // The names in the folder, so a test can see that no temporary file was left behind.
    std::vector<std::string> Names() const { return NamesIn(path_); }

private:
    std::string path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A character-set file of `count` lines of about 30 bytes. Line i names code (7 * i) mod 1000, so most
// lines repeat a code or name none of 0-255, and its row 0 is i mod 32.
inline void WriteManyFontLines(const std::string& path, long count)
{
    std::ofstream out(path, std::ios::binary);
    std::string chunk;
    for (long i = 0; i < count; ++i) {
        chunk += "Font" + std::to_string(i * 7 % 1000) + "=" + HexByte(static_cast<std::uint8_t>(i % 32))
                 + ",11,11,11,1F,11,11,00\r\n";
        if (chunk.size() > (1 << 16)) {
            out << chunk;
            chunk.clear();
        }
    }
    out << chunk;
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

inline std::string JoinCrLf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

inline int OpenDescriptorCount()
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

inline unsigned ModeBits(const std::string& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// Writes beyond `bytes` fail with EFBIG for the life of the object (SIGXFSZ is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// A file that exists but cannot be read, and the message that reports it.
struct UnreadableCase {
    const char* name;
    bool writeOnly;     // mode 0200: a file the user may write but not read (root reads it all the same)
    int injectedError;  // or a read that fails once the file is open (FailingReads)
    const char* message;
};

inline void PrintTo(const UnreadableCase& c, std::ostream* out)
{
    *out << c.name;
}

// The message of the EInOutError that `action` raises, or "" when it raises none.
template <typename Action>
std::string InOutErrorOf(Action action)
{
    try {
        action();
    } catch (const EInOutError& error) {
        return error.what();
    }
    return "";
}

// While it lives, every read of the file at `path` fails with `error`, as a disk fault would make it.
// An empty path or an error of 0 makes no read fail.
class FailingReads {
public:
    FailingReads(const std::string& path, int error)
    {
        if (path.empty() || error == 0)
            return;
        SetFileStepHook([path, error](TFileStep step, const std::string& at) {
            return step == TFileStep::Read && at == path ? error : 0;
        });
    }
    ~FailingReads() { SetFileStepHook({}); }
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;
};

// Records the steps that file writes take, and makes the step `failing` fail with `error` (0: none fails).
// Reads pass unrecorded.
class WriteStepRecorder {
public:
    explicit WriteStepRecorder(std::optional<TFileStep> failing = std::nullopt, int error = 0)
    {
        SetFileStepHook([this, failing, error](TFileStep step, const std::string& path) {
            if (step == TFileStep::Read)
                return 0;
            Steps.push_back(step);
            Paths.push_back(path);
            if (OnStep)
                OnStep(step, path);
            return step == failing ? error : 0;
        });
    }
    ~WriteStepRecorder() { SetFileStepHook({}); }
    WriteStepRecorder(const WriteStepRecorder&) = delete;
    WriteStepRecorder& operator=(const WriteStepRecorder&) = delete;

    std::vector<TFileStep> Steps;
    std::vector<std::string> Paths;
    std::function<void(TFileStep, const std::string&)> OnStep; // sees the files as they are at each step
};

struct FileIdentity {
    ino_t inode = 0;
    nlink_t links = 0;
    uid_t uid = 0;
    gid_t gid = 0;
    unsigned mode = 0;
};

inline FileIdentity IdentityOf(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        throw std::runtime_error("cannot stat " + path);
    return {st.st_ino, st.st_nlink, st.st_uid, st.st_gid, st.st_mode & 07777u};
}

// Ids of ordinary users that need no account: they own files and run saves in tests that run as root.
constexpr uid_t SomeUser = 54321;
constexpr gid_t SomeGroup = 54321;
constexpr uid_t OtherUser = 54322;
constexpr gid_t OtherGroup = 54322;

inline bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

// Runs `action` in a child process that has given up root for SomeUser:SomeGroup, so permission bits count
// for it, and returns the message of the file error it raised ("" when none). Needs root.
inline std::string InOutErrorAsSomeUser(const std::function<void()>& action)
{
    int channel[2];
    if (::pipe(channel) != 0)
        throw std::runtime_error("pipe failed");
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        ::close(channel[0]);
        std::string message = "cannot take the ids of an ordinary user";
        if (::setgroups(0, nullptr) == 0 && ::setgid(SomeGroup) == 0 && ::setuid(SomeUser) == 0) {
            try {
                message = InOutErrorOf(action);
            } catch (const std::exception& error) {
                message = std::string("unexpected failure: ") + error.what();
            }
        }
        [[maybe_unused]] const ssize_t written = ::write(channel[1], message.data(), message.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string message;
    char buffer[256];
    ssize_t size;
    while ((size = ::read(channel[0], buffer, sizeof buffer)) > 0)
        message.append(buffer, static_cast<std::size_t>(size));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the child process failed");
    return message;
}

// The message of the file error that `action` raises as an ordinary user, for whom permission bits count:
// the user the tests run as, or SomeUser when they run as root.
inline std::string InOutErrorAsOrdinaryUser(const std::function<void()>& action)
{
    return RunningAsRoot() ? InOutErrorAsSomeUser(action) : InOutErrorOf(action);
}

// A folder "closed" in `dir` that takes no new file from the ordinary user above, holding one file
// `name` with `bytes` that this user owns and may write.
class ClosedFolder {
public:
    ClosedFolder(const TempDir& dir, const std::string& name, const std::string& bytes)
        : path_(dir.Path("closed")), file_(path_ + "/" + name)
    {
        const uid_t uid = RunningAsRoot() ? SomeUser : ::geteuid();
        const gid_t gid = RunningAsRoot() ? SomeGroup : ::getegid();
        if (::chmod(dir.Path().c_str(), 0755) != 0 || ::mkdir(path_.c_str(), 0755) != 0)
            throw std::runtime_error("cannot make " + path_);
        WriteBytes(file_, bytes);
        if (::chown(path_.c_str(), uid, gid) != 0 || ::chown(file_.c_str(), uid, gid) != 0
            || ::chmod(file_.c_str(), 0644) != 0 || ::chmod(path_.c_str(), 0555) != 0)
            throw std::runtime_error("cannot close " + path_);
    }
    ~ClosedFolder() { ::chmod(path_.c_str(), 0755); } // so that the folder can be removed
    ClosedFolder(const ClosedFolder&) = delete;
    ClosedFolder& operator=(const ClosedFolder&) = delete;

    const std::string& File() const { return file_; }
    std::string Path(const std::string& name) const { return path_ + "/" + name; }
    std::vector<std::string> Names() const { return NamesIn(path_); }

private:
    std::string path_;
    std::string file_;
};
