/*
 * Keeps each grid's picture in an off-screen image and copies it to the widget. In an ordinary
 * paint event the widget fills the exposed area with the grid's colour, has OnDrawCell draw the
 * cells that touch it, then copies the image. Painting through the canvas at other times goes into
 * the same image and is gathered in one rectangle, which PrepareFlush turns into a copy-only
 * update that lasts until FinishFlush. Mouse events reach the program's handlers through Dispatch.
 */
#include "platform/draw_grid.h"

#include "platform/application.h"
#include "platform/color_qt.h"
#include "platform/grid_cell_qt.h"
#include "platform/grid_widget.h"
#include "platform/key_codes_qt.h"
#include "platform/screen_flush_qt.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <optional>

namespace {

// Shared by all grids; a count rather than a flag, so that a paint nested inside another does not
// clear it early.
int gridPaintDepth = 0;

std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return mbLeft;
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return std::nullopt;
    }
}

QRect ToQRect(const TRect& rect)
{
    return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

void FillImage(QImage& image, const QRect& area, TColor color)
{
    // Without an overlap the rectangle is empty (bottom is less than top) and the loops do
    // nothing. Writing whole QRgb values relies on a 32-bit image format, which relayout provides.
    const QRect clipped = area & image.rect();
    const QRgb value = ToQRgb(color);
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            line[x] = value;
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// TCanvas

void TCanvas::FillRect(const TRect& rect)
{
    if (!image_ || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    // Must come before the clipping: until the first painting or resize the image may still be
    // empty, and everything would be clipped away.
    if (owner_)
        owner_->FitCanvas();
    const QRect area = ToQRect(rect) & image_->rect();
    FillImage(*image_, area, brush_);
    if (owner_ && !area.isEmpty())
        owner_->CanvasPainted(area);
}

TColor TCanvas::Pixel(int x, int y) const
{
    if (!image_ || !image_->rect().contains(x, y))
        return 0;
    // Drops the alpha byte that QImage reports, to give plain 0xRRGGBB. The 0 returned outside the
    // image is the same value as black.
    return image_->pixel(x, y) & 0xFFFFFFu;
}

// ---------------------------------------------------------------------------------------------------------
// GridWidget

GridWidget::GridWidget(TDrawGrid* grid) : grid_(grid)
{
    // Qt then does not clear the background before a paint, which avoids flicker; paintEvent has
    // to cover the area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);  // a click or Tab; a disabled grid takes neither
}

GridWidget::~GridWidget()
{
    ForgetFlush(this);
}

void GridWidget::FitCanvas()
{
    grid_->relayout();
}

bool GridWidget::Painting()
{
    return gridPaintDepth > 0;
}

void GridWidget::CanvasPainted(const QRect& area)
{
    if (redrawing_)
        return;  // the redraw puts it on the screen itself
    // The widget is marked once per batch; later areas only widen the bounding rectangle. Two 10 x
    // 10 fills at x = 0 and x = 50 give one area of 60 x 10.
    const bool pending = !painted_.isEmpty();
    painted_ |= area;
    if (!pending)
        MarkForFlush(this);
}

bool GridWidget::PrepareFlush()
{
    const QRect area = painted_;
    // Cleared even when the grid is hidden, so the next painting finds no pending area and marks
    // the widget again.
    painted_ = QRect();
    if (!isVisible() || area.isEmpty())
        return false;
    // Makes the coming paint copy the image as it is. A normal redraw would first fill the area
    // with the background and lose what handlers painted directly.
    copyOnly_ = true;
    update(area);
    return true;
}

void GridWidget::FinishFlush()
{
    copyOnly_ = false;
}

void GridWidget::paintEvent(QPaintEvent* event)
{
    // The TControl constructor can show the widget on a visible form before the grid's own
    // members, image_ among them, exist. Events that arrive then must not touch them.
    if (!ready_)
        return;
    ++gridPaintDepth;
    const QRect area = event->rect();
    // Stays valid while handlers paint, since relayout moves new contents into the same QImage
    // object.
    QImage& image = *grid_->image_;
    if (!copyOnly_) {
        redrawing_ = true;
        FillImage(image, area, grid_->color_);
        if (grid_->OnDrawCell) {
            // One Dispatch covers all the cells: a failure in one leaves the rest undrawn, but
            // control returns here, so the flag and the depth are still reset.
            Dispatch([&] {
                for (int row = 0; row < grid_->rows_; ++row)
                    for (int col = 0; col < grid_->cols_; ++col) {
                        const TRect cell = grid_->CellRect(col, row);
                        if (ToQRect(cell).intersects(area))
                            grid_->OnDrawCell(grid_, col, row, cell, 0);
                    }
            });
        }
        redrawing_ = false;
    }
    QPainter painter(this);
    // Image and widget share one coordinate system, so the same rectangle serves as source and
    // target.
    painter.drawImage(area, image, area);
    --gridPaintDepth;
}

void GridWidget::resizeEvent(QResizeEvent* /*event*/)
{
    if (ready_)
        grid_->relayout();
}

void GridWidget::press(QMouseEvent* event, bool doubleClick)
{
    const auto button = ToMouseButton(event->button());
    if (!button || !grid_->OnMouseDown)
        return;
    TShiftState shift = ShiftState(event->modifiers(), event->buttons());
    if (doubleClick)
        shift |= ssDouble;
    const QPoint at = event->position().toPoint();
    Dispatch([&] { grid_->OnMouseDown(grid_, *button, shift, at.x(), at.y()); });
}

void GridWidget::mousePressEvent(QMouseEvent* event)
{
    press(event, false);
}

void GridWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double click as this event instead of a press, so OnMouseDown
    // is called for it too, with ssDouble added.
    press(event, true);
}

void GridWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!grid_->OnMouseMove)
        return;
    const TShiftState shift = ShiftState(event->modifiers(), event->buttons());
    const QPoint at = event->position().toPoint();
    Dispatch([&] { grid_->OnMouseMove(grid_, shift, at.x(), at.y()); });
}

void GridWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const auto button = ToMouseButton(event->button());
    if (!button || !grid_->OnMouseUp)
        return;
    // On a release, buttons() no longer includes the button let go; the handler learns it from the
    // separate button argument.
    const TShiftState shift = ShiftState(event->modifiers(), event->buttons());
    const QPoint at = event->position().toPoint();
    Dispatch([&] { grid_->OnMouseUp(grid_, *button, shift, at.x(), at.y()); });
}

// The grid draws no focus frame, so a change of focus needs no redraw.
void GridWidget::focusInEvent(QFocusEvent* /*event*/) {}
void GridWidget::focusOutEvent(QFocusEvent* /*event*/) {}

// ---------------------------------------------------------------------------------------------------------
// TDrawGrid

TDrawGrid::TDrawGrid(TForm* owner) : TControl(owner, new GridWidget(this)), image_(std::make_unique<QImage>())
{
    auto* widget = static_cast<GridWidget*>(Widget());
    canvas_.owner_ = widget;
    // The surface takes the widget's size when first painted on or resized. Made now, it would have
    // the 640 x 480 that Qt gives a widget created without a parent: 1.2 MB filled for every grid,
    // 50 MB for the main window, only to be dropped when the window is shown.
    canvas_.image_ = image_.get();
    widget->SetReady();
}

TDrawGrid::~TDrawGrid()
{
    // The widget outlives this destructor's body: image_ is destroyed next, and only then does
    // ~TControl delete the widget. The canvas is therefore detached first.
    ForgetFlush(canvas_.owner_);
    canvas_.image_ = nullptr;
    canvas_.owner_ = nullptr;
}

void TDrawGrid::SetColCount(int count)
{
    cols_ = count;
    // Only schedules a repaint, so several settings changed in a row normally cost one redraw.
    Widget()->update();
}

void TDrawGrid::SetRowCount(int count)
{
    rows_ = count;
    Widget()->update();
}

void TDrawGrid::SetDefaultColWidth(int width)
{
    colWidth_ = width;
    Widget()->update();
}

void TDrawGrid::SetDefaultRowHeight(int height)
{
    rowHeight_ = height;
    Widget()->update();
}

void TDrawGrid::SetGridLineWidth(int width)
{
    lineWidth_ = width;
    Widget()->update();
}

void TDrawGrid::SetColor(TColor color)
{
    color_ = color;
    Widget()->update();
}

TRect TDrawGrid::CellRect(int col, int row) const
{
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_)
        return {};
    const int left = col * (colWidth_ + lineWidth_);
    const int top = row * (rowHeight_ + lineWidth_);
    return {left, top, left + colWidth_, top + rowHeight_};
}

void TDrawGrid::MouseToCell(int x, int y, int& col, int& row) const
{
    const auto cell = GridCellAt(QPoint(x, y), QSize(colWidth_, rowHeight_), lineWidth_, cols_, rows_);
    // A point on no cell sets both outputs to -1, never just one.
    col = cell ? cell->x() : -1;
    row = cell ? cell->y() : -1;
}

void TDrawGrid::relayout()
{
    const QSize size = Widget()->size();
    // Keeps the picture when the size is unchanged, so FillRect can call this every time. A real
    // change discards the old picture and starts from the background colour.
    if (image_->size() == size)
        return;
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(ToQRgb(color_));
    *image_ = std::move(resized);
    canvas_.image_ = image_.get();
}
