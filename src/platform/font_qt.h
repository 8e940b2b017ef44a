#pragma once

#include "font.h"

#include <QFont>

// The installed face that stands in for a font the program names.
QFont ToQFont(const TFont& font);
