/*
 * Cuts the folders off a path; "a/b/" gives an empty name.
 */
#include "common/path_text.h"

std::string_view FileNamePart(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}
