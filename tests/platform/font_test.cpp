/*
 * Checks how ToQFont turns a TFont into a QFont, and which installed face Qt then picks. It passes
 * only where the DejaVu fonts are installed.
 */
#include "platform/font_qt.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

TEST(Font, NamedFontsMapToInstalledFaces)
{
    // The bold flag shown can differ from the one asked for: Terminal is requested plain and comes
    // out bold. Unlike the others, Wingdings has no similar face here and gets DejaVu Sans.
    const struct {
        const char* name;
        int height;
        bool bold;
        const char* family;
        bool shownBold;
    } cases[] = {
        {"MS Sans Serif", 11, false, "DejaVu Sans", false},
        {"MS Sans Serif", 19, true, "DejaVu Sans", true},
        {"System", 13, true, "DejaVu Sans", true},
        {"MS Serif", 9, false, "DejaVu Serif", false},
        {"Terminal", 19, false, "DejaVu Sans Mono", true},
        {"Wingdings", 15, false, "DejaVu Sans", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFont font;
        font.Name = c.name;
        font.Height = c.height;
        font.Bold = c.bold;
        const QFont qfont = ToQFont(font);
        // Height is taken as pixels, not points.
        EXPECT_EQ(qfont.pixelSize(), c.height);
        EXPECT_EQ(qfont.bold(), c.shownBold);
        EXPECT_EQ(qfont.styleStrategy() & QFont::NoFontMerging, 0) << "characters the face lacks come from another";
        // QFont repeats what was requested; QFontInfo tells which face and size were really found.
        const QFontInfo installed(qfont);
        EXPECT_EQ(installed.family(), QString::fromLatin1(c.family));
        EXPECT_EQ(installed.pixelSize(), c.height);
    }
}

} // namespace
