#pragma once

#include <QPoint>
#include <QSize>

#include <optional>

// The cell [column, row] under `at`, measured from the first cell's top-left corner, in a grid of
// columns x rows cells of `cell` size with `gap` pixels after each: a column or row takes in the gap
// that follows it. None outside the cells.
inline std::optional<QPoint> GridCellAt(QPoint at, QSize cell, int gap, int columns, int rows)
{
    if (at.x() < 0 || at.y() < 0)
        return std::nullopt;
    const int column = at.x() / (cell.width() + gap);
    const int row = at.y() / (cell.height() + gap);
    if (column >= columns || row >= rows)
        return std::nullopt;
    return QPoint(column, row);
}
