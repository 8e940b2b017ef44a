#include "platform/application.h"

#include "platform/dialogs.h"
#include "platform/font_qt.h"
#include "platform/form.h"
#include "platform/grid_widget.h"
#include "platform/screen_flush_qt.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <vector>

TApplication Application;

namespace {

int dispatchDepth = 0;
bool flushing = false;
bool flushScheduled = false;
std::vector<GridWidget*> pendingGrids;

void ScheduleFlush()
{
    if (flushScheduled || !qApp)
        return;
    flushScheduled = true;
    QTimer::singleShot(0, qApp, [] {
        flushScheduled = false;
        FlushPaintedGrids();
    });
}

} // namespace

void TApplication::Initialize()
{
    // One look everywhere, whatever the desktop's theme.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    // Boxes and hints draw in the program's own face, not in whatever the machine's font setup picks.
    QApplication::setFont(ToQFont(TFont{}));
    QToolTip::setFont(ToQFont(TFont{}));
    // The main form ends the program, not the last window that happens to close.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TApplication::SetTitle(const std::string& title)
{
    title_ = title;
}

int TApplication::Run()
{
    if (mainForm_)
        mainForm_->Show();
    return QApplication::exec();
}

void TApplication::ShowException(const std::exception& failure)
{
    std::string text = failure.what();
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    ShowMessageBox(text, title_, TMsgIcon::Stop);
}

bool Dispatch(const std::function<void()>& handler)
{
    bool succeeded = true;
    ++dispatchDepth;
    try {
        handler();
    } catch (const std::exception& failure) {
        succeeded = false;
        // The box runs its own event loop: what was painted so far is on the screen while it is open.
        FlushPaintedGrids();
        Application.ShowException(failure);
    }
    --dispatchDepth;
    if (dispatchDepth == 0)
        FlushPaintedGrids();
    return succeeded;
}

void MarkForFlush(GridWidget* grid)
{
    if (std::find(pendingGrids.begin(), pendingGrids.end(), grid) == pendingGrids.end())
        pendingGrids.push_back(grid);
    if (dispatchDepth == 0)
        ScheduleFlush();
}

void ForgetFlush(GridWidget* grid)
{
    std::erase(pendingGrids, grid);
}

bool InsideDispatch()
{
    return dispatchDepth > 0;
}

void FlushPaintedGrids()
{
    if (pendingGrids.empty())
        return;
    if (flushing || GridWidget::Painting()) {
        ScheduleFlush();
        return;
    }
    flushing = true;
    std::vector<GridWidget*> grids;
    grids.swap(pendingGrids);
    std::vector<QWidget*> windows;
    for (GridWidget* grid : grids) {
        if (grid->PrepareFlush() && std::find(windows.begin(), windows.end(), grid->window()) == windows.end())
            windows.push_back(grid->window());
    }
    // One synchronous pass over each window paints every prepared grid and puts it on the screen.
    for (QWidget* window : windows) {
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window, &request);
    }
    for (GridWidget* grid : grids)
        grid->FinishFlush();
    flushing = false;
}
