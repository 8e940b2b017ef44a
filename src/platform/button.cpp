#include "platform/button.h"

#include "platform/application.h"
#include "platform/charset_qt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <qdrawutil.h>

#include <algorithm>
#include <array>

namespace {

constexpr int SpeedGlyphSize = 16;

// The speed buttons' pictures, a character a pixel: k black, y yellow, o olive, g green, b navy,
// s silver, w white; "." is transparent.
using Picture = std::array<const char*, SpeedGlyphSize>;

constexpr Picture OpenFolderPicture = {
    "................", "..........ggg...", ".........g...g.g", "..............gg",
    ".kkk.........ggg", "kyyyk...........", "kyyyykkkkkkk....", "kyyyyyyyyyyk....",
    "kyyykkkkkkkkkkk.", "kyykoooooooooook", "kyykooooooooook.", "kykooooooooook..",
    "kykoooooooook...", "kkooooooooook...", "kkkkkkkkkkkk....", "................",
};

constexpr Picture DiskettePicture = {
    "................", ".kkkkkkkkkkkkkk.", ".kbksssssssskbk.", ".kbksssskkssskbk",
    ".kbksssskkssskbk", ".kbksssssssskbk.", ".kbbkkkkkkkkbbk.", ".kbbbbbbbbbbbbk.",
    ".kbkkkkkkkkkkbk.", ".kbkwwwwwwwwkbk.", ".kbkwkkkkkkwkbk.", ".kbkwwwwwwwwkbk.",
    ".kbkwkkkkkkwkbk.", ".kkkwwwwwwwwkbk.", "..kkkkkkkkkkkkk.", "................",
};

// Draws a picture map into an image, one character per pixel. A row that ends early stops at its
// terminating zero, and the rest of it stays transparent.
QIcon PictureIcon(const Picture& picture)
{
    QImage image(SpeedGlyphSize, SpeedGlyphSize, QImage::Format_ARGB32);
    // A new QImage has undefined contents, and "." writes no pixel, so the background must be
    // filled first.
    image.fill(Qt::transparent);
    for (int y = 0; y < SpeedGlyphSize; ++y)
        for (int x = 0; x < SpeedGlyphSize && picture[static_cast<std::size_t>(y)][x]; ++x) {
            QRgb color = 0;
            switch (picture[static_cast<std::size_t>(y)][x]) {
            case 'k': color = 0xFF000000; break;
            case 'y': color = 0xFFFFFF00; break;
            case 'o': color = 0xFF808000; break;
            case 'g': color = 0xFF008000; break;
            case 'b': color = 0xFF000080; break;
            case 's': color = 0xFFC0C0C0; break;
            case 'w': color = 0xFFFFFFFF; break;
            // Continues the loop over x, skipping setPixel, so the filled background remains.
            default: continue;
            }
            image.setPixel(x, y, color);
        }
    return QIcon(QPixmap::fromImage(image));
}

// A push button; a caption of symbol pictures is centred by its ink, since the pictures stand at
// different heights in the line of the face that draws them.
class PushButtonWidget : public QPushButton {
public:
    PushButtonWidget()
    {
        // No button of a form is its default: Enter and Esc press none.
        setAutoDefault(false);
        setDefault(false);
    }

    bool centreInk = false;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!centreInk) {
            QPushButton::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect ink = inkRect(caption);
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(QPoint((width() - ink.width()) / 2 - ink.left(), (height() - ink.height()) / 2 - ink.top()),
                         caption);
    }

private:
    QString inkText_;
    QFont inkFont_;
    QRect ink_;

    // The pixels the caption's ink covers at least half, relative to its origin on the baseline, as
    // drawn: the font's own bounding boxes miss the edges that antialiasing and hinting move.
    QRect inkRect(const QString& caption)
    {
        if (caption == inkText_ && font() == inkFont_ && !ink_.isNull())
            return ink_;
        const int room = 4 * std::max(1, QFontMetrics(font()).height());
        const QPoint origin(room / 4, room / 2);
        QImage image(room, room, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setFont(font());
            painter.setPen(Qt::black);
            painter.drawText(origin, caption);
        }
        QRect ink;
        for (int y = 0; y < room; ++y)
            for (int x = 0; x < room; ++x)
                if (qAlpha(image.pixel(x, y)) >= 128)
                    ink |= QRect(x, y, 1, 1);
        inkText_ = caption;
        inkFont_ = font();
        ink_ = ink.isNull() ? QRect(0, 0, 1, 1) : ink.translated(-origin);
        return ink_;
    }
};

// A speed button in a two-pixel bevel: raised at rest (light top-left, dark bottom-right), sunken
// while pressed; the picture and caption inside as the style lays them out.
class SpeedButtonWidget : public QToolButton {
public:
    SpeedButtonWidget()
    {
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        setFocusPolicy(Qt::NoFocus);
        setIconSize(QSize(SpeedGlyphSize, SpeedGlyphSize));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const bool pressed = isDown();
        qDrawWinButton(&painter, rect(), palette(), pressed, &palette().brush(QPalette::Button));
        QStyleOptionToolButton option;
        initStyleOption(&option);
        constexpr int Bevel = 2;
        option.rect = rect().adjusted(Bevel, Bevel, -Bevel, -Bevel);
        if (pressed)
            option.rect.translate(1, 1);  // the face's contents go down with it
        option.state &= ~(QStyle::State_Sunken | QStyle::State_MouseOver);
        style()->drawControl(QStyle::CE_ToolButtonLabel, &option, &painter, this);
    }
};

} // namespace

TButton::TButton(TForm* owner) : TControl(owner, new PushButtonWidget)
{
    QObject::connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked, [this] {
        if (OnClick)
            Dispatch([this] { OnClick(this); });
    });
}

void TButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    FontChanged();
}

// Calls the handler directly, without the widget's clicked signal, so the widget's enabled state
// plays no part. With no handler set it does nothing.
void TButton::Click()
{
    if (OnClick)
        Dispatch([this] { OnClick(this); });
}

void TButton::FontChanged()
{
    auto* button = static_cast<PushButtonWidget*>(Widget());
    button->centreInk = Font().Charset == TFontCharset::Symbol;
    button->setText(CodesToQString(caption_, Font().Charset));
}

TSpeedButton::TSpeedButton(TForm* owner) : TControl(owner, new SpeedButtonWidget)
{
    MakeGraphic();
    QObject::connect(static_cast<QToolButton*>(Widget()), &QToolButton::clicked, [this] {
        if (OnClick)
            Dispatch([this] { OnClick(this); });
    });
}

void TSpeedButton::SetCaption(const std::string& caption)
{
    caption_ = caption;
    FontChanged();
}

void TSpeedButton::SetGlyph(TSpeedGlyph glyph)
{
    auto* button = static_cast<QToolButton*>(Widget());
    switch (glyph) {
    case TSpeedGlyph::None:
        // An empty icon removes an earlier picture and leaves the caption.
        button->setIcon(QIcon());
        break;
    case TSpeedGlyph::OpenFolder:
        button->setIcon(PictureIcon(OpenFolderPicture));
        break;
    case TSpeedGlyph::Diskette:
        button->setIcon(PictureIcon(DiskettePicture));
        break;
    }
}

void TSpeedButton::Click()
{
    if (OnClick)
        Dispatch([this] { OnClick(this); });
}

void TSpeedButton::FontChanged()
{
    static_cast<QToolButton*>(Widget())->setText(CodesToQString(caption_, Font().Charset));
}
