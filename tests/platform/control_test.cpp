/*
 * Checks what controls share, using TButton as the sample: bounds within the form, enabled state,
 * cursor and focus. What the control reports is compared with the state of its Qt widget.
 */
#include "platform/control.h"

#include "platform/button.h"

#include "form_fixture.h"

namespace {

using ControlTest = FormTest;

TEST_F(ControlTest, BoundsAreInTheFormsClientArea)
{
    auto* button = new TButton(form.get());
    // The bounds are set before the form gets its size and is shown, and must survive both.
    button->SetBounds(617, 384, 60, 22);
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
    // Qt treats the children of a disabled widget as disabled too. Enabled() must report only what
    // was set on the button itself.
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
    // Focus is asked for after showing, since a widget in a hidden window does not have the focus.
    ShowForm();
    b->SetFocus();
    EXPECT_TRUE(b->Focused());
    EXPECT_FALSE(a->Focused());
}

} // namespace
