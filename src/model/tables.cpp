/*
 * Defines the editor's shared state and the function that returns it to its start values, which
 * also sets the cells' grid pointers to null.
 */
#include "model/tables.h"

TFontChars FontChars{};
TLcdText LcdText{};
TLcdCells LcdCells{};
TMemCells MemCells{};
TCharCell ChBCell{};
TCharCell ChLCell{};
std::string FontFile;
std::string ClipMask;
int PaintMode = 0;

void ResetTables()
{
    FontChars = {};
    LcdText = {};
    LcdCells = {};
    MemCells = {};
    ChBCell = {};
    ChLCell = {};
    FontFile.clear();
    ClipMask.clear();
    PaintMode = 0;
}
