#pragma once

#include "files/text_file.h"
#include "model/number_text.h"

#include <csignal>
#include <dirent.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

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
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        return names;
    }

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
    int injectedError;  // or a read that fails once the file is open (InjectReadFailure)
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
