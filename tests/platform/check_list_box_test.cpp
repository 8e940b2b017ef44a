/*
 * Drives a TCheckListBox through its own interface and through the QListWidget beneath it, and
 * checks that both agree on texts, ticks and selection. The fixture puts eight items in the list
 * for each test. Tests that click or measure show the form first, because item rectangles and
 * input depend on a laid-out, visible widget.
 */
#include "platform/check_list_box.h"

#include "form_fixture.h"

#include <QListWidget>

namespace {

using namespace window_input;

class CheckListBoxTest : public FormTest {
protected:
    CheckListBoxTest()
    {
        list = new TCheckListBox(form.get());
        list->SetBounds(10, 10, 205, 132);
        list->SetItemHeight(16);
        list->SetItems({"0 : a", "1 : b", "2 : c", "3 : d", "4 : e", "5 : f", "6 : g", "7 : h"});
    }

    // The cast is unchecked, so it holds only while the control is built on a QListWidget.
    QListWidget* List() const { return static_cast<QListWidget*>(list->Widget()); }

    TCheckListBox* list = nullptr;
};

TEST_F(CheckListBoxTest, ItemsStartUntickedWithNoneSelected)
{
    ASSERT_EQ(list->Count(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(list->Checked(i)) << i;
    EXPECT_EQ(list->Item(7), "7 : h");
    EXPECT_EQ(list->ItemIndex(), -1);
}

TEST_F(CheckListBoxTest, ReplacingTextKeepsTicksAndTheSelectedItem)
{
    ShowForm();
    list->SetChecked(3, true);
    // visualItemRect answers in viewport coordinates, so the click has to go to the viewport and
    // not to the list widget.
    Click(List()->viewport(), Qt::LeftButton, List()->visualItemRect(List()->item(5)).center());
    ASSERT_EQ(list->ItemIndex(), 5);

    for (int i = 0; i < 8; ++i)
        list->SetItem(i, std::to_string(i) + " : 00,11");
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list->Item(i), std::to_string(i) + " : 00,11");
        EXPECT_EQ(list->Checked(i), i == 3);
    }
    EXPECT_EQ(list->ItemIndex(), 5);
    // Qt keeps the current item and the selected items apart, so the selection is checked besides
    // ItemIndex.
    ASSERT_EQ(List()->selectedItems().size(), 1);
    EXPECT_EQ(List()->row(List()->selectedItems().front()), 5);
}

TEST_F(CheckListBoxTest, UserTicksAnItem)
{
    ShowForm();
    list->SetFocus();
    Click(List()->viewport(), Qt::LeftButton, List()->visualItemRect(List()->item(2)).center());
    // The click makes item 2 current without ticking it; Space then toggles the tick on and off
    // again.
    QTest::keyClick(List()->viewport(), Qt::Key_Space);
    EXPECT_TRUE(list->Checked(2));
    QTest::keyClick(List()->viewport(), Qt::Key_Space);
    EXPECT_FALSE(list->Checked(2));
}

TEST_F(CheckListBoxTest, ItemsHaveTheSetHeight)
{
    ShowForm();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(List()->visualItemRect(List()->item(i)).top(), 16 * i) << i;
}

TEST_F(CheckListBoxTest, TextsAreEightBit)
{
    // In Windows-1252 byte 0x80 is the euro sign and 0xE9 is é. The widget holds Unicode, and
    // reading back must give the same bytes.
    list->SetItem(0, "\x80 \xE9");
    EXPECT_EQ(List()->item(0)->text(), QString::fromUtf8("€ é"));
    EXPECT_EQ(list->Item(0), "\x80 \xE9");
}

} // namespace
