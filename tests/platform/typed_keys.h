#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

#include <vector>

// Key presses as a user makes them, for the controls that pass typed codes to OnKeyPress, and the
// codes each must deliver there.
struct TypedKey {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;  // UTF-8 as X11 attaches it; null: the text Qt's test events attach
    std::vector<int> codes;
};

inline const TypedKey TypedKeys[] = {
    {"c", Qt::Key_C, {}, nullptr, {'c'}},
    {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, nullptr, {3}},
    {"Alt+C", Qt::Key_C, Qt::AltModifier, nullptr, {}},
    {"Alt+C with X11's text", Qt::Key_C, Qt::AltModifier, "c", {}},
    {"Alt+Shift+C", Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier, nullptr, {}},
    {"Ctrl+Alt+C", Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, nullptr, {}},
    {"Alt+Enter", Qt::Key_Return, Qt::AltModifier, nullptr, {}},
    {"Ctrl+[", Qt::Key_BracketLeft, Qt::ControlModifier, nullptr, {27}},
    {"Ctrl+[ with X11's text", Qt::Key_BracketLeft, Qt::ControlModifier, "\x1B", {27}},
    {"Ctrl+\\", Qt::Key_Backslash, Qt::ControlModifier, nullptr, {28}},
    {"Ctrl+]", Qt::Key_BracketRight, Qt::ControlModifier, nullptr, {29}},
    {"Ctrl+Shift+6", Qt::Key_6, Qt::ControlModifier | Qt::ShiftModifier, nullptr, {30}},
    {"Ctrl+^ with X11's text", Qt::Key_AsciiCircum, Qt::ControlModifier | Qt::ShiftModifier, "\x1E", {30}},
    {"Ctrl+Shift+-", Qt::Key_Minus, Qt::ControlModifier | Qt::ShiftModifier, nullptr, {31}},
    {"Ctrl+_ with X11's text", Qt::Key_Underscore, Qt::ControlModifier | Qt::ShiftModifier, "\x1F", {31}},
    {"Enter", Qt::Key_Return, {}, nullptr, {13}},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, nullptr, {13}},
    {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, nullptr, {10}},
    {"Ctrl+keypad Enter", Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, nullptr, {10}},
    {"Backspace", Qt::Key_Backspace, {}, nullptr, {8}},
    {"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier, nullptr, {127}},
    {"AltGr+E on X11", 0x20AC, Qt::GroupSwitchModifier, "€", {0x80}},
    {"AltGr+E as Ctrl+Alt", Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, "€", {0x80}},
};

// Presses and releases the key on the widget, with its modifier keys around it.
inline void Type(QWidget* widget, const TypedKey& typed)
{
    const auto key = static_cast<Qt::Key>(typed.key);
    if (typed.text)
        QTest::sendKeyEvent(QTest::Click, widget, key, QString::fromUtf8(typed.text), typed.modifiers);
    else
        QTest::keyClick(widget, key, typed.modifiers);
}
