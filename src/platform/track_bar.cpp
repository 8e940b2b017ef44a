#include "platform/track_bar.h"

#include "platform/application.h"
#include "platform/key_codes_qt.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

namespace {

class TrackSlider : public QSlider {
public:
    explicit TrackSlider(TTrackBar* bar) : QSlider(Qt::Horizontal), bar_(bar) {}

protected:
    // A key that types a character is the program's; the others move the bar as a track bar's keys do:
    // left and up towards Min, right and down towards Max.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (const auto code = KeyPressCode(*event)) {
            std::uint8_t key = *code;
            if (bar_->OnKeyPress)
                Dispatch([&] { bar_->OnKeyPress(bar_, key); });
            event->accept();
            return;
        }
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: triggerAction(SliderSingleStepSub); break;
        case Qt::Key_Right:
        case Qt::Key_Down: triggerAction(SliderSingleStepAdd); break;
        case Qt::Key_PageUp: triggerAction(SliderPageStepSub); break;
        case Qt::Key_PageDown: triggerAction(SliderPageStepAdd); break;
        case Qt::Key_Home: triggerAction(SliderToMinimum); break;
        case Qt::Key_End: triggerAction(SliderToMaximum); break;
        default: QSlider::keyPressEvent(event); return;
        }
        event->accept();
    }

private:
    TTrackBar* bar_;
};

QSlider* Slider(const TTrackBar* bar)
{
    return static_cast<QSlider*>(bar->Widget());
}

} // namespace

TTrackBar::TTrackBar(TForm* owner) : TControl(owner, new TrackSlider(this))
{
    QSlider* slider = Slider(this);
    slider->setRange(0, 10);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setSingleStep(1);
    slider->setPageStep(2);
    slider->setFocusPolicy(Qt::StrongFocus);
    // Moves by the user; changes made by the program are signalled by the setters themselves.
    QObject::connect(slider, &QSlider::valueChanged, [this] {
        if (OnChange)
            Dispatch([this] { OnChange(this); });
    });
}

void TTrackBar::SetMin(int min)
{
    setRange(min, std::max(min, Slider(this)->maximum()));
}

void TTrackBar::SetMax(int max)
{
    setRange(std::min(max, Slider(this)->minimum()), max);
}

// A narrower range moves the thumb into it: a change like any other set by the program.
void TTrackBar::setRange(int min, int max)
{
    const int before = Position();
    {
        const QSignalBlocker quiet(Slider(this));
        Slider(this)->setRange(min, max);
    }
    if (Position() != before && OnChange)
        OnChange(this);
}

int TTrackBar::Position() const
{
    return Slider(this)->value();
}

void TTrackBar::SetPosition(int position)
{
    QSlider* slider = Slider(this);
    const int clamped = std::clamp(position, slider->minimum(), slider->maximum());
    if (clamped == slider->value())
        return;
    {
        const QSignalBlocker quiet(slider);
        slider->setValue(clamped);
    }
    if (OnChange)
        OnChange(this);
}

void TTrackBar::SetLineSize(int size)
{
    Slider(this)->setSingleStep(size);
}

void TTrackBar::SetPageSize(int size)
{
    Slider(this)->setPageStep(size);
}

void TTrackBar::SetFrequency(int frequency)
{
    Slider(this)->setTickInterval(frequency);
}

void TTrackBar::SetThumbLength(int /*length*/)
{
    // The style draws its own thumb; its length is the style's.
}
