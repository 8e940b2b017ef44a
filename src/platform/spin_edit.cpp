#include "platform/spin_edit.h"

#include "common/integer_text.h"

#include <QAbstractSpinBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace {

// A line edit with arrows that takes any text; the number is read from the text when asked for.
class SpinBox : public QAbstractSpinBox {
public:
    SpinBox()
    {
        setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        setAccelerated(false);
        setKeyboardTracking(true);
        lineEdit()->setText(QStringLiteral("0"));
        // Whether an arrow is enabled depends on the number in the text, so each edit repaints the
        // box.
        QObject::connect(lineEdit(), &QLineEdit::textChanged, [this] { update(); });
    }

    int minimum = 0;
    int maximum = 100;

    int value() const
    {
        const auto number = ParseInteger(text().toStdString());
        return number ? std::clamp(*number, minimum, std::max(minimum, maximum)) : minimum;
    }

    void setValue(int value)
    {
        lineEdit()->setText(QString::number(std::clamp(value, minimum, std::max(minimum, maximum))));
    }

    // Every text is acceptable and fixup leaves it alone, so half-typed input such as "-" or "$"
    // stays until the focus leaves.
    QValidator::State validate(QString& /*input*/, int& /*pos*/) const override { return QValidator::Acceptable; }
    void fixup(QString& /*input*/) const override {}

    void stepBy(int steps) override
    {
        // Steps count from the clamped reading, not the raw text: with limits 0 and 100, one step
        // down from "250" gives 99.
        setValue(value() + steps);
        lineEdit()->selectAll();
    }

protected:
    StepEnabled stepEnabled() const override
    {
        StepEnabled enabled = StepNone;
        if (!isEnabled())
            return enabled;
        const int current = value();
        if (current < maximum)
            enabled |= StepUpEnabled;
        if (current > minimum)
            enabled |= StepDownEnabled;
        return enabled;
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Only the arrow keys step; the page keys are not the spin edit's.
        if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
            // Ignored, the event passes on to the parent widget.
            event->ignore();
            return;
        }
        QAbstractSpinBox::keyPressEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QAbstractSpinBox::focusOutEvent(event);
        // Normalises whatever was typed: "$1F" becomes "31" and an empty text becomes the minimum.
        const QString clamped = QString::number(value());
        if (text() != clamped)
            lineEdit()->setText(clamped);
    }
};

SpinBox* Box(const TSpinEdit* edit)
{
    return static_cast<SpinBox*>(edit->Widget());
}

} // namespace

TSpinEdit::TSpinEdit(TForm* owner) : TControl(owner, new SpinBox) {}

void TSpinEdit::SetMinValue(int min)
{
    // The text is not rewritten when a limit changes; the new limit takes effect the next time the
    // value is read. The repaint refreshes the arrows.
    Box(this)->minimum = min;
    Box(this)->update();
}

void TSpinEdit::SetMaxValue(int max)
{
    Box(this)->maximum = max;
    Box(this)->update();
}

int TSpinEdit::Value() const
{
    return Box(this)->value();
}

void TSpinEdit::SetValue(int value)
{
    Box(this)->setValue(value);
}
