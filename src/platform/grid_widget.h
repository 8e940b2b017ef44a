#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

class TDrawGrid;

// The draw grid's widget: shows the canvas. A redraw by the platform (expose, grab, uncovering) first
// asks OnDrawCell for every cell it covers; putting a handler's painting on the screen only copies
// the canvas, so the screen keeps what the handler painted until the platform redraws.
class GridWidget : public QWidget {
public:
    explicit GridWidget(TDrawGrid* grid);
    ~GridWidget() override;

    void CanvasPainted(const QRect& area);
    // Gives the canvas the widget's current size (a hidden widget gets no resize event until shown).
    void FitCanvas();
    // Marks the painted area for the next synchronous paint; false when the grid is not on screen.
    bool PrepareFlush();
    void FinishFlush();
    // True while some grid's paintEvent runs.
    static bool Painting();
    void SetReady() { ready_ = true; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TDrawGrid* grid_;
    QRect painted_;          // canvas area painted by handlers since the last flush
    bool copyOnly_ = false;  // the coming paint shows a handler's painting: no OnDrawCell
    bool redrawing_ = false;
    bool ready_ = false;  // the grid's own members exist
    void press(QMouseEvent* event, bool doubleClick);
};
