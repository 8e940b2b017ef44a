/*
 * Puts a TForm on the screen and checks what its own getters report against the Qt widget beneath
 * it: closing, showing, geometry, title bar boxes, hints, fonts, tab order, layering and captions.
 * Each test starts with a fresh form and dialog log from the fixture, and usually sets properties
 * and handlers before ShowForm, which returns only after the window is exposed. Handlers write to
 * locals captured by reference, which the test reads afterwards. Errors thrown in handlers are
 * looked for in the dialog log, since they must not reach the test itself.
 */
#include "platform/form.h"

#include "platform/button.h"
#include "platform/edit.h"
#include "platform/label.h"
#include "platform/shape.h"

#include "form_fixture.h"
#include "support/hint_probe.h"

#include <QPointer>
#include <QPushButton>
#include <QToolTip>

#include <stdexcept>

namespace {

using namespace window_input;

using FormWindowTest = FormTest;

TEST_F(FormWindowTest, CloseAsksOnCloseWhichMayKeepTheFormOpen)
{
    // Only the handler that sets caNone leaves the form visible. The raising row hides it as well,
    // because the action still holds caHide when the exception is thrown.
    const struct {
        const char* name;
        bool bound;
        TCloseAction action;
        bool raises;
        bool visibleAfter;
    } cases[] = {
        {"no handler", false, caHide, false, false},
        {"handler leaves caHide", true, caHide, false, false},
        {"handler sets caNone", true, caNone, false, true},
        {"handler raises", true, caHide, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at a value Close must not pass in, so the later comparison with caHide shows both
        // that the handler ran and what it was given.
        TCloseAction seen = caNone;
        // One form serves all rows. The handler of the row before captured that row's locals by
        // reference, so it must be gone before this row closes the form.
        form->OnClose = nullptr;
        if (c.bound) {
            form->OnClose = [&](TObject* sender, TCloseAction& action) {
                EXPECT_EQ(sender, form.get());
                seen = action;
                // Assigned before the throw, so the raising row differs from the others in the
                // exception alone.
                action = c.action;
                if (c.raises)
                    throw std::runtime_error("cannot close");
            };
        }
        ShowForm();
        // Emptied after showing, so that the count below covers this row's Close and nothing
        // before it.
        dialogs.Messages.clear();
        form->Close();
        EXPECT_EQ(form->Visible(), c.visibleAfter);
        if (c.bound) {
            EXPECT_EQ(seen, caHide);
        }
        // An exception from OnClose does not leave Close; it ends as exactly one message. The
        // other rows must show none.
        EXPECT_EQ(dialogs.Messages.size(), c.raises ? 1u : 0u);
    }
}

TEST_F(FormWindowTest, CloseBoxRunsOnClose)
{
    int closes = 0;
    // The first call refuses with caNone. The second leaves the action as passed in, so the form
    // hides and the count stands at 2.
    form->OnClose = [&](TObject*, TCloseAction& action) {
        if (++closes == 1)
            action = caNone;
    };
    ShowForm();
    // Closes the window itself instead of calling TForm::Close, so OnClose has to be reached from
    // Qt's close event too.
    form->Widget()->windowHandle()->close();  // as the title bar's close box does
    EXPECT_TRUE(form->Visible());
    form->Widget()->windowHandle()->close();
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(closes, 2);
}

TEST_F(FormWindowTest, ShowRunsOnShowOnlyWhenTheFormWasHidden)
{
    int shows = 0;
    form->OnShow = [&](TObject* sender) {
        EXPECT_EQ(sender, form.get());
        ++shows;
    };
    ShowForm();
    EXPECT_EQ(shows, 1);
    // Showing a visible form must not run OnShow again, so the count stays at 1. Only the Show
    // after Hide takes it to 2.
    form->Show();
    EXPECT_EQ(shows, 1);
    form->Hide();
    EXPECT_FALSE(form->Visible());
    form->Show();
    EXPECT_EQ(shows, 2);
    EXPECT_TRUE(form->Visible());
}

TEST_F(FormWindowTest, ShowOfAVisibleFormBringsItToTheFront)
{
    TForm other;
    other.SetClientSize(100, 100);
    ShowForm();
    other.Show();
    // The other form has to be active first; otherwise finding this form active at the end would
    // not show that Show raised it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(other.Widget()));
    form->Show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
}

TEST_F(FormWindowTest, ClientSizeIsFixedAndPositionIsTheFramesCorner)
{
    form->SetBorderStyle(bsSingle);
    form->SetClientSize(687, 426);
    form->SetLeft(254);
    form->SetTop(106);
    ShowForm();
    EXPECT_EQ(form->Left(), 254);
    EXPECT_EQ(form->Top(), 106);
    // Left and Top name the corner of the frame, title bar included, while the client size
    // excludes the frame. Both are checked because Qt keeps them in separate rectangles.
    EXPECT_EQ(form->Widget()->frameGeometry().topLeft(), QPoint(254, 106));
    EXPECT_EQ(form->Widget()->size(), QSize(687, 426));
    // Qt clamps a resize to the minimum and maximum size. With both equal, a request for 800 x 600
    // leaves 687 x 426.
    form->Widget()->resize(800, 600);
    EXPECT_EQ(form->Widget()->size(), QSize(687, 426));
    EXPECT_EQ(form->Widget()->minimumSize(), form->Widget()->maximumSize());
}

TEST_F(FormWindowTest, BorderStyleChoosesTheTitleBarsBoxes)
{
    const struct {
        TFormBorderStyle style;
        bool minimise, maximise, close;
    } cases[] = {{bsSingle, true, false, true}, {bsDialog, false, false, true}};
    // The same form takes each style in turn, so the second row also shows that the minimise box
    // of bsSingle is taken away again by bsDialog.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        form->SetBorderStyle(c.style);
        form->SetClientSize(300, 200);
        const Qt::WindowFlags flags = form->Widget()->windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimise);
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.maximise);
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.close);
        EXPECT_EQ(form->Widget()->size(), QSize(300, 200));
        EXPECT_EQ(form->Widget()->minimumSize(), form->Widget()->maximumSize());
    }
}

