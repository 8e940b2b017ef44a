#include "ui/config_location.h"

#include "common/path_text.h"

#include <climits>
#include <unistd.h>

namespace {

std::string& ConfigOverride()
{
    static std::string fileName;
    return fileName;
}

std::string ExecutableFileName()
{
    char buffer[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the returned length. On
    // failure a bare name is used, relative to the working directory.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    std::string path = length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string("dotrune");
    // An executable replaced while it runs (rebuilt, say) is reported with this suffix.
    const std::string replaced = " (deleted)";
    if (path.size() > replaced.size() && path.ends_with(replaced))
        path.resize(path.size() - replaced.size());
    return path;
}

} // namespace

std::string ConfigFileName()
{
    if (!ConfigOverride().empty())
        return ConfigOverride();
    return ChangeFileExt(ExecutableFileName(), ".ini");
}

void SetConfigFileName(const std::string& fileName)
{
    ConfigOverride() = fileName;
}

std::string ExtractFileName(const std::string& path)
{
    return std::string(FileNamePart(path));
}

std::string ExtractFilePath(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ChangeFileExt(const std::string& path, const std::string& extension)
{
    const std::size_t nameStart = path.size() - FileNamePart(path).size();
    const auto dot = path.rfind('.');
    if (dot == std::string::npos || dot < nameStart)
        return path + extension;
    return path.substr(0, dot) + extension;
}
