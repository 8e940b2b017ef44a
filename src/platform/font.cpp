#include "platform/font_qt.h"

#include <array>

namespace {

struct FaceSubstitute {
    const char* name;
    const char* family;
    bool bold;        // the face is bold by nature
    int sizePercent;  // of the height asked, as the stand-in's pixel size
    int stretch;      // percent of the face's width, where a text of the program would not fit otherwise
};

// Liberation Sans and Serif keep the widths of the faces they stand in for, so every text fits where it
// was laid out. The bitmap OEM face draws its whole character cell, box and block characters included,
// one pixel less than the height asked (18 pixels at 19); DejaVu Sans Mono's full-height characters reach
// 1.3 times its pixel size, so it is drawn at three quarters of that height.
constexpr std::array<FaceSubstitute, 5> Substitutes = {{
    {"MS Sans Serif", "Liberation Sans", false, 100, 100},
    {"System", "Liberation Sans", true, 100, 100},
    {"MS Serif", "Liberation Serif", false, 100, 90},  // the edited code in binary, "0000 0000"
    {"Terminal", "DejaVu Sans Mono", true, 74, 100},
    {"Wingdings", "DejaVu Sans", false, 100, 100},  // its pictures come from the symbol character set
}};

} // namespace

QFont ToQFont(const TFont& font)
{
    QFont result;
    result.setFamily(QString::fromStdString(font.Name));
    bool bold = font.Bold;
    int height = font.Height;
    for (const auto& substitute : Substitutes) {
        if (font.Name == substitute.name) {
            result.setFamily(QString::fromLatin1(substitute.family));
            bold = bold || substitute.bold;
            height = height * substitute.sizePercent / 100;
            if (substitute.stretch != 100)
                result.setStretch(substitute.stretch);
            break;
        }
    }
    if (height > 0)
        result.setPixelSize(height);
    result.setBold(bold);
    return result;
}
