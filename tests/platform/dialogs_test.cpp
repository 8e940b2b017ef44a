/*
 * Checks file dialogs and message boxes on two levels. With the inherited recorder in place, no
 * window opens: tests read the requests it collected and give it answers to return. The
 * real-dialog tests take that seam away and work the Qt boxes from a timer callback, because the
 * call under test does not return until its box closes. The last test shows a message box without
 * a modal loop, so that its layout and pixels can be measured.
 */
#include "platform/dialogs.h"

#include "platform/dialogs_qt.h"

#include "form_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

// Labels and patterns alternate, split by |. Filter indexes count from 1, so 1 is the LCD entry
// and 2 is all files.
const char* const LcdFilter = "LCD font files|*.lcd|All files|*.*";

TEST(Dialogs, FilterBecomesQtNameFilters)
{
    // Each label and pattern pair becomes one Qt filter, with semicolons turned into spaces and
    // *.* into *. A label without a pattern keeps empty brackets, and an empty string gives an
    // empty list.
    const struct {
        const char* filter;
        QStringList filters;
    } cases[] = {
        {LcdFilter, {"LCD font files (*.lcd)", "All files (*)"}},
        {"Text|*.txt;*.ini", {"Text (*.txt *.ini)"}},
        {"", {}},
        {"Dangling|", {"Dangling ()"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        EXPECT_EQ(NameFilters(c.filter), c.filters);
    }
}

class FileDialogTest : public FormTest {
protected:
    // A template, so that the open and save dialogs get identical settings and the requests differ
    // only by what each type adds.
    template <class Dialog>
    void SetUpDialog(Dialog& dialog)
    {
        dialog.DefaultExt = "lcd";
        dialog.Filter = LcdFilter;
        dialog.Title = "Open LCD Font File";
        dialog.InitialDir = "/tmp/fonts/";
        dialog.FileName = "set.lcd";
    }
};

TEST_F(FileDialogTest, ExecuteAsksWithTheDialogsSettings)
{
    TOpenDialog open;
    SetUpDialog(open);
    TSaveDialog save;
    SetUpDialog(save);
    save.Title = "Save LCD Font File";
    // No answer has been prepared, and the recorder then acts as if the user had cancelled.
    EXPECT_FALSE(open.Execute());
    EXPECT_FALSE(save.Execute());
    ASSERT_EQ(dialogs.FileDialogs.size(), 2u);
    const TFileDialogRequest& asked = dialogs.FileDialogs[0];
    EXPECT_FALSE(asked.Save);
    EXPECT_EQ(asked.Title, "Open LCD Font File");
    EXPECT_EQ(asked.Filter, LcdFilter);
    // SetUpDialog leaves the index alone, so this is the default: the first filter.
    EXPECT_EQ(asked.FilterIndex, 1);
    EXPECT_EQ(asked.DefaultExt, "lcd");
    EXPECT_EQ(asked.InitialDir, "/tmp/fonts/");
    EXPECT_EQ(asked.FileName, "set.lcd");
    EXPECT_FALSE(asked.OverwritePrompt);
    EXPECT_TRUE(dialogs.FileDialogs[1].Save);
    EXPECT_TRUE(dialogs.FileDialogs[1].OverwritePrompt);
    EXPECT_EQ(dialogs.FileDialogs[1].Title, "Save LCD Font File");
    EXPECT_EQ(open.FileName, "set.lcd") << "a cancelled dialog changes nothing";
}

TEST_F(FileDialogTest, ConfirmedNameGetsTheDefaultExtensionWhenItHasNone)
{
    // The extension is looked for in the last part of the path only: the dot in v1.0 does not
    // count, so a becomes a.lcd. A name ending in a dot is left as it is, and bytes outside ASCII
    // pass through unchanged.
    const struct {
        const char* answer;
        const char* fileName;
    } cases[] = {
        {"/tmp/a", "/tmp/a.lcd"},
        {"/tmp/a.lcd", "/tmp/a.lcd"},
        {"/tmp/a.txt", "/tmp/a.txt"},
        {"/tmp/v1.0/a", "/tmp/v1.0/a.lcd"},
        {"/tmp/caf\xC3\xA9", "/tmp/caf\xC3\xA9.lcd"},
        {"/tmp/a.", "/tmp/a."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // A new dialog for each case, so no name is carried over from the one before.
        TSaveDialog save;
        SetUpDialog(save);
        dialogs.AnswerFile(c.answer);
        EXPECT_TRUE(save.Execute());
        EXPECT_EQ(save.FileName, c.fileName);
    }
}

TEST_F(FileDialogTest, TheFilterLastConfirmedIsSelectedAtTheNextRun)
{
    TOpenDialog open;
    SetUpDialog(open);
    // The 2 is the filter chosen along with the name. The run after it is cancelled outright and
    // the third has no answer prepared; both must ask with index 2 and leave it there.
    dialogs.AnswerFile("/tmp/a.lcd", 2);
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.FilterIndex, 2);
    dialogs.AnswerCancel();
    EXPECT_FALSE(open.Execute());
    EXPECT_EQ(open.FilterIndex, 2);
    EXPECT_FALSE(open.Execute());
    ASSERT_EQ(dialogs.FileDialogs.size(), 3u);
    EXPECT_EQ(dialogs.FileDialogs[1].FilterIndex, 2);
    EXPECT_EQ(dialogs.FileDialogs[2].FilterIndex, 2);
}

TEST_F(FileDialogTest, ShowMessageBoxGoesThroughTheSeam)
{
    ShowMessageBox("Dotrune v1.00", "Information", TMsgIcon::None);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    EXPECT_EQ(dialogs.Messages[0].Caption, "Information");
    EXPECT_EQ(dialogs.Messages[0].Text, "Dotrune v1.00");
    EXPECT_EQ(dialogs.Messages[0].Icon, TMsgIcon::None);
}

// The real boxes, driven from inside their own event loop.
class RealDialogTest : public FormTest {
protected:
    // Without a seam the calls reach the real Qt boxes.
    RealDialogTest() { SetDialogSeam(nullptr); }

    // Runs `act` on the modal widget once it is up.
    void WhenModal(std::function<void(QWidget*)> act)
    {
        // The timer fires only once an event loop runs, so WhenModal must be called before the box
        // is opened. The callback holds its own copy of act, since WhenModal has returned by then;
        // whatever act refers to must live until the box has closed.
        QTimer::singleShot(0, [act] {
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000));
            act(QApplication::activeModalWidget());
        });
    }
};

