#include "platform/button.h"

#include "platform/application.h"
#include "platform/charset_qt.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr int SpeedGlyphSize = 16;

QPushButton* MakePushButton()
{
    auto* button = new QPushButton;
    // No button of a form is its default: Enter and Esc press none.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QToolButton* MakeSpeedButton()
{
    auto* button = new QToolButton;
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(true);
    button->setIconSize(QSize(SpeedGlyphSize, SpeedGlyphSize));
    return button;
}

} // namespace

TButton::TButton(TForm* owner) : TControl(owner, MakePushButton())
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

void TButton::Click()
{
    if (OnClick)
        Dispatch([this] { OnClick(this); });
}

void TButton::FontChanged()
{
    static_cast<QPushButton*>(Widget())->setText(CodesToQString(caption_, Font().Charset));
}

TSpeedButton::TSpeedButton(TForm* owner) : TControl(owner, MakeSpeedButton())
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
        button->setIcon(QIcon());
        break;
    case TSpeedGlyph::OpenFolder:
        button->setIcon(button->style()->standardIcon(QStyle::SP_DialogOpenButton));
        break;
    case TSpeedGlyph::Diskette:
        button->setIcon(button->style()->standardIcon(QStyle::SP_DialogSaveButton));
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
