/*
 * Wraps a top-level Qt window as a form whose behaviour is set through event handlers. Controls
 * are handed over through Adopt, which makes the form their owner and routes their widgets' events
 * through the window's filter. Show, a close request and DoCreate run their handlers through
 * Dispatch, while Hide and the setters act on the window directly. The first form constructed
 * while no main form is registered becomes the main form, and closing it ends the application.
 * Controls have to be destroyed before the window that carries their widgets.
 */
#include "platform/form.h"

#include "platform/application.h"
#include "platform/charset_qt.h"
#include "platform/color_qt.h"
#include "platform/control.h"
#include "platform/font_qt.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

class TForm::Window : public QWidget {
public:
    explicit Window(TForm* form) : form_(form) {}
    bool showHint = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // The handler changes this local by reference and it is read as soon as Dispatch returns.
        // Without a handler the close goes through as caHide.
        TCloseAction action = caHide;
        if (form_->OnClose)
            Dispatch([&] { form_->OnClose(form_, action); });
        if (action == caNone) {
            event->ignore();
            return;
        }
        // Minimising also refuses the close, so the main form can be minimised this way without
        // quitting.
        if (action == caMinimize) {
            event->ignore();
            showMinimized();
            return;
        }
        event->accept();
        if (Application.MainForm() == form_)
            QCoreApplication::quit();
    }

    // Hints of the form's controls, while the form shows none.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true keeps the event from the control, so no new hint opens; hideText takes
        // down one that is already showing.
        if (event->type() == QEvent::ToolTip && !showHint) {
            QToolTip::hideText();
            return true;
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    TForm* form_;
};

TForm::TForm() : window_(new Window(this))
{
    if (!Application.mainForm_)
        Application.mainForm_ = this;
    window_->setFont(ToQFont(font_));
    SetBorderStyle(bsSingle);
}

TForm::~TForm()
{
    // The controls first: each deletes its own widget (see ~TControl), so none is left for the window to
    // delete. Moved out of the list first, so a dying control finds nothing to take itself out of.
    auto controls = std::move(controls_);
    // Runs while window_ still exists, because the controls' widgets live on it.
    controls.clear();
    delete window_;
    if (Application.mainForm_ == this)
        Application.mainForm_ = nullptr;
}

QWidget* TForm::Widget() const
{
    return window_;
}

void TForm::SetCaption(const std::string& text, const std::string& fileNameBytes)
{
    // The two parts are decoded differently: the text as 8-bit character codes, the file name by
    // Qt's rule for path bytes.
    window_->setWindowTitle(CodesToQString(text) + QFile::decodeName(QByteArray::fromStdString(fileNameBytes)));
}

int TForm::Left() const
{
    return window_->x();
}

int TForm::Top() const
{
    return window_->y();
}

void TForm::SetLeft(int left)
{
    window_->move(left, window_->y());
}

void TForm::SetTop(int top)
{
    window_->move(window_->x(), top);
}

void TForm::SetClientSize(int width, int height)
{
    window_->setFixedSize(width, height);
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (style == bsSingle)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
    // Read before setWindowFlags, which hides the window; a visible form has to be shown again
    // afterwards.
    const bool visible = window_->isVisible();
    window_->setWindowFlags(flags);
    // Pins the present size as both minimum and maximum: a form set to 300 x 200 stays so when its
    // style changes.
    window_->setFixedSize(window_->size());
    if (visible)
        window_->show();
}

void TForm::SetShowHint(bool show)
{
    window_->showHint = show;
}

void TForm::SetFont(const TFont& font)
{
    font_ = font;
    window_->setFont(ToQFont(font));
    for (const auto& control : controls_)
        control->ParentFontChanged(font);
}

void TForm::SetColorBtnFace()
{
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window_->setPalette(palette);
    window_->setAutoFillBackground(true);
}

// The first row sets the width; longer rows are cut and shorter ones leave black pixels. A
// character that is no hexadecimal digit, or an index past the palette, also stays black: 'B' is
// 11, so it needs at least 12 colours.
void TForm::SetIcon(const std::vector<std::string>& rows, const std::vector<TColor>& palette)
{
    const int height = static_cast<int>(rows.size());
    const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int y = 0; y < height; ++y) {
        const std::string& row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < width && x < static_cast<int>(row.size()); ++x) {
            bool isDigit = false;
            const auto index = QString(QChar(row[static_cast<std::size_t>(x)])).toUInt(&isDigit, 16);
            if (isDigit && index < palette.size())
                image.setPixel(x, y, ToQRgb(palette[index]));
        }
    }
    window_->setWindowIcon(QIcon(QPixmap::fromImage(image)));
}

void TForm::SetTabOrder(const std::vector<TControl*>& controls)
{
    // Links neighbours in pairs: for a, b, c it sets a before b, then b before c.
    for (std::size_t i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1]->Widget(), controls[i]->Widget());
    firstInTabOrder_ = controls.empty() ? nullptr : controls.front();
}

void TForm::Show()
{
    if (window_->isVisible()) {
        window_->raise();
        window_->activateWindow();
        return;
    }
    // Runs before the window appears, so what the handler changes is in place at first sight, and
    // a focus it sets is respected below.
    if (OnShow)
        Dispatch([this] { OnShow(this); });
    if (firstInTabOrder_ && !window_->focusWidget())
        firstInTabOrder_->Widget()->setFocus(Qt::TabFocusReason);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void TForm::Hide()
{
    // Unlike Close, this asks no OnClose and never quits the application.
    window_->hide();
}

bool TForm::Visible() const
{
    return window_->isVisible();
}

void TForm::Close()
{
    window_->close();
}

void TForm::DoCreate()
{
    if (OnCreate)
        Dispatch([this] { OnCreate(this); });
}

void TForm::Adopt(TControl* control)
{
    // The list deletes what it holds, so a control must be adopted only once, with its widget
    // already created.
    controls_.emplace_back(control);
    control->Widget()->installEventFilter(window_);
}

void TForm::Forget(TControl* control)
{
    // Only a control whose constructor failed after it was adopted is still listed here when it dies;
    // the failed new-expression frees it, so the list lets go without deleting it.
    const auto listed = std::find_if(controls_.begin(), controls_.end(),
                                     [control](const auto& owned) { return owned.get() == control; });
    if (listed == controls_.end())
        return;
    // Released before the erase, since erasing an owning pointer would delete the control a second
    // time.
    static_cast<void>(listed->release());
    controls_.erase(listed);
}
