#include "files/text_file.h"

#include "common/path_text.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <unordered_map>

namespace {

constexpr std::size_t BufferSize = 64 * 1024;
constexpr char CtrlZ = 26; // ends a text file

// The errno values that have a file error code of their own.
int MappedCode(int errnoValue)
{
    switch (errnoValue) {
    case ENOENT: return 2;
    case ENOTDIR:
    case ENAMETOOLONG: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return 5;
    case ENOSPC:
    case EDQUOT: return 101;
    default: return 0;
    }
}

[[noreturn]] void ThrowErrno(int errnoValue)
{
    throw EInOutError::FromErrno(errnoValue);
}

void AppendWithoutCr(std::string& line, const char* data, std::size_t size)
{
    // A CR before the LF is part of the line end and any other CR is dropped: no CR stays in a line.
    while (size > 0) {
        const auto* cr = static_cast<const char*>(std::memchr(data, '\r', size));
        const std::size_t piece = cr ? static_cast<std::size_t>(cr - data) : size;
        line.append(data, piece);
        if (!cr)
            return;
        data += piece + 1;
        size -= piece + 1;
    }
}

void AsciiLower(std::string& text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

// Opens without waiting for a FIFO's other end, then goes back to blocking transfers.
int OpenNoWait(const std::string& path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        ThrowErrno(errno);
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) < 0) {
        const int error = errno;
        ::close(fd);
        ThrowErrno(error);
    }
    return fd;
}

// Owns a descriptor; Close() reports the result, the destructor closes quietly on a failure path.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int Get() const { return fd_; }
    void Close()
    {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            ThrowErrno(errno);
    }

private:
    int fd_;
};

void WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void WriteLines(int fd, const std::vector<std::string>& lines)
{
    std::string chunk;
    chunk.reserve(BufferSize);
    for (const std::string& line : lines) {
        if (chunk.size() + line.size() + 2 > BufferSize && !chunk.empty()) {
            WriteAll(fd, chunk.data(), chunk.size());
            chunk.clear();
        }
        if (line.size() >= BufferSize) {
            WriteAll(fd, line.data(), line.size());
            chunk += "\r\n";
            continue;
        }
        chunk += line;
        chunk += "\r\n";
    }
    WriteAll(fd, chunk.data(), chunk.size());
}

std::string DirName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path)
{
    return std::string(FileNamePart(path));
}

// Follows symbolic links to the file they name, so a save replaces that file and keeps the link.
std::string ResolveLinks(std::string path)
{
    for (int hop = 0; hop < 40; ++hop) { // the system's own limit; a loop then fails the stat with ELOOP
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t size = ::readlink(path.c_str(), target.data(), target.size());
        if (size < 0)
            return path;
        target.resize(static_cast<std::size_t>(size));
        path = (!target.empty() && target[0] == '/') ? target : DirName(path) + "/" + target;
    }
    return path;
}

TFileStepHook& StepHook()
{
    static TFileStepHook hook;
    return hook;
}

// The failure a test injects into a step, 0 for none.
int InjectedError(TFileStep step, const std::string& path)
{
    const TFileStepHook& hook = StepHook();
    return hook ? hook(step, path) : 0;
}

// A system call of a file step: -1 with errno set when the step was made to fail, else the call's result.
template <typename Call>
auto SystemStep(TFileStep step, const std::string& path, Call call) -> decltype(call())
{
    if (const int error = InjectedError(step, path); error != 0) {
        errno = error;
        return -1;
    }
    return call();
}

// Flushes a file to the disk; a file system that has no such flush (EINVAL) is left as it is.
void SyncToDisk(int fd, TFileStep step, const std::string& path)
{
    if (SystemStep(step, path, [fd] { return ::fsync(fd); }) != 0 && errno != EINVAL)
        ThrowErrno(errno);
}

// Makes a rename in the folder last as well. A folder we may not read cannot be opened for it and is left
// as it is.
void SyncFolder(const std::string& dir)
{
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    FileHandle folder(fd);
    SyncToDisk(folder.Get(), TFileStep::SyncFolder, dir);
    folder.Close();
}

// A new file beside the target; removed again unless it was renamed over the target.
class TempFile {
public:
    struct Created {
        std::string path;
        int fd = -1;
        int error = 0; // errno when fd is -1
    };

