/*
 * Checks the clipboard functions against Qt's own clipboard, writing on one side and reading on
 * the other. It needs a running QGuiApplication.
 */
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

TEST(Clipboard, SetAsTextReplacesEveryFormat)
{
    // The empty text matters: it must still push out the old formats and leave an empty text/plain
    // entry.
    for (const std::string text : {"0x1F, 0x11\r\n", ""}) {
        SCOPED_TRACE(text);
        // setMimeData takes ownership of this object, so it is not deleted here.
        auto* rich = new QMimeData;
        rich->setHtml(QStringLiteral("<b>old</b>"));
        rich->setText(QStringLiteral("old"));
        rich->setData(QStringLiteral("application/x-other"), "bytes");
        QGuiApplication::clipboard()->setMimeData(rich);

        ClipboardSetAsText(text);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->formats(), QStringList{QStringLiteral("text/plain")});
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(text));
    }
}

TEST(Clipboard, TextIsEightBitWindows1252)
{
    ClipboardSetAsText("\x80 \xE9\r\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("€ é\r\n"));
    // The smiley has no Windows-1252 code and is dropped, not replaced: three characters come back
    // as two bytes.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("€☺é"));
    EXPECT_EQ(ClipboardAsText(), "\x80\xE9");
}

} // namespace
