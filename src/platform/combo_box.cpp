#include "platform/combo_box.h"

#include "platform/application.h"
#include "platform/charset_qt.h"
#include "platform/item_height_delegate_qt.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>

#include <algorithm>

namespace {

// The drop-down list opens just below the box, or just above it where the screen has no room below,
// rather than with the current item laid over the box.
class DropDownComboBox : public QComboBox {
public:
    void showPopup() override
    {
        QComboBox::showPopup();
        QWidget* list = view()->window();
        if (list == this || !list->isVisible())
            return;
        const QRect screen = this->screen()->availableGeometry();
        const QPoint top = mapToGlobal(QPoint(0, 0));
        QRect place(QPoint(top.x(), top.y() + height()), QSize(std::max(list->width(), width()), list->height()));
        if (place.bottom() > screen.bottom() && top.y() - place.height() >= screen.top())
            place.moveBottom(top.y() - 1);
        list->setGeometry(place);
    }
};

QComboBox* Combo(const TComboBox* box)
{
    return static_cast<QComboBox*>(box->Widget());
}

} // namespace

TComboBox::TComboBox(TForm* owner) : TControl(owner, new DropDownComboBox)
{
    QComboBox* combo = Combo(this);
    combo->setEditable(false);
    // Only the user's pick is a change; setting the index from the program is not.
    QObject::connect(combo, &QComboBox::activated, [this] {
        if (OnChange)
            Dispatch([this] { OnChange(this); });
    });
}

void TComboBox::SetItems(const std::vector<std::string>& items)
{
    QComboBox* combo = Combo(this);
    combo->clear();
    // The texts are converted once, with the character set of the font at this moment, so the font
    // should be set first.
    for (const std::string& item : items)
        combo->addItem(CodesToQString(item, Font().Charset));
    // Qt selects the first item added to an empty box, so the selection is cleared after the loop.
    combo->setCurrentIndex(-1);
}

int TComboBox::ItemCount() const
{
    return Combo(this)->count();
}

int TComboBox::ItemIndex() const
{
    return Combo(this)->currentIndex();
}

void TComboBox::SetItemIndex(int index)
{
    QComboBox* combo = Combo(this);
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

void TComboBox::SetItemHeight(int height)
{
    QComboBox* combo = Combo(this);
    combo->setItemDelegate(new ItemHeightDelegate(height, combo));
}