TEST_F(FormWindowTest, BorderStyleSetOnAVisibleFormKeepsItVisible)
{
    // Qt hides a visible window when its flags are changed, so a change of border style has to end
    // with the form shown again.
    ShowForm();
    form->SetBorderStyle(bsDialog);
    EXPECT_TRUE(form->Visible());
}

TEST_F(FormWindowTest, HintsShowOnlyOnFormsThatShowHints)
{
    auto* button = new TButton(form.get());
    button->SetBounds(10, 10, 60, 22);
    button->SetHint("Left click: On\rRight Click: Off");
    auto* silent = new TButton(form.get());
    silent->SetBounds(80, 10, 60, 22);
    ShowForm();

    // The hint is already set here; the form's ShowHint alone holds it back. The carriage return
    // in it comes out as a line feed once it shows.
    EXPECT_EQ(HintShownAt(button->Widget(), {5, 5}), QString());
    form->SetShowHint(true);
    EXPECT_EQ(HintShownAt(button->Widget(), {5, 5}), QStringLiteral("Left click: On\nRight Click: Off"));
    EXPECT_EQ(HintShownAt(silent->Widget(), {5, 5}), QString());
    form->SetShowHint(false);
    EXPECT_EQ(HintShownAt(button->Widget(), {5, 5}), QString());
}

TEST_F(FormWindowTest, HintShowsWhenTheMouseRestsOnAControlEnabledOrNot)
{
    auto* shape = new TShape(form.get());
    shape->SetBounds(10, 10, 60, 40);
    shape->SetHint("User defined characters");
    auto* disabled = new TButton(form.get());
    disabled->SetBounds(100, 10, 34, 20);
    disabled->SetHint("LCD area");
    disabled->SetEnabled(false);
    form->SetShowHint(true);
    ShowForm();
    // Qt by default shows tooltips only in the active window, so resting the mouse would bring up
    // nothing without this.
    form->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    for (TControl* control : std::initializer_list<TControl*>{shape, disabled}) {
        // A tip left from the shape would satisfy the visibility check for the button, so the old
        // one must be gone before the mouse moves.
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        Move(control->Widget(), {10, 10});
        // A second move one pixel on makes sure the control sees motion inside itself; the tip
        // then appears after the mouse has rested for Qt's delay.
        Move(control->Widget(), {11, 10});
        EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
        EXPECT_EQ(QToolTip::text(), control == shape ? QStringLiteral("User defined characters") : QStringLiteral("LCD area"));
    }
}

