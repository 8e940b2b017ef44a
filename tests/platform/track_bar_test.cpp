/*
 * Checks a TTrackBar with range 0 to 255, line size 1 and page size 16, starting at 100, by
 * calling its setters and by sending it keys and mouse input. The fixture's handlers append
 * signalled positions to changes and typed codes to typed, and the tests compare these logs with
 * what each action should have produced. Input needs a shown form, so those tests call ShowForm
 * first, and the key tests then give the bar the focus.
 */
#include "platform/track_bar.h"

#include "form_fixture.h"
#include "typed_keys.h"

#include <QSlider>
#include <QStyleOptionSlider>

#include <vector>

namespace {

using namespace window_input;

class TrackBarTest : public FormTest {
protected:
    TrackBarTest()
    {
        bar = new TTrackBar(form.get());
        bar->SetBounds(10, 10, 334, 22);
        bar->SetMin(0);
        bar->SetMax(255);
        bar->SetLineSize(1);
        bar->SetPageSize(16);
        bar->SetFrequency(16);
        bar->SetPosition(100);
        // Assigned after the range and the position are set, so the setup leaves changes empty.
        // ChannelClickMovesByAPage relies on this when it compares the whole log.
        bar->OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, bar);
            changes.push_back(bar->Position());
        };
        bar->OnKeyPress = [this](TObject*, std::uint8_t& key) { typed.push_back(key); };
    }

    QSlider* Slider() const { return static_cast<QSlider*>(bar->Widget()); }

    // Copies the slider's present state into a style option and asks the style for the handle's
    // rectangle, in the slider's own coordinates. It holds for the position at the time of the
    // call and goes stale once the handle moves.
    QRect HandleRect() const
    {
        QStyleOptionSlider option;
        option.initFrom(Slider());
        option.orientation = Qt::Horizontal;
        option.minimum = Slider()->minimum();
        option.maximum = Slider()->maximum();
        option.sliderPosition = Slider()->sliderPosition();
        option.sliderValue = Slider()->value();
        option.tickPosition = Slider()->tickPosition();
        option.tickInterval = Slider()->tickInterval();
        option.subControls = QStyle::SC_All;
        return Slider()->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, Slider());
    }

    TTrackBar* bar = nullptr;
    std::vector<int> changes;
    std::vector<int> typed;
};

TEST_F(TrackBarTest, SettingPositionClampsAndSignalsOnlyRealChanges)
{
    const struct {
        int set, position;
        std::vector<int> changes;
    } steps[] = {
        {100, 100, {}},     {101, 101, {101}}, {300, 255, {255}}, {255, 255, {}}, {256, 255, {}},
        {-5, 0, {0}},       {0, 0, {}},        {-1, 0, {}},       {16, 16, {16}},
    };
    // The steps share one bar, so each starts where the one before ended. 300 is clamped to 255
    // and signalled as 255; the later 256 is clamped to 255 too, which is no change and gives no
    // signal.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.set);
        changes.clear();
        bar->SetPosition(step.set);
        EXPECT_EQ(bar->Position(), step.position);
        EXPECT_EQ(changes, step.changes);
    }
}

TEST_F(TrackBarTest, KeysMoveByLineAndPageSignallingOncePerMove)
{
    const struct {
        const char* name;
        Qt::Key key;
        int from, to;
    } cases[] = {
        {"Left", Qt::Key_Left, 100, 99},        {"Up", Qt::Key_Up, 100, 99},
        {"Right", Qt::Key_Right, 100, 101},     {"Down", Qt::Key_Down, 100, 101},
        {"Page Up", Qt::Key_PageUp, 100, 84},   {"Page Down", Qt::Key_PageDown, 100, 116},
        {"Home", Qt::Key_Home, 100, 0},         {"End", Qt::Key_End, 100, 255},
        {"Page Down near Max", Qt::Key_PageDown, 250, 255},
        {"Left at Min", Qt::Key_Left, 0, 0},    {"End at Max", Qt::Key_End, 255, 255},
    };
    ShowForm();
    bar->SetFocus();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bar->SetPosition(c.from);
        // Setting the start position may itself signal, as from 99 back to 100 in the second case,
        // so the log is cleared after it and before the key.
        changes.clear();
        QTest::keyClick(bar->Widget(), c.key);
        EXPECT_EQ(bar->Position(), c.to);
        EXPECT_EQ(changes, c.from == c.to ? std::vector<int>{} : std::vector<int>{c.to});
        EXPECT_TRUE(typed.empty());
    }
}

