#pragma once

#include "common/color.h"

#include <QColor>

// A colour 0xRRGGBB as Qt's opaque pixel value and colour.
inline QRgb ToQRgb(TColor color)
{
    return 0xFF000000u | (color & 0xFFFFFFu);
}

inline QColor ToQColor(TColor color)
{
    return QColor::fromRgb(ToQRgb(color));
}
