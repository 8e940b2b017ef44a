#include "platform/font_qt.h"

#include <array>

namespace {

struct FaceSubstitute {
    const char* name;
    const char* family;
    bool bold;  // the face is bold by nature
};

constexpr std::array<FaceSubstitute, 5> Substitutes = {{
    {"MS Sans Serif", "DejaVu Sans", false},
    {"System", "DejaVu Sans", false},
    {"MS Serif", "DejaVu Serif", false},
    {"Terminal", "DejaVu Sans Mono", true},
    {"Wingdings", "DejaVu Sans", false},  // its pictures come from the symbol character set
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
            break;
        }
    }
    if (font.Height > 0)
        result.setPixelSize(font.Height);
    result.setBold(bold);
    return result;
}
