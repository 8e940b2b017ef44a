#pragma once

#include <string>

// Replaces everything on the system clipboard with the 8-bit text (Windows-1252), also when empty.
void ClipboardSetAsText(const std::string& text);
// The clipboard's plain text as 8-bit text (characters outside the code page are dropped).
std::string ClipboardAsText();
