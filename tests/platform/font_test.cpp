#include "platform/charset.h"
#include "platform/font_qt.h"

#include <QFontInfo>
#include <QRawFont>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every font the program asks for, with the face that must draw it on every machine: one named
// by the program and installed by scripts/setup, never a fallback that differs with what else is installed.
TEST(Font, NamedFontsResolveToTheInstalledFacesNamedForThem)
{
    const struct {
        const char* name;
        int height;
        bool bold;
        const char* family;
        int pixelSize;
        bool shownBold;
        int stretch;  // percent of the face's width; 0 for the face as it is
    } cases[] = {
        {"MS Sans Serif", 11, false, "Liberation Sans", 11, false, 0},
        {"MS Sans Serif", 13, true, "Liberation Sans", 13, true, 0},
        {"MS Sans Serif", 16, true, "Liberation Sans", 16, true, 0},
        {"MS Sans Serif", 19, true, "Liberation Sans", 19, true, 0},
        {"System", 13, true, "Liberation Sans", 13, true, 0},
        {"System", 13, false, "Liberation Sans", 13, true, 0},
        {"MS Serif", 9, false, "Liberation Serif", 9, false, 90},
        {"MS Serif", 11, false, "Liberation Serif", 11, false, 90},
        {"Terminal", 19, true, "DejaVu Sans Mono", 14, true, 0},
        {"Terminal", 19, false, "DejaVu Sans Mono", 14, true, 0},
        {"Wingdings", 13, false, "DejaVu Sans", 13, false, 0},
        {"Wingdings", 15, false, "DejaVu Sans", 15, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.height) + (c.bold ? " bold" : ""));
        TFont font;
        font.Name = c.name;
        font.Height = c.height;
        font.Bold = c.bold;
        const QFont qfont = ToQFont(font);
        EXPECT_EQ(qfont.bold(), c.shownBold);
        const QFontInfo installed(qfont);
        EXPECT_EQ(installed.family(), QString::fromLatin1(c.family));
        EXPECT_EQ(installed.styleName(), QString::fromLatin1(c.shownBold ? "Bold" : c.family[0] == 'D' ? "Book" : "Regular"));
        EXPECT_EQ(installed.pixelSize(), c.pixelSize);
        EXPECT_EQ(qfont.stretch(), c.stretch);
    }
}

// What each face shows comes from the face itself: a character it lacked would be drawn by whatever other
// face a machine has.
TEST(Font, EveryCharacterShownIsInTheFaceThatShowsIt)
{
    const struct {
        const char* name;
        TFontCharset charset;
        std::vector<std::uint8_t> codes;
    } cases[] = {
        // The display text's cells: every code from 32 on but the control characters: 127 and the five
        // codes that Windows-1252 leaves unassigned.
        {"MS Sans Serif", TFontCharset::Default, {}},
        {"Terminal", TFontCharset::Oem, {}},  // the edited code, 1-255
        {"Wingdings", TFontCharset::Symbol, {0xEF, 0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 'n', 'o'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> codes = c.codes;
        if (codes.empty())
            for (int code = c.charset == TFontCharset::Oem ? 1 : 32; code < 256; ++code)
                if (c.charset == TFontCharset::Oem || (code != 0x7F && code != 0x81 && code != 0x8D && code != 0x8F &&
                                                       code != 0x90 && code != 0x9D))
                    codes.push_back(static_cast<std::uint8_t>(code));
        TFont font;
        font.Name = c.name;
        font.Height = 19;
        const QRawFont face = QRawFont::fromFont(ToQFont(font));  // the face itself, without fallbacks
        ASSERT_TRUE(face.isValid());
        for (const std::uint8_t code : codes)
            EXPECT_TRUE(face.supportsCharacter(CodeToUnicode(code, c.charset))) << "code " << int(code);
    }
}

} // namespace