TEST_F(RealDialogTest, MessageBoxIsModalWithItsCaptionTextIconAndOneOkButton)
{
    const struct {
        TMsgIcon icon;
        QMessageBox::Icon shown;
    } cases[] = {{TMsgIcon::Stop, QMessageBox::Critical},
                 {TMsgIcon::None, QMessageBox::NoIcon},
                 {TMsgIcon::Information, QMessageBox::Information}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.icon));
        // Set inside the callback and checked after the box has closed: a failed ASSERT there
        // leaves only the callback, and a callback that did not get this far would otherwise go
        // unnoticed.
        bool seen = false;
        WhenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Edit Mask variables"));
            // Each \r in the text given arrives as \n. The tags must show as typed, which needs
            // plain text, because Qt's automatic format would take <b> for markup.
            EXPECT_EQ(box->text(), QStringLiteral("Switches:\n#i : number\n<b>##</b>"));
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->icon(), c.shown);
            EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
            ASSERT_EQ(box->buttons().size(), 1);
            EXPECT_EQ(box->standardButton(box->buttons().front()), QMessageBox::Ok);
            // Closes the box; ShowMessageBox does not return before that.
            box->buttons().front()->click();
        });
        ShowMessageBox("Switches:\r#i : number\r<b>##</b>", "Edit Mask variables", c.icon);
        EXPECT_TRUE(seen);
    }
}

