/*
 * Runs FileNamePart over a table of paths: the name is what follows the last slash, so
 * "/home/user/" gives an empty name and "dir.v2/font" gives "font".
 */
#include "common/path_text.h"

#include <gtest/gtest.h>

namespace {

TEST(FileNamePart, IsTheTextAfterTheLastSlash)
{
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"/home/user/font.lcd", "font.lcd"},
        {"font.lcd", "font.lcd"},
        {"dir.v2/font", "font"},
        {"/home/user/", ""},
        {"/", ""},
        {"", ""},
        {"a//b", "b"},
        {"./.hidden", ".hidden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileNamePart(c.path), c.name);
    }
}

} // namespace
