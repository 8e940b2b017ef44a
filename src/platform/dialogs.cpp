/*
 * Shows the program's message boxes and file dialogs as modal Qt windows and hands back what the
 * user chose. ShowMessageBox and Execute pack their settings into a request and send it through
 * DialogSeam(), which picks the installed seam or else the real Qt one on every call. The real
 * seam converts 8-bit texts and path bytes to Qt strings on the way in, and the chosen path back
 * to bytes on the way out.
 */
#include "platform/dialogs.h"

#include "common/path_text.h"
#include "platform/charset_qt.h"
#include "platform/dialogs_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>

namespace {

QMessageBox::Icon ToQtIcon(TMsgIcon icon)
{
    switch (icon) {
    case TMsgIcon::Stop: return QMessageBox::Critical;
    case TMsgIcon::Information: return QMessageBox::Information;
    case TMsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Without an icon Qt still indents the text as if one stood before it: the text goes to the first column.
void StartTextAtTheMargin(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    // Runs backwards because takeAt moves the later items down by one; a forward loop would skip
    // the item after each spacer it removes.
    for (int i = grid->count() - 1; i >= 0; --i) {
        if (grid->itemAt(i)->spacerItem())
            delete grid->takeAt(i);
    }
    for (int i = 0; i < grid->count(); ++i) {
        auto* text = qobject_cast<QLabel*>(grid->itemAt(i)->widget());
        // The label is recognised by its content, so the box's text must already be set when this
        // runs.
        if (!text || text->text() != box.text())
            continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        grid->removeWidget(text);
        // The span grows by the columns gained on the left, so the right edge stays put: a label
        // at column 2 spanning 1 becomes column 0 spanning 3.
        grid->addWidget(text, row, 0, rows, column + columns);
        return;
    }
}

// The boxes and dialogs the user sees.
class QtDialogs : public TDialogSeam {
public:
    void MessageBox(const TMessageBoxRequest& request) override
    {
        const std::unique_ptr<QMessageBox> box = MakeMessageBox(request, QApplication::activeWindow());
        box->setWindowModality(Qt::ApplicationModal);
        box->exec();
    }

    std::optional<TFileDialogAnswer> FileDialog(const TFileDialogRequest& request) override
    {
        // Titles and filters are code page text, but paths are file system bytes, hence decodeName
        // here and encodeName for the answer.
        QFileDialog dialog(QApplication::activeWindow(), CodesToQString(request.Title),
                           QFile::decodeName(QByteArray::fromStdString(request.InitialDir)));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setWindowModality(Qt::ApplicationModal);
        const QStringList filters = NameFilters(request.Filter);
        dialog.setNameFilters(filters);
        // FilterIndex counts from 1, so 2 selects filters[1]. An index outside the list leaves the
        // dialog's own initial choice.
        if (request.FilterIndex >= 1 && request.FilterIndex <= filters.size())
            dialog.selectNameFilter(filters[request.FilterIndex - 1]);
        if (request.Save) {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.OverwritePrompt);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::AnyFile);  // a name of a file that does not exist is accepted too
        }
        dialog.setDefaultSuffix(QString::fromStdString(request.DefaultExt));
        if (!request.FileName.empty())
            dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(request.FileName)));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        TFileDialogAnswer answer;
        answer.FileName = QFile::encodeName(dialog.selectedFiles().front()).toStdString();
        // Matched by the full filter text; when it is not in the list, the requested index is
        // returned unchanged.
        const auto chosen = filters.indexOf(dialog.selectedNameFilter());
        answer.FilterIndex = chosen >= 0 ? static_cast<int>(chosen) + 1 : request.FilterIndex;
        return answer;
    }
};

// Not owned: whoever installs a seam keeps it alive until it is replaced or reset to nullptr.
TDialogSeam* installedSeam = nullptr;

} // namespace

QStringList NameFilters(const std::string& filter)
{
    QStringList parts = CodesToQString(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken in pairs, so a last name without a pattern is dropped and an empty filter
    // gives an empty list. "Text|*.txt;*.*" becomes "Text (*.txt *)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        filters.append(parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
    }
    return filters;
}

std::unique_ptr<QMessageBox> MakeMessageBox(const TMessageBoxRequest& request, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(ToQtIcon(request.Icon), CodesToQString(request.Caption),
                                             CodesToLines(request.Text), QMessageBox::Ok, parent);
    // Otherwise Qt guesses the format, and text that looks like markup would be rendered instead
    // of shown as written.
    box->setTextFormat(Qt::PlainText);
    // The style would give the button a picture.
    for (QAbstractButton* button : box->buttons())
        button->setIcon(QIcon());
    if (request.Icon == TMsgIcon::None)
        StartTextAtTheMargin(*box);
    return box;
}

TDialogSeam& DialogSeam()
{
    static QtDialogs real;
    return installedSeam ? *installedSeam : real;
}

void SetDialogSeam(TDialogSeam* seam)
{
    installedSeam = seam;
}

void ShowMessageBox(const std::string& text, const std::string& caption, TMsgIcon icon)
{
    // The request's fields start with the caption, the reverse of this function's parameters.
    DialogSeam().MessageBox({caption, text, icon});
}

bool TFileDialogBase::Execute()
{
    TFileDialogRequest request;
    request.Save = save_;
    request.Title = Title;
    request.Filter = Filter;
    request.FilterIndex = FilterIndex;
    request.DefaultExt = DefaultExt;
    request.InitialDir = InitialDir;
    request.FileName = FileName;
    request.OverwritePrompt = overwritePrompt_;
    const auto answer = DialogSeam().FileDialog(request);
    // On cancel the dialog object keeps all its earlier settings.
    if (!answer)
        return false;
    FileName = answer->FileName;
    // Only a dot within the name counts as an extension, not one in a folder: "/a.b/list" with
    // DefaultExt "txt" searches from position 5 and becomes "/a.b/list.txt". Done here, it holds
    // for whichever seam answered.
    const std::size_t nameStart = FileName.size() - FileNamePart(FileName).size();
    if (!DefaultExt.empty() && FileName.find('.', nameStart) == std::string::npos)
        FileName += "." + DefaultExt;
    FilterIndex = answer->FilterIndex;
    return true;
}
