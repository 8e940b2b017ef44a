#include "platform/string_grid.h"

#include "platform/application.h"
#include "platform/charset_qt.h"
#include "platform/grid_cell_qt.h"
#include "platform/key_codes_qt.h"

#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int LineWidth = 1;
constexpr int TextMargin = 2;  // the text starts this far inside its cell
const QColor LineColor(0xC0, 0xC0, 0xC0);

} // namespace

// The cells inside a sunken frame; lines after every column and every row.
class StringGridWidget : public QFrame {
public:
    explicit StringGridWidget(TStringGrid* grid) : grid_(grid)
    {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        setFocusPolicy(Qt::StrongFocus);
        // Qt does not clear the background before a paint, so paintEvent has to cover the widget
        // itself: the base class draws the frame and fillRect the inside.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    QRect cellRect(int col, int row) const
    {
        // Cells repeat at their width plus one line: at width 64, column 2 starts 2 * 65 = 130
        // pixels inside the frame. The rectangle leaves out the lines to its right and below.
        const QPoint origin = contentsRect().topLeft();
        return {origin.x() + col * (grid_->colWidth_ + LineWidth), origin.y() + row * (grid_->rowHeight_ + LineWidth),
                grid_->colWidth_, grid_->rowHeight_};
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QFrame::paintEvent(event);
        QPainter painter(this);
        const QRect contents = contentsRect();
        painter.setClipRect(contents);
        painter.fillRect(contents, palette().color(QPalette::Base));
        for (int row = 0; row < grid_->rows_; ++row)
            for (int col = 0; col < grid_->cols_; ++col)
                paintCell(painter, col, row);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // OnKeyDown gets this local by reference. Setting it to 0 stops the navigation below, but
        // OnKeyPress still follows, because the character is taken from the event.
        std::uint16_t key = VirtualKey(*event);
        const TShiftState shift = ShiftState(event->modifiers());
        if (grid_->OnKeyDown)
            Dispatch([&] { grid_->OnKeyDown(grid_, key, shift); });
        if (const auto code = KeyPressCode(*event)) {
            std::uint8_t character = *code;
            if (grid_->OnKeyPress)
                Dispatch([&] { grid_->OnKeyPress(grid_, character); });
            event->accept();
            return;
        }
        // An ignored event goes on to the parent widget. A navigation key counts as handled even
        // at the edge, where the current cell stays put.
        if (key == 0 || !navigate(*event))
            event->ignore();
    }

    void keyReleaseEvent(QKeyEvent* event) override
    {
        std::uint16_t key = VirtualKey(*event);
        const TShiftState shift = ShiftState(event->modifiers());
        if (grid_->OnKeyUp)
            Dispatch([&] { grid_->OnKeyUp(grid_, key, shift); });
    }

    // Tab and Shift+Tab move the focus on; the key-down event still sees them first.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto* keyEvent = static_cast<QKeyEvent*>(event);
            // Qt turns Tab without Ctrl or Alt into a focus move before keyPressEvent is reached,
            // so OnKeyDown is raised here. With Ctrl or Alt the key does reach keyPressEvent, and
            // raising it here too would report it twice.
            if ((keyEvent->key() == Qt::Key_Tab || keyEvent->key() == Qt::Key_Backtab) && grid_->OnKeyDown &&
                !(keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                std::uint16_t key = VirtualKey(*keyEvent);
                const TShiftState shift = ShiftState(keyEvent->modifiers());
                Dispatch([&] { grid_->OnKeyDown(grid_, key, shift); });
            }
        }
        return QFrame::event(event);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        const QPoint at = event->position().toPoint() - contentsRect().topLeft();
        const QSize cell(grid_->colWidth_, grid_->rowHeight_);
        if (const auto found = GridCellAt(at, cell, LineWidth, grid_->cols_, grid_->rows_))
            moveTo(found->x(), found->y());
    }

    void focusInEvent(QFocusEvent* event) override
    {
        QFrame::focusInEvent(event);
        update();
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QFrame::focusOutEvent(event);
        update();
    }

private:
    TStringGrid* grid_;

