#include "platform/label.h"

#include "platform/charset_qt.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace {

QLabel* MakeLabel()
{
    auto* label = new QLabel;
    // Otherwise QLabel would guess the format, and a caption with tags in it could be rendered as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    label->setAutoFillBackground(false);
    label->setContentsMargins(0, 0, 0, 0);
    return label;
}

} // namespace

TLabel::TLabel(TForm* owner) : TControl(owner, MakeLabel())
{
    MakeGraphic();
    apply();
}

void TLabel::SetCaption(const std::string& caption)
{
    // Without a zero character find gives npos and the whole caption is kept.
    caption_ = caption.substr(0, caption.find('\0'));
    apply();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    apply();
}

void TLabel::SetLayoutCenter(bool centred)
{
    layoutCenter_ = centred;
    apply();
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    apply();
}

void TLabel::FontChanged()
{
    apply();
}

void TLabel::apply()
{
    auto* label = static_cast<QLabel*>(Widget());
    const Qt::Alignment across = alignment_ == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    // The OEM stand-in's accented capitals and box characters reach above its ascent: its character cell,
    // as tall as the label, shows whole only when centred up-down.
    const bool middle = layoutCenter_ || Font().Charset == TFontCharset::Oem;
    label->setAlignment(across | (middle ? Qt::AlignVCenter : Qt::AlignTop));
    label->setText(CodesToQString(caption_, Font().Charset));
    if (autoSize_) {
        const QFontMetrics metrics(label->font());
        label->resize(std::max(label->width(), metrics.horizontalAdvance(label->text())),
                      std::max(label->height(), metrics.height()));
    }
}