TEST_F(TrackBarTest, KeyThatTypesACharacterGoesToOnKeyPressOnly)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // UTF-8, as attached to the key event. The two bytes C3 A9 are one character and must
        // arrive as the single code 0xE9.
        const char* text;
        int code;
    } cases[] = {
        {Qt::Key_A, Qt::ShiftModifier, "A", 'A'}, {Qt::Key_A, Qt::ControlModifier, "\x01", 1},
        {Qt::Key_Space, {}, " ", ' '},            {Qt::Key_Return, {}, "\r", 13},
        {Qt::Key_5, {}, "5", '5'},                {Qt::Key_unknown, {}, "\xC3\xA9", 0xE9},
    };
    ShowForm();
    bar->SetFocus();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        typed.clear();
        QTest::sendKeyEvent(QTest::Click, bar->Widget(), c.key, QString::fromUtf8(c.text), c.modifiers);
        EXPECT_EQ(typed, std::vector<int>{c.code});
    }
    EXPECT_EQ(bar->Position(), 100);
    EXPECT_TRUE(changes.empty());
}

TEST_F(TrackBarTest, KeyPressGetsTheCodeOfEachTypedKey)
{
    ShowForm();
    bar->SetFocus();
    for (const auto& key : TypedKeys) {
        SCOPED_TRACE(key.name);
        typed.clear();
        Type(bar->Widget(), key);
        EXPECT_EQ(typed, key.codes);
    }
    EXPECT_EQ(bar->Position(), 100);
    EXPECT_TRUE(changes.empty());
}

TEST_F(TrackBarTest, ChannelClickMovesByAPage)
{
    ShowForm();
    const QRect handle = HandleRect();
    Click(bar->Widget(), Qt::LeftButton, {handle.right() + 30, handle.center().y()});
    EXPECT_EQ(bar->Position(), 116);
    // The rectangle was measured at position 100. The handle has since moved right, so this point
    // is still in the channel on its low side and the click takes the page back.
    Click(bar->Widget(), Qt::LeftButton, {handle.left() - 5, handle.center().y()});
    EXPECT_EQ(bar->Position(), 100);
    EXPECT_EQ(changes, (std::vector<int>{116, 100}));
}

TEST_F(TrackBarTest, DraggingTheThumbSignalsEveryPositionPassedOnce)
{
    ShowForm();
    const QRect handle = HandleRect();
    const QPoint grip = handle.center();
    Press(bar->Widget(), Qt::LeftButton, grip);
    for (int dx = 1; dx <= 12; ++dx)
        Move(bar->Widget(), grip + QPoint(dx, 0));
    Release(bar->Widget(), Qt::LeftButton, grip + QPoint(12, 0));

    // Stops here when nothing was signalled, since back() on an empty vector is undefined.
    ASSERT_FALSE(changes.empty());
    EXPECT_GT(bar->Position(), 100);
    EXPECT_EQ(changes.back(), bar->Position());
    for (std::size_t i = 1; i < changes.size(); ++i)
        EXPECT_GT(changes[i], changes[i - 1]) << "each position is signalled once";
}

TEST_F(TrackBarTest, NarrowingTheRangeClampsThePosition)
{
    bar->SetMax(50);
    EXPECT_EQ(bar->Position(), 50);
    // The new minimum lies above the maximum of 50 set just before. The position must still follow
    // it up to 60, with one signal for each of the two clamps.
    bar->SetMin(60);
    EXPECT_EQ(bar->Position(), 60);
    EXPECT_EQ(changes, (std::vector<int>{50, 60}));
}

} // namespace
