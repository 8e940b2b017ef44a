/*
 * Turns mouse presses on two stacked arrows into steps of a bounded position. The widget tracks
 * which half is held and repeats it by timer, while TUpDown owns the position and decides in step
 * whether it can move. OnClick is raised from step alone, so the setters can be called from a
 * handler without starting a loop.
 */
#include "platform/up_down.h"

#include "platform/application.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <optional>

// Two arrow buttons, one above the other. A press steps at once and, held, repeats.
class UpDownWidget : public QWidget {
public:
    explicit UpDownWidget(TUpDown* owner) : owner_(owner)
    {
        setFocusPolicy(Qt::NoFocus);
        repeat_.setSingleShot(false);
        QObject::connect(&repeat_, &QTimer::timeout, [this] {
            // The timer starts with RepeatDelay and changes to the shorter interval at its first
            // tick: a held arrow steps at 0, about 400, 460 and 520 ms.
            repeat_.setInterval(RepeatInterval);
            if (pressed_)
                owner_->step(*pressed_);
        });
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        paintHalf(painter, btNext, QStyle::PE_IndicatorArrowUp);
        paintHalf(painter, btPrev, QStyle::PE_IndicatorArrowDown);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        pressed_ = event->position().y() < height() / 2 ? btNext : btPrev;
        update();
        owner_->step(*pressed_);
        repeat_.start(RepeatDelay);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        pressed_.reset();
        repeat_.stop();
        update();
    }

private:
    static constexpr int RepeatDelay = 400;
    static constexpr int RepeatInterval = 60;
    TUpDown* owner_;
    std::optional<TUDBtnType> pressed_;
    QTimer repeat_;

    QRect halfRect(TUDBtnType half) const
    {
        // The lower half takes the odd pixel: a height of 23 splits into 11 and 12.
        // mousePressEvent divides at the same height() / 2, so the picture and the click agree.
        const int upper = height() / 2;
        return half == btNext ? QRect(0, 0, width(), upper) : QRect(0, upper, width(), height() - upper);
    }

    void paintHalf(QPainter& painter, TUDBtnType half, QStyle::PrimitiveElement arrow)
    {
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = halfRect(half);
        option.state |= pressed_ == half ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);
        option.rect = option.rect.adjusted(3, 2, -3, -2);
        style()->drawPrimitive(arrow, &option, &painter, this);
    }
};

TUpDown::TUpDown(TForm* owner) : TControl(owner, new UpDownWidget(this)) {}

void TUpDown::SetMin(int min)
{
    min_ = min;
    // std::clamp needs a lower bound no higher than the upper one, and Min may pass Max until
    // SetMax follows. With Max 100, SetMin(150) gives the position 150.
    position_ = std::clamp(position_, min_, std::max(min_, max_));
}

void TUpDown::SetMax(int max)
{
    max_ = max;
    position_ = std::clamp(position_, std::min(min_, max_), max_);
}

void TUpDown::SetPosition(int position)
{
    position_ = std::clamp(position, min_, std::max(min_, max_));
}

void TUpDown::step(TUDBtnType direction)
{
    if (direction == btNext) {
        if (position_ >= max_)
            return;
        ++position_;
    } else {
        if (position_ <= min_)
            return;
        --position_;
    }
    // The position has already moved when the handler runs; at a limit step has returned before
    // this.
    if (OnClick)
        Dispatch([&] { OnClick(this, direction); });
}
