#pragma once

#include "charset.h"

#include <QString>

#include <string>

// Conversions between the program's 8-bit texts and Qt's strings; used inside the platform layer only.

// The characters of 8-bit text in the given character set.
QString CodesToQString(const std::string& codes, TFontCharset charset = TFontCharset::Default);
// As CodesToQString, with every CR (or CR LF) starting a new line: hints and message texts.
QString CodesToLines(const std::string& codes);
// The Windows-1252 codes of a string; characters the code page lacks are dropped.
std::string QStringToCodes(const QString& text);
// True when every character of the string has a Windows-1252 code.
bool IsCodePageText(const QString& text);
