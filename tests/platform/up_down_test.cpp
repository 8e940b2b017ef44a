/*
 * Checks a TUpDown with range 0 to 255 by clicking and holding its arrows with mouse input sent
 * through the window, and by setting its position directly. The fixture logs the direction passed
 * to OnClick, so a test can tell a step by the user, which is reported, from an assignment, which
 * is not.
 */
#include "platform/up_down.h"

#include "form_fixture.h"
#include "support/timer_ticks.h"

#include <vector>

namespace {

using namespace window_input;

class UpDownTest : public FormTest {
protected:
    UpDownTest()
    {
        upDown = new TUpDown(form.get());
        upDown->SetBounds(10, 10, 17, 22);
        upDown->SetMin(0);
        upDown->SetMax(255);
        upDown->OnClick = [this](TObject* sender, TUDBtnType button) {
            EXPECT_EQ(sender, upDown);
            clicks.push_back(button);
        };
    }

    TUpDown* upDown = nullptr;
    std::vector<TUDBtnType> clicks;
};

TEST_F(UpDownTest, ArrowsStepWithinTheRangeAndReportTheirDirection)
{
    // The control is 17 by 22 pixels, so y 4 lies in its upper half and y 18 in its lower half.
    const QPoint upper(8, 4);
    const QPoint lower(8, 18);
    const struct {
        const char* name;
        int from;
        QPoint at;
        int to;
        // Empty at a limit: from 254 the upper arrow steps to 255 and reports btNext, but from 255
        // it neither moves nor reports.
        std::vector<TUDBtnType> clicks;
    } cases[] = {
        {"upper", 10, upper, 11, {btNext}},   {"lower", 10, lower, 9, {btPrev}},
        {"upper at Max", 255, upper, 255, {}}, {"lower at Min", 0, lower, 0, {}},
        {"upper below Max", 254, upper, 255, {btNext}},
    };
    ShowForm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        upDown->SetPosition(c.from);
        clicks.clear();
        Click(upDown->Widget(), Qt::LeftButton, c.at);
        EXPECT_EQ(upDown->Position(), c.to);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(UpDownTest, SettingPositionClampsAndSignalsNothing)
{
    const struct {
        int set, position;
    } cases[] = {{1, 1}, {255, 255}, {256, 255}, {-1, 0}, {300, 255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        upDown->SetPosition(c.set);
        EXPECT_EQ(upDown->Position(), c.position);
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UpDownTest, HeldArrowRepeats)
{
    upDown->SetPosition(10);
    ShowForm();
    Press(upDown->Widget(), Qt::LeftButton, {8, 4});
    // Starting from 10, a position above 12 takes at least three steps, more than a single click
    // gives.
    EXPECT_TRUE(QTest::qWaitFor([&] { return upDown->Position() > 12; }, 5000)) << "a held arrow goes on stepping";
    Release(upDown->Widget(), Qt::LeftButton, {8, 4});
    const int reached = upDown->Position();
    ASSERT_TRUE(LetTimerTicksPass(60, 4));  // several repeats' time
    EXPECT_EQ(upDown->Position(), reached) << "the release stops it";
}

TEST_F(UpDownTest, ArrowsAreDrawnInBothHalves)
{
    ShowForm();
    const QImage picture = upDown->Widget()->grab().toImage();
    // Each half holds the dark pixels of an arrow in its middle.
    const auto darkIn = [&](int top, int bottom) {
        int dark = 0;
        // Columns 4 to 12 of the 17 leave out the side edges, so a dark frame there is not counted
        // as an arrow.
        for (int y = top; y < bottom; ++y)
            for (int x = 4; x < 13; ++x)
                dark += qGray(picture.pixel(x, y)) < 100;
        return dark;
    };
    EXPECT_GT(darkIn(2, 10), 0);
    EXPECT_GT(darkIn(12, 20), 0);
}

} // namespace