    // Opened with the mode 0666 that the umask trims, as any new file.
    static Created CreateBeside(const std::string& target)
    {
        static std::atomic<unsigned> counter{0};
        // Short enough that a target name of the longest allowed length still leaves room.
        const std::string base = BaseName(target).substr(0, 100);
        const std::string dir = DirName(target);
        for (int attempt = 0;; ++attempt) {
            std::string path = dir + "/." + base + "." + std::to_string(::getpid()) + "-"
                               + std::to_string(counter++) + ".tmp";
            const int fd = SystemStep(TFileStep::CreateTemp, path, [&] {
                return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            });
            if (fd >= 0)
                return {std::move(path), fd, 0};
            if (errno != EEXIST || attempt == 100)
                return {std::move(path), -1, errno};
        }
    }

    explicit TempFile(Created created) : path_(std::move(created.path)), file_(created.fd) {}
    ~TempFile()
    {
        if (!committed_)
            ::unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int Fd() const { return file_.Get(); }
    void Sync() { SyncToDisk(file_.Get(), TFileStep::SyncTemp, path_); }
    void Close() { file_.Close(); }
    void RenameOver(const std::string& target)
    {
        if (SystemStep(TFileStep::RenameTemp, target, [&] { return ::rename(path_.c_str(), target.c_str()); })
            != 0)
            ThrowErrno(errno);
        committed_ = true;
    }

private:
    std::string path_;
    FileHandle file_;
    bool committed_ = false;
};

// The group a new file in `dir` gets: the folder's own where it passes its group on, else ours.
gid_t NewFileGroup(const std::string& dir)
{
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0 && (st.st_mode & S_ISGID))
        return st.st_gid;
    return ::getegid();
}

// A new file renamed over this one would cut its other hard links off the new content, or give it our
// owner or group in place of its own.
bool RenameWouldChangeIt(const std::string& target, const struct stat& st)
{
    return st.st_nlink > 1 || st.st_uid != ::geteuid() || st.st_gid != NewFileGroup(DirName(target));
}

// Empties the file where it stands and writes it. A regular file is flushed to the disk as well.
void WriteInPlace(const std::string& target, const std::vector<std::string>& lines, bool regularFile)
{
    if (const int error = InjectedError(TFileStep::OpenTarget, target); error != 0)
        ThrowErrno(error);
    FileHandle file(OpenNoWait(target, O_WRONLY | O_TRUNC));
    WriteLines(file.Get(), lines);
    if (regularFile)
        SyncToDisk(file.Get(), TFileStep::SyncTarget, target);
    file.Close();
}

} // namespace

EInOutError::EInOutError(int errorCode) : EInOutError(errorCode, InOutErrorMessage(errorCode)) {}

EInOutError::EInOutError(int errorCode, const std::string& message)
    : std::runtime_error(message), ErrorCode(errorCode)
{
}

EInOutError EInOutError::FromErrno(int errnoValue)
{
    const int code = MappedCode(errnoValue);
    if (code != 0)
        return EInOutError(code);
    return EInOutError(errnoValue, "I/O error " + std::to_string(errnoValue));
}

std::string InOutErrorMessage(int errorCode)
{
    switch (errorCode) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case 100: return "Read beyond end of file";
    case 101: return "Disk full";
    case 106: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(errorCode);
    }
}

int InOutErrorCode(int errnoValue)
{
    const int code = MappedCode(errnoValue);
    return code != 0 ? code : errnoValue;
}

