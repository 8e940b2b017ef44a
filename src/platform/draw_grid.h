#pragma once

#include "common/color.h"
#include "control.h"

#include <memory>

class QImage;
class GridWidget;

// The grid's drawing surface. What is painted here reaches the screen when the current handler ends
// (Dispatch flushes it), and a redraw by the platform first asks OnDrawCell for every cell it covers.
class TCanvas {
public:
    void SetBrushColor(TColor color) { brush_ = color; }
    TColor BrushColor() const { return brush_; }
    void FillRect(const TRect& rect);
    TColor Pixel(int x, int y) const;  // what the surface holds, for tests

private:
    friend class TDrawGrid;
    QImage* image_ = nullptr;
    GridWidget* owner_ = nullptr;
    TColor brush_ = 0xFFFFFF;
};

// A grid of ColCount x RowCount cells of DefaultColWidth x DefaultRowHeight pixels with GridLineWidth
// gaps (no border, no fixed cells, no scroll bars); the gaps show Color.
class TDrawGrid : public TControl {
public:
    explicit TDrawGrid(TForm* owner);
    ~TDrawGrid() override;

    void SetColCount(int count);
    void SetRowCount(int count);
    void SetDefaultColWidth(int width);
    void SetDefaultRowHeight(int height);
    void SetGridLineWidth(int width);
    void SetColor(TColor color);
    int ColCount() const { return cols_; }
    int RowCount() const { return rows_; }

    // Cell (c, r) spans c * (w + g) .. + w across and r * (h + g) .. + h down.
    TRect CellRect(int col, int row) const;
    // The cell under a point: a column or row takes in the gap after it; outside every cell both are -1.
    void MouseToCell(int x, int y, int& col, int& row) const;

    TCanvas& Canvas() { return canvas_; }

    TDrawCellEvent OnDrawCell;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;

private:
    friend class GridWidget;
    int cols_ = 5;
    int rows_ = 5;
    int colWidth_ = 64;
    int rowHeight_ = 24;
    int lineWidth_ = 1;
    TColor color_ = 0xFFFFFF;
    std::unique_ptr<QImage> image_;
    TCanvas canvas_;
    void relayout();
};
