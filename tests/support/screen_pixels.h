#pragma once

// What a widget shows on the screen now, without drawing it again. QWidget::grab() paints the widget
// afresh (for a draw grid that is a redraw by the platform, through OnDrawCell); this reads what the
// offscreen platform's window surface holds, so it shows what was last put on the screen.
// The widget's window must be shown and exposed (QTest::qWaitForWindowExposed).

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

inline QImage ScreenPixels(const QWidget* widget)
{
    const QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A pixel as 0xRRGGBB.
inline unsigned ScreenPixel(const QWidget* widget, int x, int y)
{
    return ScreenPixels(widget).pixel(x, y) & 0xFFFFFFu;
}
