#pragma once

class GridWidget;

// Grids whose canvas a handler painted are put on the screen when the outermost Dispatch returns;
// painting outside any handler reaches the screen at the event loop's next turn.
void MarkForFlush(GridWidget* grid);
void ForgetFlush(GridWidget* grid);
void FlushPaintedGrids();
bool InsideDispatch();
