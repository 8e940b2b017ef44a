#include "platform/memo.h"

#include "platform/charset_qt.h"

#include <QPlainTextEdit>

namespace {

// The lines are kept as given: Qt's document would fold empty lines added to an empty memo into one.
class MemoWidget : public QPlainTextEdit {
public:
    MemoWidget()
    {
        setReadOnly(true);
        setLineWrapMode(QPlainTextEdit::NoWrap);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }

    std::vector<std::string> lines;

    void showLines()
    {
        QStringList shown;
        for (const std::string& line : lines)
            shown.append(CodesToQString(line));
        // The lines "a", "" and "b" become "a", a blank line and "b". A single empty line joins to
        // an empty text and looks like no lines at all, though the list still holds it.
        setPlainText(shown.join(QLatin1Char('\n')));
    }
};

MemoWidget* Memo(const TMemo* memo)
{
    return static_cast<MemoWidget*>(memo->Widget());
}

} // namespace

TMemo::TMemo(TForm* owner) : TControl(owner, new MemoWidget) {}

void TMemo::Clear()
{
    Memo(this)->lines.clear();
    Memo(this)->showLines();
}

void TMemo::Add(const std::string& line)
{
    Memo(this)->lines.push_back(line);
    Memo(this)->showLines();
}

std::vector<std::string> TMemo::Lines() const
{
    return Memo(this)->lines;
}