TEST_F(RealDialogTest, OpenDialogOffersTheFiltersAndAcceptsANameThatDoesNotExist)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string dir = QFile::encodeName(folder.path()).toStdString() + "/";
    TOpenDialog open;
    open.DefaultExt = "lcd";
    open.Filter = LcdFilter;
    open.Title = "Open LCD Font File";
    open.InitialDir = dir;
    open.FileName = "old.lcd";
    // The second filter to start with, so that the change to the first one in the callback shows
    // up as index 1 afterwards.
    open.FilterIndex = 2;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Open LCD Font File"));
        EXPECT_EQ(dialog->nameFilters(), (QStringList{"LCD font files (*.lcd)", "All files (*)"}));
        EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("All files (*)"));
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        // AnyFile lets a name through that has no file yet; with ExistingFile the dialog would
        // refuse "new" and stay open.
        EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
        // The object name belongs to the line edit in Qt's own dialog, so this finds nothing in a
        // native one.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QStringLiteral("old.lcd"));
        dialog->selectNameFilter(QStringLiteral("LCD font files (*.lcd)"));
        name->setText(QStringLiteral("new"));
        // accept is protected in QFileDialog but public in QDialog; the call is virtual, so the
        // file dialog's version still runs.
        static_cast<QDialog*>(dialog)->accept();  // as the Open button does
    });
    ASSERT_TRUE(open.Execute());
    // The name comes back as file system bytes and is decoded before comparing. Only the last part
    // is compared: "new" with the default extension added.
    EXPECT_EQ(QFileInfo(QFile::decodeName(QByteArray::fromStdString(open.FileName))).fileName(),
              QStringLiteral("new.lcd"));
    EXPECT_EQ(open.FilterIndex, 1);
}

TEST_F(RealDialogTest, SaveDialogAsksBeforeAnExistingFile)
{
    TSaveDialog save;
    save.Filter = LcdFilter;
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        // With this option off, Qt itself asks before an existing file is replaced.
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        // Ends the modal loop as a cancel, which Execute reports as false.
        dialog->reject();
    });
    EXPECT_FALSE(save.Execute());
}

} // namespace

namespace {

// A desktop theme whose dialog buttons carry pictures, as many do on a real X server.
class PicturedButtonsStyle : public QProxyStyle {
public:
    // The proxy takes ownership of the Fusion style it wraps.
    PicturedButtonsStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        // Only this hint is answered here; the others go on to the wrapped style.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// The real box as the seam shows it, put on the screen without a modal loop: a box without an icon
// starts its text at its margin, one with the stop icon after the icon; no button shows a picture.
using MessageBoxTest = FormTest;

TEST_F(MessageBoxTest, TextStartsAtTheMarginWithoutAnIconAndButtonsShowCaptionsOnly)
{
    // The style must be in place before the boxes are made. QApplication takes ownership of it.
    QApplication::setStyle(new PicturedButtonsStyle);
    {
        // A plain button box gets a picture under this style, so a missing picture further down is
        // the doing of MakeMessageBox and not of the theme.
        QDialogButtonBox themed(QDialogButtonBox::Ok);
        ASSERT_FALSE(themed.buttons().front()->icon().isNull()) << "the theme gives buttons pictures";
    }
    ShowForm();
    const struct {
        TMsgIcon icon;
        bool iconShown;
    } cases[] = {{TMsgIcon::None, false}, {TMsgIcon::Stop, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.icon));
        const std::unique_ptr<QMessageBox> box = MakeMessageBox({"Information", "Dotrune v1.00", c.icon}, form->Widget());
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        const int margin = box->layout()->contentsMargins().left();
        QLabel* text = nullptr;
        QLabel* icon = nullptr;
        // The text label is known by its content; another visible label is taken for the icon. A
        // hidden one is passed over, so icon stays null when none is shown.
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text() == QStringLiteral("Dotrune v1.00"))
                text = label;
            else if (label->isVisible())
                icon = label;
        }
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(icon != nullptr, c.iconShown);
        if (c.iconShown) {
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->x(), margin);
            EXPECT_GT(text->x(), icon->x() + icon->width());
        } else {
            EXPECT_EQ(text->x(), margin);
            // The first ink of the text, within the text's rows, stands at the margin too.
            const QImage shown = box->grab().toImage();
            // Starts at the image's width and shrinks to the leftmost dark pixel found so far, so
            // later rows are searched only left of it. A blank text would leave it at the full
            // width and fail the upper limit; the two pixels of slack allow for the space a letter
            // has on its left.
            int firstInk = shown.width();
            for (int y = text->y(); y < text->y() + text->height(); ++y)
                for (int x = 0; x < firstInk; ++x)
                    if (qGray(shown.pixel(x, y)) < 128)
                        firstInk = x;
            EXPECT_GE(firstInk, margin);
            EXPECT_LE(firstInk, margin + 2);
        }
        ASSERT_EQ(box->buttons().size(), 1);
        EXPECT_TRUE(box->buttons().front()->icon().isNull());
        EXPECT_EQ(box->buttons().front()->text(), QStringLiteral("OK"));
        box->close();
    }
}

} // namespace
