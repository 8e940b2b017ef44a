/*
 * Binds a Qt line edit to the program's 8-bit text and raises OnChange when that text changes.
 * Typed input passes the key filter, the validator and then textChanged, which raises OnChange
 * through Dispatch; SetText silences that signal and calls OnChange itself. Both paths store the
 * new text in shown before the handler runs, so a handler that sets the same text again causes no
 * further event.
 */
#include "platform/edit.h"

#include "platform/application.h"
#include "platform/charset_qt.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>

#include <limits>

namespace {

// Keeps the text within Windows-1252: what the code page lacks is left out, typed or pasted.
class CodePageValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        if (IsCodePageText(input))
            return Acceptable;
        // The cursor goes to the end of the converted text before it, so with one of five
        // characters there left out, pos turns from 5 into 4. This must be worked out before input
        // is overwritten.
        const QString before = input.left(pos);
        pos = CodesToQString(QStringToCodes(before)).size();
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
    line->setValidator(new CodePageValidator(line));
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
