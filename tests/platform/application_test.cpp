#include "platform/application.h"

#include "platform/button.h"
#include "platform/draw_grid.h"
#include "platform/timer.h"

#include "form_fixture.h"

#include <QApplication>
#include <QFontInfo>
#include <QToolTip>
#include <QStyle>
#include <QTimer>

#include <stdexcept>

namespace {

using namespace window_input;

using ApplicationTest = FormTest;

TEST_F(ApplicationTest, DispatchRunsTheHandlerAndTellsWhetherItFailed)
{
    int runs = 0;
    EXPECT_TRUE(Dispatch([&] { ++runs; }));
    EXPECT_FALSE(Dispatch([&] {
        ++runs;
        throw std::runtime_error("boom");
    }));
    EXPECT_EQ(runs, 2);
}

// Message boxes and hints have no font of the program's own: they take the application's, which must not
// be whatever face the machine's font setup would pick.
TEST_F(ApplicationTest, BoxesAndHintsDrawInTheProgramsFace)
{
    for (const QFont& font : {QApplication::font(), QToolTip::font()}) {
        const QFontInfo shown(font);
        EXPECT_EQ(shown.family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(shown.pixelSize(), 11);
        EXPECT_FALSE(shown.bold());
    }
}

TEST_F(ApplicationTest, ErrorBoxShowsTheMessageUnderTheTitleWithAStopIcon)
{
    // A full stop is added when the last character sorts after '.', whose code is 0x2E: "1" is
    // 0x31 and gets one, "!" is 0x21 and does not. The comparison has to be unsigned, because 0xE9
    // as a signed char would be negative and sort before it.
    const struct {
        std::string message, text;
    } cases[] = {
        {"File not found", "File not found."},
        {"I/O error 21", "I/O error 21."},
        {"Done.", "Done."},
        {"Why?", "Why?."},           // "?" sorts after ".": it gets one too
        {"Stop!", "Stop!"},          // '!' sorts before '.'
        {"(x)", "(x)"},              // so does ')'
        {"a/", "a/."},               // '/' is the first after '.'
        {"a-", "a-"},                // '-' the last before it
        {"caf\xE9", "caf\xE9."},     // 8-bit characters sort after '.'
        {"", ""},
    };
    Application.SetTitle("Dotrune");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Emptied for each case, so that the size check counts the boxes of this case alone.
        dialogs.Messages.clear();
        Dispatch([&] { throw std::runtime_error(c.message); });
        ASSERT_EQ(dialogs.Messages.size(), 1u);
        EXPECT_EQ(dialogs.Messages[0].Caption, "Dotrune");
        EXPECT_EQ(dialogs.Messages[0].Text, c.text);
        EXPECT_EQ(dialogs.Messages[0].Icon, TMsgIcon::Stop);
    }
}

TEST_F(ApplicationTest, ErrorBoxTakesTheTitleInForceWhenTheFailureHappens)
{
    Application.SetTitle("Other");
    Dispatch([] { throw std::runtime_error("x"); });
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Caption, "Other");
}

TEST_F(ApplicationTest, NestedDispatchCatchesItsOwnFailureAndTheOuterHandlerGoesOn)
{
    bool after = false;
    const bool outer = Dispatch([&] {
        // The inner call reports the failure and returns false. Nothing reaches the outer call,
        // which therefore returns true and adds no second box.
        EXPECT_FALSE(Dispatch([] { throw std::runtime_error("inner"); }));
        after = true;
    });
    EXPECT_TRUE(outer);
    EXPECT_TRUE(after);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "inner.");
}

TEST_F(ApplicationTest, EventLoopGoesOnAfterAFailedHandler)
{
    auto* button = new TButton(form.get());
    button->SetBounds(10, 10, 60, 22);
    int clicks = 0;
    button->OnClick = [&](TObject*) {
        // The count rises before the throw, so the second click sees 2 and passes. Qt does not
        // support exceptions that travel through its event loop, so this one has to be caught on
        // the way.
        if (++clicks == 1)
            throw std::runtime_error("first click fails");
    };
    ShowForm();
    Click(button->Widget(), Qt::LeftButton, {5, 5});
    Click(button->Widget(), Qt::LeftButton, {5, 5});
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Text, "first click fails.");
}

TEST_F(ApplicationTest, WhatAHandlerPaintedIsOnScreenWhileItsErrorBoxIsOpen)
{
    auto* grid = new TDrawGrid(form.get());
    grid->SetBounds(10, 10, 20, 20);
    ShowForm();
    unsigned onScreen = 0;
    // Samples the screen from inside the message callback. A look after Dispatch returned could
    // not tell whether the painting was visible while the box was open.
    dialogs.OnMessage = [&](const TMessageBoxRequest&) { onScreen = ScreenPixel(grid->Widget(), 2, 2); };
    Dispatch([&] {
        grid->Canvas().SetBrushColor(0x123456);
        grid->Canvas().FillRect({0, 0, 20, 20});
        throw std::runtime_error("after painting");
    });
    EXPECT_EQ(onScreen, 0x123456u);
}

TEST_F(ApplicationTest, FirstFormIsTheMainFormAndRunEndsWhenItCloses)
{
    EXPECT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
    // Created after the fixture's form, so it must not take over as main form.
    TForm second;
    EXPECT_EQ(Application.MainForm(), form.get());
    int shows = 0;
    form->OnShow = [&](TObject*) { ++shows; };

    // The second form closing leaves the loop running; the main form closing ends it.
    TTimer steps;
    int ticks = 0;
    bool mainVisibleInLoop = false;
    steps.SetInterval(5);
    steps.OnTimer = [&](TObject*) {
        ++ticks;
        // The first tick opens and closes the second form. Tick 2 does nothing, and its arrival
        // shows that the loop still runs. Tick 3 closes the main form, and no further tick may
        // follow.
        if (ticks == 1) {
            mainVisibleInLoop = form->Visible();
            second.Show();
            second.Close();
        } else if (ticks == 3) {
            form->Close();
        }
    };
    steps.SetEnabled(true);
    // If the loop hangs, it ends with 99 and the check for 0 fails instead of blocking the test
    // run.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });  // a safety net, not the expected way out
    const int result = Application.Run();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(ticks, 3);
    // The test itself does not show the main form, so this one OnShow comes from Run.
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(mainVisibleInLoop);
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(second.Visible());
}

TEST_F(ApplicationTest, MainFormGoesWithItsForm)
{
    // Destroying the main form must clear the pointer, and the next form created then takes the
    // free place.
    form.reset();
    EXPECT_EQ(Application.MainForm(), nullptr);
    TForm next;
    EXPECT_EQ(Application.MainForm(), &next);
}

} // namespace
