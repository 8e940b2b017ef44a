#pragma once

#include "control.h"

#include <string>
#include <vector>

// A grid of text cells with a current cell, lines between all cells, no fixed cells and no editing.
// It moves its current cell itself (arrows, Home, End, page keys, a left click; no wrap); Tab and
// Shift+Tab move the focus on. Every key first raises OnKeyDown; a key that delivers a character then
// raises OnKeyPress with its 8-bit code; a release raises OnKeyUp.
class TStringGrid : public TControl {
public:
    explicit TStringGrid(TForm* owner);

    void SetColCount(int count);
    void SetRowCount(int count);
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);
    int ColCount() const { return cols_; }
    int RowCount() const { return rows_; }

    const std::string& Cells(int col, int row) const;  // 8-bit text
    void SetCells(int col, int row, const std::string& text);

    int Col() const { return col_; }
    int Row() const { return row_; }
    void SetCol(int col);  // moves the current cell; the same value does nothing
    void SetRow(int row);

    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;

private:
    friend class StringGridWidget;
    int cols_ = 5;
    int rows_ = 5;
    int colWidth_ = 64;
    int rowHeight_ = 24;
    int col_ = 0;
    int row_ = 0;
    std::vector<std::string> cells_;
    void resizeCells();
    void reshape(int cols, int rows);
};