TEST_F(FormWindowTest, ControlsWithoutAFontOfTheirOwnUseTheForms)
{
    TFont symbols;
    symbols.Name = "Wingdings";
    symbols.Height = 15;
    symbols.Charset = TFontCharset::Symbol;
    TFont own;
    own.Name = "MS Serif";
    own.Height = 9;

    auto* plain = new TButton(form.get());
    plain->SetCaption("\xEF");
    auto* styled = new TButton(form.get());
    styled->SetFont(own);
    styled->SetCaption("\xEF");
    // Set after two buttons exist and before the third, so the font must reach present children as
    // well as later ones, and must pass over the button with its own.
    form->SetFont(symbols);
    auto* later = new TButton(form.get());
    later->SetCaption("\xF0");

    EXPECT_EQ(plain->Font().Name, "Wingdings");
    // The font decides how caption bytes are read: 0xEF is an arrow in the symbol set and ï in the
    // ordinary one. The form's font came after the caption, so the text must be decoded again from
    // the bytes.
    EXPECT_EQ(static_cast<QPushButton*>(plain->Widget())->text(), QString::fromUtf8("⇦"));
    EXPECT_EQ(plain->Widget()->font().pixelSize(), 15);
    EXPECT_EQ(styled->Font().Name, "MS Serif");
    EXPECT_EQ(static_cast<QPushButton*>(styled->Widget())->text(), QString::fromUtf8("ï"));
    EXPECT_EQ(styled->Widget()->font().pixelSize(), 9);
    EXPECT_EQ(static_cast<QPushButton*>(later->Widget())->text(), QString::fromUtf8("⇨"));
    EXPECT_EQ(later->Widget()->font().pixelSize(), 15);
}

TEST_F(FormWindowTest, TabOrderRunsAsSetAndItsFirstControlHasTheFocusWhenShown)
{
    auto* a = new TEdit(form.get());
    auto* b = new TButton(form.get());
    auto* c = new TEdit(form.get());
    a->SetBounds(10, 10, 50, 21);
    b->SetBounds(10, 40, 50, 22);
    c->SetBounds(10, 70, 50, 21);
    // Differs from the order of creation (a, b, c), so focus on c and the walk c, a, b can come
    // only from this list.
    form->SetTabOrder({c, a, b});
    ShowForm();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
    EXPECT_TRUE(c->Focused());
    QTest::keyClick(c->Widget(), Qt::Key_Tab);
    EXPECT_TRUE(a->Focused());
    QTest::keyClick(a->Widget(), Qt::Key_Tab);
    EXPECT_TRUE(b->Focused());
    QTest::keyClick(b->Widget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(a->Focused());
}

TEST_F(FormWindowTest, DoCreateRunsOnCreateAndReportsItsFailure)
{
    int creates = 0;
    form->OnCreate = [&](TObject* sender) {
        EXPECT_EQ(sender, form.get());
        ++creates;
        // The exception must stop inside DoCreate and become one message, with a full stop added
        // to its text.
        throw std::runtime_error("File not found");
    };
    form->DoCreate();
    EXPECT_EQ(creates, 1);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "File not found.");
}

TEST_F(FormWindowTest, FormDestroysItsControls)
{
    auto* button = new TButton(form.get());
    // QPointer turns null when the widget is destroyed. The plain button pointer dangles after the
    // form is reset and must not be used there.
    const QPointer<QWidget> widget = button->Widget();
    EXPECT_EQ(widget->parentWidget(), form->Widget());
    form.reset();
    EXPECT_TRUE(widget.isNull());
}

TEST_F(FormWindowTest, ShapesAndLabelsLieBeneathWindowedControls)
{
    auto* button = new TButton(form.get());
    button->SetBounds(10, 10, 60, 22);
    auto* label = new TLabel(form.get());
    label->SetBounds(0, 0, 100, 50);
    auto* shape = new TShape(form.get());
    shape->SetBounds(0, 0, 100, 50);
    auto* laterLabel = new TLabel(form.get());
    laterLabel->SetBounds(50, 30, 40, 15);
    ShowForm();
    // Point (20, 20) lies in the button, label and shape, and the button wins although it was
    // created first. Point (5, 5) lies in the first label and the shape only. Point (60, 40) is
    // below the button, where the last label covers the shape.
    EXPECT_EQ(form->Widget()->childAt(20, 20), button->Widget());
    EXPECT_EQ(form->Widget()->childAt(5, 5), shape->Widget()) << "a later shape lies over an earlier label";
    EXPECT_EQ(form->Widget()->childAt(60, 40), laterLabel->Widget());
}

TEST_F(FormWindowTest, CaptionIsEightBitTextAndFileNameBytes)
{
    // The two arguments are decoded differently: 0x96 in the first is a code page dash, while the
    // bytes C3 A9 in the file name are UTF-8 for é. The space before the name belongs to the first
    // argument.
    form->SetCaption("5x7 Dotrune \x96 ", "caf\xC3\xA9.lcd");
    EXPECT_EQ(form->Widget()->windowTitle(), QString::fromUtf8("5x7 Dotrune – café.lcd"));
    // Without a file name the title must hold nothing of the earlier one.
    form->SetCaption("Dotrune");
    EXPECT_EQ(form->Widget()->windowTitle(), QStringLiteral("Dotrune"));
}

} // namespace
