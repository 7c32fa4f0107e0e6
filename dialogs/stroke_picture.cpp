#include "dialogs/stroke_picture.h"

#include "dialogs/number_places.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <numeric>

namespace fudemaru {

namespace {

constexpr int margin = 6; // room for the numbers at the edges
constexpr int numberPixels = 10;
// What covering one pixel of a stroke costs a number, in pixels of distance from its
// stroke: a red stroke, which the learner has to find, twice a black one.
constexpr int blackCover = 1;
constexpr int redCover = 2;

// The number each stroke is called by.
std::size_t strokeNumber(std::size_t index, std::size_t strokes, const std::vector<std::size_t> &kanjiStrokes)
{
    if (std::accumulate(kanjiStrokes.begin(), kanjiStrokes.end(), std::size_t{0}) != strokes)
        return index + 1;
    for (const std::size_t count : kanjiStrokes) {
        if (index < count)
            return index + 1;
        index -= count;
    }
    return index + 1;
}

QFont numberFont(const QFont &base)
{
    QFont font = base;
    font.setPixelSize(numberPixels);
    font.setBold(true);
    return font;
}

} // namespace

StrokePicture::StrokePicture(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void StrokePicture::setStrokes(std::vector<StrokePath> strokes, std::vector<std::size_t> misfits,
                               std::vector<std::size_t> kanjiStrokes)
{
    strokes_ = std::move(strokes);
    misfits_ = std::move(misfits);
    kanjiStrokes_ = std::move(kanjiStrokes);
    placeNumbers();
    update();
}

StrokePicture::Fit StrokePicture::fit() const
{
    QRectF bounds;
    for (const StrokePath &path : strokes_)
        for (const PadPoint &p : path)
            bounds = bounds.isNull() ? QRectF(p.x, p.y, 1, 1) : bounds.united(QRectF(p.x, p.y, 1, 1));
    if (bounds.isNull())
        return {};
    const QRectF room = QRectF(rect()).adjusted(margin, margin, -margin, -margin);
    Fit fit;
    fit.scale = std::min(room.width() / bounds.width(), room.height() / bounds.height());
    fit.offset = room.center() - bounds.center() * fit.scale;
    return fit;
}

bool StrokePicture::isMisfit(std::size_t stroke) const
{
    return std::find(misfits_.begin(), misfits_.end(), stroke + 1) != misfits_.end();
}

void StrokePicture::paintStrokes(QPainter &painter, const Fit &fit, const QColor &black, const QColor &red) const
{
    // The red strokes last, so that a black one never hides them.
    for (const bool misfits : {false, true}) {
        for (std::size_t i = 0; i < strokes_.size(); ++i) {
            if (strokes_[i].empty() || isMisfit(i) != misfits)
                continue;
            painter.setPen(QPen(misfits ? red : black, misfits ? 2.0 : 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            QPainterPath line;
            line.moveTo(fit(strokes_[i].front()));
            for (const PadPoint &p : strokes_[i])
                line.lineTo(fit(p));
            painter.drawPath(line);
        }
    }
}

void StrokePicture::placeNumbers()
{
    numbers_.clear();
    if (width() <= 0 || height() <= 0)
        return;
    const Fit at = fit();
    QImage cover(size(), QImage::Format_Grayscale8);
    cover.fill(0);
    {
        QPainter painter(&cover);
        paintStrokes(painter, at, QColor(blackCover, blackCover, blackCover), QColor(redCover, redCover, redCover));
    }

    const QFontMetrics metrics(numberFont(font()));
    std::vector<QPoint> anchors;
    std::vector<QSize> sizes;
    for (std::size_t i = 0; i < strokes_.size(); ++i) {
        if (strokes_[i].empty() || !isMisfit(i))
            continue;
        const QString text = QString::number(strokeNumber(i, strokes_.size(), kanjiStrokes_));
        numbers_.push_back({text, {}});
        anchors.push_back(at(strokes_[i].front()).toPoint());
        // A pixel of white round the digits keeps them apart from a stroke they touch.
        sizes.push_back(metrics.tightBoundingRect(text).size() + QSize(2, 2));
    }
    const std::vector<QRect> places = fudemaru::placeNumbers(cover, anchors, sizes);
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        numbers_[i].rect = places[i];
}

void StrokePicture::resizeEvent(QResizeEvent *)
{
    placeNumbers();
}

void StrokePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::gray);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (strokes_.empty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    paintStrokes(painter, fit(), Qt::black, Qt::red);

    const QFont font = numberFont(this->font());
    const QFontMetrics metrics(font);
    for (const Number &number : numbers_) {
        const QPointF origin = QPointF(number.rect.topLeft() + QPoint(1, 1) - metrics.tightBoundingRect(number.text).topLeft());
        QPainterPath text;
        text.addText(origin, font, number.text);
        painter.strokePath(text, QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(text, Qt::red);
    }
}

} // namespace fudemaru
