/*
 * Checks what controls have in common: bounds, enabled state, cursor, focus, and ownership by the
 * form. Buttons made on the inherited form stand in for controls in general, and their answers are
 * compared with the state of their Qt widgets.
 */
#include "platform/control.h"

#include "platform/button.h"

#include "form_fixture.h"

#include <QPointer>

#include <stdexcept>

namespace {

using ControlTest = FormTest;

TEST_F(ControlTest, BoundsAreInTheFormsClientArea)
{
    auto* button = new TButton(form.get());
    button->SetBounds(617, 384, 60, 22);
    // The client size is set after the button's bounds and must not move it; 617 + 60 = 677 and
    // 384 + 22 = 406 still fit in 687 x 426.
    form->SetClientSize(687, 426);
    ShowForm();
    EXPECT_EQ(button->Left(), 617);
    EXPECT_EQ(button->Top(), 384);
    EXPECT_EQ(button->Width(), 60);
    EXPECT_EQ(button->Height(), 22);
    EXPECT_EQ(button->Widget()->mapTo(form->Widget(), QPoint(0, 0)), QPoint(617, 384));
    EXPECT_EQ(button->Owner(), form.get());
}

TEST_F(ControlTest, EnabledIsTheControlsOwnState)
{
    auto* button = new TButton(form.get());
    EXPECT_TRUE(button->Enabled());
    button->SetEnabled(false);
    EXPECT_FALSE(button->Enabled());
    button->SetEnabled(true);
    // Qt reports a child of a disabled parent as disabled, so Enabled cannot simply ask the
    // widget.
    form->Widget()->setEnabled(false);  // a modal box elsewhere
    EXPECT_TRUE(button->Enabled());
    form->Widget()->setEnabled(true);
}

TEST_F(ControlTest, CursorAndFocus)
{
    auto* a = new TButton(form.get());
    auto* b = new TButton(form.get());
    a->SetCursor(crHandPoint);
    EXPECT_EQ(a->Widget()->cursor().shape(), Qt::PointingHandCursor);
    a->SetCursor(crDefault);
    EXPECT_EQ(a->Widget()->cursor().shape(), Qt::ArrowCursor);
    ShowForm();
    b->SetFocus();
    EXPECT_TRUE(b->Focused());
    EXPECT_FALSE(a->Focused());
}

} // namespace

namespace {

// A control whose constructor fails once its base has registered it with the form.
class FailingControl : public TControl {
public:
    // The base is complete when the body throws, so C++ runs TControl's destructor but not this
    // class's own. The QPointer turns null once the widget is destroyed, which lets the caller
    // check that after the exception.
    FailingControl(TForm* owner, QPointer<QWidget>& widget) : TControl(owner, new QWidget)
    {
        widget = Widget();
        throw std::runtime_error("no control");
    }
};

TEST_F(ControlTest, AControlWhoseConstructorFailsIsGoneOnceAndTheFormStaysWhole)
{
    auto* before = new TButton(form.get());
    QPointer<QWidget> widget;
    EXPECT_THROW(new FailingControl(form.get(), widget), std::runtime_error);
    EXPECT_TRUE(widget.isNull()) << "its widget went with it";
    auto* after = new TButton(form.get());
    TFont font = form->Font();
    font.Height = 20;
    form->SetFont(font);  // reaches every control the form keeps
    EXPECT_EQ(before->Font().Height, 20);
    EXPECT_EQ(after->Font().Height, 20);
    // Two direct children are the two buttons' widgets; a third would be left over from the failed
    // control.
    EXPECT_EQ(form->Widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 2);
    // Taken while the button exists, since the plain pointer must not be used after the form is
    // reset.
    QPointer<QWidget> kept = after->Widget();
    form.reset();  // deletes the two buttons, and nothing twice
    EXPECT_TRUE(kept.isNull());
}

} // namespace