    void paintCell(QPainter& painter, int col, int row)
    {
        const QRect cell = cellRect(col, row);
        painter.setPen(LineColor);
        painter.drawLine(cell.right() + 1, cell.top(), cell.right() + 1, cell.bottom() + 1);
        painter.drawLine(cell.left(), cell.bottom() + 1, cell.right() + 1, cell.bottom() + 1);
        const bool current = col == grid_->col_ && row == grid_->row_;
        // The current cell is highlighted while the grid lacks the focus, and framed while it has it.
        const bool highlighted = current && !hasFocus();
        if (highlighted)
            painter.fillRect(cell, palette().color(QPalette::Highlight));
        painter.setPen(palette().color(highlighted ? QPalette::HighlightedText : QPalette::Text));
        painter.setFont(font());
        painter.drawText(cell.adjusted(TextMargin, TextMargin, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         CodesToQString(grid_->Cells(col, row), grid_->Font().Charset));
        if (current && hasFocus())
            paintFocusFrame(painter, cell);
    }

    // A dotted frame, every other pixel, whether the focus came by the mouse or by the keyboard (the
    // style draws its focus frame only after a focus change by the keyboard).
    void paintFocusFrame(QPainter& painter, const QRect& cell) const
    {
        const QBrush dots(palette().color(QPalette::Text), Qt::Dense4Pattern);
        painter.fillRect(QRect(cell.left(), cell.top(), cell.width(), 1), dots);
        painter.fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), dots);
        painter.fillRect(QRect(cell.left(), cell.top() + 1, 1, cell.height() - 2), dots);
        painter.fillRect(QRect(cell.right(), cell.top() + 1, 1, cell.height() - 2), dots);
    }

    // The grid's own navigation; true when the key was one of it.
    bool navigate(const QKeyEvent& event)
    {
        const bool ctrl = event.modifiers() & Qt::ControlModifier;
        const int lastCol = grid_->cols_ - 1;
        const int lastRow = grid_->rows_ - 1;
        int col = grid_->col_;
        int row = grid_->row_;
        switch (event.key()) {
        case Qt::Key_Left: col = std::max(0, col - 1); break;
        case Qt::Key_Right: col = std::min(lastCol, col + 1); break;
        case Qt::Key_Up: row = std::max(0, row - 1); break;
        case Qt::Key_Down: row = std::min(lastRow, row + 1); break;
        case Qt::Key_Home:
            col = 0;
            if (ctrl)
                row = 0;
            break;
        case Qt::Key_End:
            col = lastCol;
            if (ctrl)
                row = lastRow;
            break;
        case Qt::Key_PageUp: row = 0; break;
        case Qt::Key_PageDown: row = lastRow; break;
        default: return false;
        }
        moveTo(col, row);
        return true;
    }

    void moveTo(int col, int row)
    {
        grid_->SetCol(col);
        grid_->SetRow(row);
    }
};

// The widget receives this pointer before the grid's own fields are initialised, so its
// constructor must do no more than store it. The texts are sized in the body, once the counts have
// their values.
TStringGrid::TStringGrid(TForm* owner) : TControl(owner, new StringGridWidget(this))
{
    resizeCells();
}

void TStringGrid::SetColCount(int count)
{
    reshape(std::max(1, count), rows_);
}

void TStringGrid::SetRowCount(int count)
{
    reshape(cols_, std::max(1, count));
}

void TStringGrid::SetDefaultColWidth(int width)
{
    colWidth_ = width;
    Widget()->update();
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    rowHeight_ = height;
    Widget()->update();
}

// The result refers into cells_, so it must not be held across a reshape, and SetCells changes the
// text behind it. Outside the grid it refers to a static string, which outlives the call.
const std::string& TStringGrid::Cells(int col, int row) const
{
    static const std::string none;
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_)
        return none;
    // Texts lie row by row: with 5 columns, column 3 of row 2 is entry 2 * 5 + 3 = 13.
    return cells_[static_cast<std::size_t>(row * cols_ + col)];
}

void TStringGrid::SetCells(int col, int row, const std::string& text)
{
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_)
        return;
    cells_[static_cast<std::size_t>(row * cols_ + col)] = text;
    Widget()->update(static_cast<StringGridWidget*>(Widget())->cellRect(col, row));
}

void TStringGrid::SetCol(int col)
{
    if (col == col_ || col < 0 || col >= cols_)
        return;
    col_ = col;
    Widget()->update();
}

void TStringGrid::SetRow(int row)
{
    if (row == row_ || row < 0 || row >= rows_)
        return;
    row_ = row;
    Widget()->update();
}

void TStringGrid::resizeCells()
{
    cells_.assign(static_cast<std::size_t>(cols_ * rows_), std::string());
}

// Cells that stay within the new size keep their texts.
void TStringGrid::reshape(int cols, int rows)
{
    std::vector<std::string> cells(static_cast<std::size_t>(cols * rows));
    // The index is worked out anew because the row length changes: going from 5 to 16 columns,
    // column 2 of row 1 moves from entry 7 to entry 18. cols_ and rows_ must keep their old values
    // until this is done.
    for (int row = 0; row < std::min(rows, rows_); ++row)
        for (int col = 0; col < std::min(cols, cols_); ++col)
            cells[static_cast<std::size_t>(row * cols + col)] =
                std::move(cells_[static_cast<std::size_t>(row * cols_ + col)]);
    cells_.swap(cells);
    cols_ = cols;
    rows_ = rows;
    // The setters let neither count fall below 1, so the clamped position stays at 0 or above.
    col_ = std::min(col_, cols_ - 1);
    row_ = std::min(row_, rows_ - 1);
    Widget()->update();
}
