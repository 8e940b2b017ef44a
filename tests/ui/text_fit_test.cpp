// Every text the windows can show fits whole in the room its control gives it, in the face that draws it.
#include "main_window_fixture.h"

#include "model/char_pixels.h"
#include "platform/charset_qt.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionToolButton>
#include <QToolButton>

#include <algorithm>

namespace {

// How much room a text takes in a font: across, its advance or its ink where that reaches further; up-down,
// its line (ascent and descent) for a text set at the top of its room, its ink for one centred in it.
QSize Extent(const QFont& font, const QString& text, bool centred = false)
{
    const QFontMetrics metrics(font);
    QImage canvas(metrics.horizontalAdvance(text) + 4 * metrics.height(), 3 * metrics.height(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(0, 2 * metrics.ascent()), text);
    painter.end();
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (qGray(canvas.pixel(x, y)) < 160)
                ink |= QRect(x, y, 1, 1);
    return {std::max(metrics.horizontalAdvance(text), ink.right() + 1), centred ? ink.height() : metrics.height()};
}

struct Fit {
    std::string what;
    QString text;
    QSize extent;
    QSize room;
};

void ExpectFits(const std::vector<Fit>& fits)
{
    for (const Fit& fit : fits) {
        SCOPED_TRACE(fit.what + ": \"" + fit.text.toStdString() + "\"");
        EXPECT_LE(fit.extent.width(), fit.room.width());
        EXPECT_LE(fit.extent.height(), fit.room.height());
    }
}

// The room of a push button's caption.
QSize ButtonRoom(const TButton* button)
{
    auto* widget = static_cast<QPushButton*>(button->Widget());
    QStyleOptionButton option;
    option.initFrom(widget);
    option.text = widget->text();
    return widget->style()->subElementRect(QStyle::SE_PushButtonContents, &option, widget).size();
}

Fit ButtonFit(const std::string& what, const TButton* button)
{
    auto* widget = static_cast<QPushButton*>(button->Widget());
    return {what, widget->text(), Extent(widget->font(), widget->text(), true), ButtonRoom(button)};
}

Fit LabelFit(const std::string& what, const TLabel* label)
{
    auto* widget = static_cast<QLabel*>(label->Widget());
    const bool centred = widget->alignment() & Qt::AlignVCenter;
    return {what, widget->text(), Extent(widget->font(), widget->text(), centred), widget->contentsRect().size()};
}

class TextFitTest : public MainWindowTest {};

TEST_F(TextFitTest, DisplayCellTextOfEveryCodeFitsItsCell)
{
    Start();
    // A cell is 40 x 30 pixels; the grid draws its text from 2 pixels inside its top left corner.
    const QSize room(40 - 2, 30 - 2);
    const QFont font = form1->LcdStr->Widget()->font();
    std::vector<Fit> fits;
    for (int code = 0; code < 256; ++code) {
        const QString text = CodesToQString(DisplayCellText(static_cast<std::uint8_t>(code)));
        fits.push_back({"code " + std::to_string(code), text, Extent(font, text), room});
    }
    ExpectFits(fits);
}

TEST_F(TextFitTest, EveryCommandFitsTheClosedBox)
{
    Start();
    auto* combo = static_cast<QComboBox*>(form1->CommandBox->Widget());
    ASSERT_EQ(combo->count(), 4);
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    // The box draws its current item one pixel inside the field beside the arrow.
    const QSize field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).size();
    const QSize room(field.width() - 2, field.height());
    std::vector<Fit> fits;
    for (int index = 0; index < combo->count(); ++index)
        fits.push_back({"command", combo->itemText(index), Extent(combo->font(), combo->itemText(index), true), room});
    ExpectFits(fits);
}

TEST_F(TextFitTest, UserDefinableListLineFitsForAnyRowValues)
{
    Start();
    auto* list = static_cast<QListWidget*>(form1->MemList->Widget());
    std::vector<Fit> fits;
    for (int code = 0; code < UserCharCount; ++code) {
        QStyleOptionViewItem option;
        option.initFrom(list->viewport());
        option.rect = list->visualItemRect(list->item(code));
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        // The line starts a margin right of where the tick's column ends, and keeps as much off the list's edge.
        const int textLeft = list->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, list).left();
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const QSize room(option.rect.width() - textLeft - 2 * margin, option.rect.height());
        // The same value in all eight rows: every digit pair 00-1F in every place.
        for (std::uint32_t value = 0; value < 32; ++value) {
            TCharPixels glyph{};
            for (int row = 0; row < GlyphRows; ++row)
                SetRowValue(glyph, row, value);
            const QString line = QString::fromStdString(MemListLine(code, glyph));
            fits.push_back({"list line " + std::to_string(code), line, Extent(list->font(), line), room});
        }
    }
    ExpectFits(fits);
}

TEST_F(TextFitTest, IndicatorsOfEveryCodeFitTheirLabels)
{
    Start();
    std::vector<Fit> fits;
    for (int code = 0; code < 256; ++code) {
        form1->EditCharScrollBar->SetPosition(code);
        const struct {
            const char* name;
            const TLabel* label;
        } indicators[] = {{"LabelNumDec ", form1->LabelNumDec},
                          {"LabelNumHex ", form1->LabelNumHex},
                          {"LabelNumBin ", form1->LabelNumBin},
                          {"Label2 ", form1->Label2}};
        for (const auto& indicator : indicators) {
            std::string what = indicator.name;
            what += std::to_string(code);
            fits.push_back(LabelFit(what, indicator.label));
        }
    }
    ExpectFits(fits);
}

TEST_F(TextFitTest, EveryCaptionAndLabelFitsItsControl)
{
    Start();
    std::vector<Fit> fits = {
        ButtonFit("Go", form1->Go),
        ButtonFit("ClipboardMask", form1->ClipboardMask),
        ButtonFit("ClipboardCopy", form1->ClipboardCopy),
        ButtonFit("Info", form1->Info),
        ButtonFit("RotLeft", form1->RotLeft),
        ButtonFit("RotRight", form1->RotRight),
        ButtonFit("RotUp", form1->RotUp),
        ButtonFit("RotDown", form1->RotDown),
        ButtonFit("MirrorLR", form1->MirrorLR),
        ButtonFit("MirrorUD", form1->MirrorUD),
        ButtonFit("Full", form1->Full),
        ButtonFit("Empty", form1->Empty),
        ButtonFit("ClipboardOK", form2->ClipboardOK),
        ButtonFit("ClipboardCancel", form2->ClipboardCancel),
        ButtonFit("ClipboardHelp", form2->ClipboardHelp),
        LabelFit("Form2 Label1", form2->Label1),
        LabelFit("Form2 Label2", form2->Label2),
    };
    for (TLabel* label : {form1->Label1, form1->Label4, form1->Label5, form1->Label6, form1->Label7, form1->Label8,
                          form1->Label9, form1->Label10})
        fits.push_back(LabelFit("code label", label));
    // A speed button's caption stands under its picture, inside the button's frame.
    for (TSpeedButton* button : {form1->OpenFileButton, form1->SaveFileButton}) {
        auto* widget = static_cast<QToolButton*>(button->Widget());
        const int frame = widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, widget);
        const QSize room(widget->width() - 2 * frame, widget->height() - 2 * frame - widget->iconSize().height());
        fits.push_back({"speed button", widget->text(), Extent(widget->font(), widget->text()), room});
    }
    ExpectFits(fits);
}

} // namespace
