#include "platform/font_qt.h"

#include <array>

namespace {

struct FaceSubstitute {
    const char* name;
    const char* family;
    bool bold;    // the face is bold by nature
    int stretch;  // percent of the face's width: the bitmap faces it stands in for were narrower
};

constexpr std::array<FaceSubstitute, 5> Substitutes = {{
    {"MS Sans Serif", "DejaVu Sans", false, 100},
    {"System", "DejaVu Sans", false, 85},
    {"MS Serif", "DejaVu Serif", false, 66},
    {"Terminal", "DejaVu Sans Mono", true, 100},
    {"Wingdings", "DejaVu Sans", false, 100},  // its pictures come from the symbol character set
}};

} // namespace

QFont ToQFont(const TFont& font)
{
    QFont result;
    result.setFamily(QString::fromStdString(font.Name));
    bool bold = font.Bold;
    for (const auto& substitute : Substitutes) {
        if (font.Name == substitute.name) {
            result.setFamily(QString::fromLatin1(substitute.family));
            bold = bold || substitute.bold;
            if (substitute.stretch != 100)
                result.setStretch(substitute.stretch);
            break;
        }
    }
    if (font.Height > 0)
        result.setPixelSize(font.Height);
    result.setBold(bold);
    return result;
}
