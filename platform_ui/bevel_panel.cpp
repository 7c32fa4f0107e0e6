#include "platform_ui/bevel_panel.h"

#include <QPainter>

namespace fudemaru {

namespace {

// One bevel along the inside of the rectangle: a raised bevel is lit at its top and left
// edges and shaded at its bottom and right edges, a lowered one the other way round.
void drawBevel(QPainter &painter, const QRect &rect, BevelPanel::Bevel bevel, const QPalette &colors)
{
    if (bevel == BevelPanel::Bevel::None)
        return;
    const bool raised = bevel == BevelPanel::Bevel::Raised;
    const QColor topLeft = colors.color(raised ? QPalette::Light : QPalette::Dark);
    const QColor bottomRight = colors.color(raised ? QPalette::Dark : QPalette::Light);
    painter.setPen(topLeft);
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

} // namespace

BevelPanel::BevelPanel(Bevel inner, Bevel outer, QWidget *parent)
    : QWidget(parent)
    , inner_(inner)
    , outer_(outer)
{
    setAutoFillBackground(true);
}

void BevelPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect edge = rect();
    drawBevel(painter, edge, outer_, palette());
    if (outer_ != Bevel::None)
        edge.adjust(1, 1, -1, -1);
    drawBevel(painter, edge, inner_, palette());
}

} // namespace fudemaru
