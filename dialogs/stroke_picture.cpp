#include "dialogs/stroke_picture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace fudemaru {

namespace {

constexpr int margin = 6; // room for the numbers at the edges

} // namespace

StrokePicture::StrokePicture(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void StrokePicture::setStrokes(std::vector<StrokePath> strokes, std::vector<std::size_t> misfits)
{
    strokes_ = std::move(strokes);
    misfits_ = std::move(misfits);
    update();
}

void StrokePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::gray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    QRectF bounds;
    for (const StrokePath &path : strokes_)
        for (const PadPoint &p : path)
            bounds = bounds.isNull() ? QRectF(p.x, p.y, 1, 1) : bounds.united(QRectF(p.x, p.y, 1, 1));
    if (bounds.isNull())
        return;
    const QRectF room = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    const double scale = std::min(room.width() / bounds.width(), room.height() / bounds.height());
    const QPointF offset = room.center() - bounds.center() * scale;
    const auto place = [&](const PadPoint &p) { return QPointF(p.x, p.y) * scale + offset; };

    painter.setRenderHint(QPainter::Antialiasing);
    QFont numberFont = font();
    numberFont.setPixelSize(9);
    painter.setFont(numberFont);
    for (std::size_t i = 0; i < strokes_.size(); ++i) {
        if (strokes_[i].empty())
            continue;
        const bool misfit = std::find(misfits_.begin(), misfits_.end(), i + 1) != misfits_.end();
        painter.setPen(QPen(misfit ? QColor(Qt::red) : QColor(Qt::black), misfit ? 2.0 : 1.5, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        QPainterPath line;
        line.moveTo(place(strokes_[i].front()));
        for (const PadPoint &p : strokes_[i])
            line.lineTo(place(p));
        painter.drawPath(line);
        if (misfit)
            painter.drawText(place(strokes_[i].front()) + QPointF(-8, -2), QString::number(i + 1));
    }
}

} // namespace fudemaru
