#include "platform/control.h"

#include "platform/charset_qt.h"
#include "platform/font_qt.h"
#include "platform/form.h"

#include <QWidget>

namespace {

const char* const GraphicProperty = "dotruneGraphicControl";

} // namespace

TControl::TControl(TForm* owner, QWidget* widget) : owner_(owner), widget_(widget), font_(owner->Font())
{
    widget_->setParent(owner_->Widget());
    owner_->Adopt(this);
    if (owner_->Widget()->isVisible())
        widget_->show();  // on a hidden form it shows with the form
}

// The control owns its widget; the Qt parent only places it on the form. Deleting a child widget takes
// it out of its parent, and the form deletes its controls before its window (~TForm), so the window
// never deletes a control's widget itself.
TControl::~TControl()
{
    owner_->Forget(this);
    delete widget_;
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    widget_->setGeometry(left, top, width, height);
}

int TControl::Left() const
{
    return widget_->x();
}

int TControl::Top() const
{
    return widget_->y();
}

int TControl::Width() const
{
    return widget_->width();
}

int TControl::Height() const
{
    return widget_->height();
}

void TControl::SetHint(const std::string& hint)
{
    widget_->setToolTip(CodesToLines(hint));
}

void TControl::SetEnabled(bool enabled)
{
    widget_->setEnabled(enabled);
}

bool TControl::Enabled() const
{
    // Gives the control's own setting; isEnabled would also be false while the whole form is
    // disabled.
    return widget_->isEnabledTo(widget_->parentWidget());
}

void TControl::SetFont(const TFont& font)
{
    font_ = font;
    ownFont_ = true;
    widget_->setFont(ToQFont(font));
    FontChanged();
}

void TControl::SetCursor(TCursor cursor)
{
    if (cursor == crHandPoint)
        widget_->setCursor(Qt::PointingHandCursor);
    else
        widget_->unsetCursor();
}

void TControl::SetFocus()
{
    widget_->setFocus(Qt::OtherFocusReason);
}

bool TControl::Focused() const
{
    return widget_->hasFocus();
}

void TControl::MakeGraphic()
{
    widget_->setProperty(GraphicProperty, true);
    // Qt lists children from the bottom up, so going under the first unmarked one puts this above
    // earlier graphic controls and below the windowed ones.
    for (QObject* sibling : widget_->parentWidget()->children()) {
        auto* other = qobject_cast<QWidget*>(sibling);
        if (other && other != widget_ && !other->isWindow() && !other->property(GraphicProperty).toBool()) {
            widget_->stackUnder(other);
            break;
        }
    }
}

void TControl::ParentFontChanged(const TFont& font)
{
    if (ownFont_)
        return;
    font_ = font;
    FontChanged();
}
