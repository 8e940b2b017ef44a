#include "platform/shape.h"

#include "platform/color_qt.h"

#include <QPainter>
#include <QWidget>

namespace {

class ShapeWidget : public QWidget {
public:
    QColor brush = Qt::white;
    QColor pen = Qt::black;

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), pen);
        // The fill covers all but one pixel on each side: a 10 x 6 shape gets an 8 x 4 fill inside
        // its outline.
        painter.fillRect(rect().adjusted(1, 1, -1, -1), brush);
    }
};

} // namespace

TShape::TShape(TForm* owner) : TControl(owner, new ShapeWidget)
{
    MakeGraphic();
}

void TShape::SetBrushColor(TColor color)
{
    static_cast<ShapeWidget*>(Widget())->brush = ToQColor(color);
    Widget()->update();
}

void TShape::SetPenColor(TColor color)
{
    static_cast<ShapeWidget*>(Widget())->pen = ToQColor(color);
    Widget()->update();
}
