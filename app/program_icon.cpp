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

    painter.setPen(QPen(QColor(0xC8, 0x20, 0x20), 2 * unit));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(square.center(), 12.5 * unit, 12.5 * unit);

    painter.setPen(Qt::black);
    painter.setFont(minchoFont(qRound(19 * unit), true));
    painter.drawText(square, Qt::AlignCenter, QStringLiteral("筆"));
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
