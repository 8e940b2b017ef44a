#pragma once

// The hint the platform shows for a mouse resting on a widget at `at` (its middle by default), or an
// empty text when it shows none. Any hint still on the screen is put away first.

#include <QCoreApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QWidget>

inline QString HintShownAt(QWidget* widget, QPoint at)
{
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
        return QStringLiteral("<an earlier hint stayed on the screen>");
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QCoreApplication::sendEvent(widget, &event);
    QCoreApplication::processEvents();
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

inline QString HintShownAt(QWidget* widget)
{
    return HintShownAt(widget, widget->rect().center());
}
