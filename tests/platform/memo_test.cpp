/*
 * Checks that a TMemo keeps its lines exactly, refuses typing and never wraps, comparing its own
 * line list with the QPlainTextEdit beneath it. Lines go in through Add; the scroll bar tests need
 * the form shown, because a bar in a hidden window does not count as visible.
 */
#include "platform/memo.h"

#include "form_fixture.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace {

class MemoTest : public FormTest {
protected:
    MemoTest()
    {
        memo = new TMemo(form.get());
        memo->SetBounds(8, 72, 337, 161);
    }

    QPlainTextEdit* Text() const { return static_cast<QPlainTextEdit*>(memo->Widget()); }

    TMemo* memo = nullptr;
};

TEST_F(MemoTest, LinesAreKeptAsAddedEmptyOnesIncluded)
{
    const std::vector<std::vector<std::string>> cases = {{}, {""}, {"", ""}, {"a", "", "b"}, {"\x80x"}};
    for (const auto& lines : cases) {
        SCOPED_TRACE(lines.size());
        memo->Clear();
        for (const auto& line : lines)
            memo->Add(line);
        EXPECT_EQ(memo->Lines(), lines);
        // A Qt document has at least one block, so no lines and one empty line both count 1 here.
        // Only Lines tells them apart.
        EXPECT_EQ(Text()->document()->blockCount(), std::max<int>(1, static_cast<int>(lines.size())));
    }
    // Looks at what the last case left: byte 0x80 is shown as the euro sign.
    EXPECT_EQ(Text()->toPlainText(), QString::fromUtf8("€x"));
}

TEST_F(MemoTest, UserCannotChangeTheText)
{
    memo->Add("fixed");
    ShowForm();
    memo->SetFocus();
    QTest::keyClicks(Text(), "typed");
    QTest::keyClick(Text(), Qt::Key_Backspace);
    EXPECT_EQ(Text()->toPlainText(), QStringLiteral("fixed"));
}

TEST_F(MemoTest, LongLinesScrollAcrossAndAreNotWrapped)
{
    memo->Add(std::string(300, 'w'));
    for (int i = 0; i < 30; ++i)
        memo->Add("line");
    ShowForm();
    // One layout line for 300 letters means that nothing was wrapped.
    EXPECT_EQ(Text()->document()->firstBlock().layout()->lineCount(), 1);
    EXPECT_TRUE(Text()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(Text()->verticalScrollBar()->isVisible());
}

// The horizontal bar stands there whatever the text; a vertical one never does.
TEST_F(MemoTest, HorizontalBarAlwaysShownVerticalNever)
{
    const struct {
        const char* name;
        std::vector<std::string> lines;
    } cases[] = {
        {"empty", {}},
        {"one short line", {"0x1F"}},
        {"more lines than fit", std::vector<std::string>(40, "line")},
        {"long and many lines", std::vector<std::string>(40, std::string(300, 'w'))},
    };
    // Shown once, before the loop, so each row changes the text of a visible memo.
    ShowForm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        memo->Clear();
        for (const auto& line : c.lines)
            memo->Add(line);
        // Lets the layout settle, since bars may change after the text does.
        QCoreApplication::processEvents();
        EXPECT_TRUE(Text()->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(Text()->verticalScrollBar()->isVisible());
    }
}

} // namespace
