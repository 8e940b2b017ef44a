#pragma once

// Mouse input for a widget sent through its window, as the platform delivers a user's: the widget
// under the pointer gets it, a press grabs the mouse until the last button is released, and a second
// press soon after the first at the same place is a double click.

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace window_input {

inline QPoint ToWindow(const QWidget* widget, QPoint at)
{
    return widget->mapTo(widget->window(), at);
}

inline void Press(const QWidget* widget, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mousePress(widget->window()->windowHandle(), button, modifiers, ToWindow(widget, at));
}

inline void Release(const QWidget* widget, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseRelease(widget->window()->windowHandle(), button, modifiers, ToWindow(widget, at));
}

inline void Click(const QWidget* widget, Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(widget->window()->windowHandle(), button, modifiers, ToWindow(widget, at));
}

inline void DoubleClick(const QWidget* widget, Qt::MouseButton button, QPoint at)
{
    QTest::mouseDClick(widget->window()->windowHandle(), button, {}, ToWindow(widget, at));
}

// Points may lie outside the widget: `at` is in its coordinates all the same.
inline void Move(const QWidget* widget, QPoint at)
{
    QTest::mouseMove(widget->window()->windowHandle(), ToWindow(widget, at));
}

} // namespace window_input
