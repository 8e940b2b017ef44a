/*
 * Exchanges plain text with Qt's system clipboard, converting between 8-bit codes and Qt strings
 * on the way.
 */
#include "platform/clipboard.h"

#include "platform/charset_qt.h"

#include <QClipboard>
#include <QGuiApplication>

void ClipboardSetAsText(const std::string& text)
{
    QGuiApplication::clipboard()->setText(CodesToQString(text));
}

std::string ClipboardAsText()
{
    return QStringToCodes(QGuiApplication::clipboard()->text());
}