bool FileExists(const std::string& path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

TextFileReader::TextFileReader(const std::string& path) : path_(path), fd_(OpenNoWait(path, O_RDONLY))
{
    try {
        buffer_.resize(BufferSize);
    } catch (...) {
        ::close(fd_); // the destructor does not run for a constructor that throws
        throw;
    }
}

TextFileReader::~TextFileReader()
{
    ::close(fd_);
}

bool TextFileReader::fill()
{
    for (;;) {
        const ssize_t size =
            SystemStep(TFileStep::Read, path_, [this] { return ::read(fd_, buffer_.data(), buffer_.size()); });
        if (size < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(errno);
        }
        pos_ = 0;
        end_ = static_cast<std::size_t>(size);
        return size > 0;
    }
}

bool TextFileReader::ReadLine(std::string& line)
{
    line.clear();
    bool started = false; // bytes of this line were read, a dropped CR included
    while (!eof_) {
        if (pos_ == end_ && !fill()) {
            eof_ = true;
            break;
        }
        const char* begin = buffer_.data() + pos_;
        const std::size_t available = end_ - pos_;
        const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', available));
        std::size_t size = lf ? static_cast<std::size_t>(lf - begin) : available;
        const auto* stop = static_cast<const char*>(std::memchr(begin, CtrlZ, size));
        if (stop) {
            size = static_cast<std::size_t>(stop - begin);
            eof_ = true;
        }
        AppendWithoutCr(line, begin, size);
        started = started || size > 0;
        if (lf && !stop) {
            pos_ += size + 1;
            return true;
        }
        pos_ += size;
    }
    return started;
}

KeyValues ReadFirstValues(const std::string& path, const std::vector<std::string>& wantedKeys)
{
    KeyValues result;
    result.found.assign(wantedKeys.size(), false);
    result.values.assign(wantedKeys.size(), {});

    // One map per read: each line costs one lookup, however many keys are wanted.
    std::unordered_map<std::string, std::size_t> index;
    index.reserve(wantedKeys.size());
    std::size_t longestKey = 0;
    for (std::size_t i = 0; i < wantedKeys.size(); ++i) {
        std::string key = wantedKeys[i];
        AsciiLower(key);
        longestKey = std::max(longestKey, key.size());
        index.emplace(std::move(key), i);
    }

    TextFileReader reader(path);
    std::string line;
    std::string key;
    while (reader.ReadLine(line)) {
        const std::size_t equals = line.find('=');
        const std::size_t keySize = equals == std::string::npos ? 0 : equals; // no "=": an empty key
        if (keySize > longestKey)
            continue;
        key.assign(line, 0, keySize);
        AsciiLower(key);
        const auto it = index.find(key);
        if (it == index.end() || result.found[it->second])
            continue;
        result.found[it->second] = true;
        result.values[it->second] = equals == std::string::npos ? line : line.substr(equals + 1);
    }

    // A key wanted twice shares the answer of its first place.
    for (std::size_t i = 0; i < wantedKeys.size(); ++i) {
        std::string key = wantedKeys[i];
        AsciiLower(key);
        const std::size_t first = index.at(key);
        if (first != i) {
            result.found[i] = result.found[first];
            result.values[i] = result.values[first];
        }
    }
    return result;
}

void SetFileStepHook(TFileStepHook hook)
{
    StepHook() = std::move(hook);
}

void WriteTextFile(const std::string& path, const std::vector<std::string>& lines)
{
    if (path.empty())
        ThrowErrno(ENOENT);
    const std::string target = ResolveLinks(path);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT)
        ThrowErrno(errno);
    if (exists) {
        if (S_ISDIR(st.st_mode))
            ThrowErrno(EISDIR);
        if (!S_ISREG(st.st_mode)) { // a device or a FIFO cannot be replaced by a rename
            WriteInPlace(target, lines, false);
            return;
        }
        // Replacing a read-only file must fail too, and access() grants root everything: the mode bits
        // decide as well.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            ThrowErrno(EACCES);
        if (::access(target.c_str(), W_OK) != 0)
            ThrowErrno(errno);
        if (RenameWouldChangeIt(target, st)) {
            WriteInPlace(target, lines, true);
            return;
        }
    }

    TempFile::Created created = TempFile::CreateBeside(target);
    if (created.fd < 0) {
        // A folder that takes no new files (not ours, or sticky) may still hold a file we may write.
        if (exists && (created.error == EACCES || created.error == EPERM)) {
            WriteInPlace(target, lines, true);
            return;
        }
        ThrowErrno(created.error);
    }
    TempFile temp(std::move(created));
    if (exists && ::fchmod(temp.Fd(), st.st_mode & 07777) != 0)
        ThrowErrno(errno);
    WriteLines(temp.Fd(), lines);
    temp.Sync(); // the content reaches the disk before the name does, so a power cut keeps one whole file
    temp.Close();
    temp.RenameOver(target);
    SyncFolder(DirName(target));
}
