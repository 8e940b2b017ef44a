#pragma once

#include <string_view>

// The file name of a path: the text after its last "/", or the whole path when it has none.
// The view points into `path`.
std::string_view FileNamePart(std::string_view path);
