/*
 * Drives a drop-down list through its Qt combo box and checks the selection, the change reports,
 * the place and row height of the opened list, and that typing adds no text. The fixture fills in
 * four items of 16 pixels and logs the selected index at each OnChange, which separates a user's
 * pick from a selection made in code. Tests that open the list wait until its window is exposed
 * before they measure or click it.
 */
#include "platform/combo_box.h"

#include "form_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>

namespace {

using namespace window_input;

class ComboBoxTest : public FormTest {
protected:
    ComboBoxTest()
    {
        combo = new TComboBox(form.get());
        combo->SetBounds(10, 10, 97, 22);
        combo->SetItems({"Copy to", "Inverse", "Delete from-to", "Change with"});
        combo->SetItemHeight(16);
        combo->OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, combo);
            // The index is read during the event, so the log also shows that ItemIndex is already
            // up to date when OnChange runs.
            changes.push_back(combo->ItemIndex());
        };
    }

    QComboBox* Box() const { return static_cast<QComboBox*>(combo->Widget()); }

    TComboBox* combo = nullptr;
    std::vector<int> changes;
};

TEST_F(ComboBoxTest, NewItemsSelectNone)
{
    EXPECT_EQ(combo->ItemCount(), 4);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(Box()->currentText(), QString());
}

TEST_F(ComboBoxTest, SettingItemIndexFiresNothingAndOutsideTheItemsSelectsNone)
{
    // Valid indexes are 0 to 3. The cases 4, -1 and 99 each follow a valid index, so a selection
    // is there to be cleared.
    const struct {
        int set, index;
    } cases[] = {{0, 0}, {3, 3}, {4, -1}, {2, 2}, {-1, -1}, {1, 1}, {99, -1}, {-7, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        combo->SetItemIndex(c.set);
        EXPECT_EQ(combo->ItemIndex(), c.index);
        EXPECT_EQ(Box()->currentText().isEmpty(), c.index == -1);
    }
    EXPECT_TRUE(changes.empty());
}

TEST_F(ComboBoxTest, UsersPickFiresOnChange)
{
    // Gives the Down key a known start, 0 to 1. Selecting in code logs nothing, so the first entry
    // below is the key's.
    combo->SetItemIndex(0);
    ShowForm();
    combo->SetFocus();
    QTest::keyClick(Box(), Qt::Key_Down);
    EXPECT_EQ(changes, std::vector<int>{1});

    Box()->showPopup();
    QAbstractItemView* view = Box()->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // visualRect answers in the viewport's coordinates, so the click below goes to the viewport
    // and not to the view.
    const QRect item = view->visualRect(Box()->model()->index(3, 0));
    EXPECT_EQ(item.height(), 16);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(changes, (std::vector<int>{1, 3}));
    EXPECT_EQ(combo->ItemIndex(), 3);
}

// The list opens right below the box whichever item is selected, and right above it only where the
// screen has no room below; 16 pixels an item.
TEST_F(ComboBoxTest, DropDownOpensBelowTheBoxOrAboveItAtTheScreensFoot)
{
    ShowForm();
    const QRect screen = Box()->screen()->availableGeometry();
    const struct {
        const char* where;
        int formTop;  // -1: the fixture's place, high on the screen
        // At the foot about 60 pixels remain from the form's top down, less than the 4 * 16 = 64
        // the list needs, so it has to open upwards.
        bool below;
    } places[] = {{"high", -1, true}, {"at the foot", screen.bottom() - 60, false}};
    for (const auto& place : places) {
        if (place.formTop >= 0)
            form->SetTop(place.formTop);
        QCoreApplication::processEvents();
        for (int index = 0; index < combo->ItemCount(); ++index) {
            SCOPED_TRACE(std::string(place.where) + ", item " + std::to_string(index));
            combo->SetItemIndex(index);
            Box()->showPopup();
            QWidget* list = Box()->view()->window();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
            // QRect's bottom is the last row inside: a box in rows 100 to 121 has its list start
            // at 122, or end at 99 when it opens above.
            const QRect box(Box()->mapToGlobal(QPoint(0, 0)), Box()->size());
            const QRect shown = list->geometry();
            EXPECT_EQ(shown.left(), box.left());
            if (place.below)
                EXPECT_EQ(shown.top(), box.bottom() + 1);
            else
                EXPECT_EQ(shown.bottom(), box.top() - 1);
            EXPECT_GE(shown.width(), box.width());
            for (int item = 0; item < combo->ItemCount(); ++item)
                EXPECT_EQ(Box()->view()->visualRect(Box()->model()->index(item, 0)).height(), 16);
            EXPECT_GE(shown.height(), 4 * 16);
            EXPECT_LE(shown.height(), 4 * 16 + 6) << "no more than a frame around the four items";
            // The next round must not start until this list is gone, or it could measure the old
            // window.
            Box()->hidePopup();
            ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }, 5000));
        }
    }
}

TEST_F(ComboBoxTest, ItemsCannotBeTyped)
{
    combo->SetItemIndex(1);
    ShowForm();
    combo->SetFocus();
    // No item starts with z, so a search by first letter finds nothing and the selection stays.
    QTest::keyClicks(Box(), "zz");
    EXPECT_EQ(combo->ItemCount(), 4);
    EXPECT_EQ(Box()->currentText(), QStringLiteral("Inverse"));
}

} // namespace
