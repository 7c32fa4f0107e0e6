#include "app/program_icon.h"

#include "app/fonts.h"

#include <QPainter>
#include <QPixmap>

namespace fudemaru {

namespace {

QPixmap drawIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const qreal unit = size / 32.0;
    const QRectF square(0.5 * unit, 0.5 * unit, 31 * unit, 31 * unit);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), unit));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(square, 5 * unit, 5 * unit);

    painter.setPen(Qt::black);
    painter.setFont(gothicFont(qRound(22 * unit)));
    painter.drawText(square.adjusted(0, 0, -3 * unit, -3 * unit), Qt::AlignCenter, QStringLiteral("筆"));

    // The maru: a red seal in the lower right corner.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xD0, 0x20, 0x20));
    painter.drawEllipse(QPointF(26.5 * unit, 26.5 * unit), 3.5 * unit, 3.5 * unit);
    return pixmap;
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(drawIcon(size));
    return icon;
}

} // namespace fudemaru
