#pragma once
// Moved to support/ so that every test program shares it.
#include "support/glyph_rows.h"
