#include "platform/edit.h"

#include "platform/application.h"
#include "platform/charset_qt.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace {

constexpr char16_t CtrlZ = 0x1A;  // ends a text file, so the program's texts never hold it

bool IsLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Keeps the text on one line and within Windows-1252. Text pasted in with line breaks keeps its first
// line, as in any one-line edit; Ctrl+Z and what the code page lacks are left out, typed or pasted.
class LineTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        const auto isBreak = [](QChar c) { return IsLineBreak(c); };
        const auto breakAt = std::find_if(input.cbegin(), input.cend(), isBreak);
        if (breakAt != input.cend()) {
            // What stands after the cursor was there before the insertion: it stays, up to a break of its own.
            const auto brk = static_cast<int>(breakAt - input.cbegin());
            QString after = brk < pos ? input.mid(pos) : QString();
            after.truncate(std::find_if(after.cbegin(), after.cend(), isBreak) - after.cbegin());
            input = input.left(brk) + after;
            pos = std::min(pos, brk);
        }
        pos -= static_cast<int>(input.left(pos).count(QChar(CtrlZ)));
        input.remove(QChar(CtrlZ));
        if (IsCodePageText(input))
            return Acceptable;
        const QString before = input.left(pos);
        pos = static_cast<int>(CodesToQString(QStringToCodes(before)).size());
        input = CodesToQString(QStringToCodes(input));
        return Acceptable;
    }
};

class LineEdit : public QLineEdit {
public:
    std::string shown;  // the text the program last saw, to tell real changes

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QString text = event->text();
        if (!text.isEmpty() && text.front().isPrint() && !IsCodePageText(text)) {
            // Accepting the event ends it here, so the refused key does not travel on to the
            // parent widget.
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

LineEdit* Line(const TEdit* edit)
{
    return static_cast<LineEdit*>(edit->Widget());
}

} // namespace

TEdit::TEdit(TForm* owner) : TControl(owner, new LineEdit)
{
    LineEdit* line = Line(this);
    line->setValidator(new LineTextValidator(line));
    line->setMaxLength(std::numeric_limits<int>::max());  // texts of any length, not Qt's 32,767
    QObject::connect(line, &QLineEdit::textChanged, [this](const QString& text) {
        std::string codes = QStringToCodes(text);
        LineEdit* line = Line(this);
        if (codes == line->shown)
            return;
        line->shown = std::move(codes);
        if (OnChange)
            Dispatch([this] { OnChange(this); });
    });
}

std::string TEdit::Text() const
{
    return QStringToCodes(Line(this)->text());
}

void TEdit::SetText(const std::string& text)
{
    LineEdit* line = Line(this);
    if (text == line->shown)
        return;
    {
        // Without the blocker the textChanged handler would raise OnChange too, and one call would
        // report the change twice.
        const QSignalBlocker quiet(line);
        line->setText(CodesToQString(text));
    }
    // Read back from the widget, so that shown matches what the edit holds after conversion and
    // not merely what was asked for.
    line->shown = QStringToCodes(line->text());
    if (OnChange)
        OnChange(this);
}
