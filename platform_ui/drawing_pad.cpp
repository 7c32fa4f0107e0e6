#include "platform_ui/drawing_pad.h"

#include "platform_ui/event_guard.h"

#include <QMouseEvent>
#include <QPainter>

namespace fudemaru {

namespace {

QPoint padPoint(const QMouseEvent *event)
{
    return event->position().toPoint();
}

} // namespace

DrawingPad::DrawingPad(PadFields fields, QSize size, QPoint clearCorner, QWidget *parent)
    : QWidget(parent)
    , surfaceSize_(size)
    , pen_(Qt::black, 1)
    , strokes_(fields, *this, clearCorner.x(), clearCorner.y())
{
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A right click is a stroke here; the owner decides what follows its release.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

QImage &DrawingPad::canvas() const
{
    if (surface_.isNull()) {
        surface_ = QImage(surfaceSize_, QImage::Format_RGB32);
        surface_.fill(Qt::white);
    }
    return surface_;
}

void DrawingPad::preparePen()
{
    pen_.setWidth(2);
    pen_.setColor(Qt::black);
}

void DrawingPad::clear()
{
    strokes_.clear();
}

void DrawingPad::whiten()
{
    strokes_.whiten();
}

void DrawingPad::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, canvas());
}

void DrawingPad::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = padPoint(event);
    runGuarded([&] { strokes_.press(at.x(), at.y()); });
}

void DrawingPad::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void DrawingPad::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = padPoint(event);
    runGuarded([&] { strokes_.move(at.x(), at.y()); });
}

void DrawingPad::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = padPoint(event);
    runGuarded([&] {
        strokes_.release(at.x(), at.y());
        emit released(event->button(), event->globalPosition().toPoint());
    });
}

void DrawingPad::moveTo(std::int32_t x, std::int32_t y)
{
    penPosition_ = QPoint(x, y);
}

void DrawingPad::lineTo(std::int32_t x, std::int32_t y)
{
    const QPoint to(x, y);
    {
        QPainter painter(&canvas());
        painter.setPen(pen_);
        painter.drawLine(penPosition_, to);
    }
    penPosition_ = to;
    update();
}

void DrawingPad::fillWhite(std::int32_t right, std::int32_t bottom)
{
    pen_.setColor(Qt::white);
    {
        QPainter painter(&canvas());
        painter.setPen(pen_);
        painter.setBrush(Qt::white);
        painter.drawRect(QRect(QPoint(0, 0), QPoint(right - 1, bottom - 1)));
    }
    pen_.setColor(Qt::black);
    update();
}

} // namespace fudemaru
