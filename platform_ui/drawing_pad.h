#pragma once

#include "handwriting/pad_strokes.h"

#include <QImage>
#include <QPen>
#include <QPoint>
#include <QWidget>

namespace fudemaru {

// A drawing pad: a white surface of the pad's size on which mouse strokes are drawn
// with a black pen while a button is held, each stroke adding its pair of digits to the
// owner's stroke code. Any mouse button draws. While a button is held the pad keeps the
// mouse, so moves and the release outside it arrive with coordinates beyond its edges.
class DrawingPad : public QWidget, private PadSurface {
    Q_OBJECT

public:
    // size: the pad's size in pixels; clearCorner: the far corner of its clear rectangle.
    DrawingPad(PadFields fields, QSize size, QPoint clearCorner, QWidget *parent);

    // Sets the pen to 2 pixels, black; done when the owner shows the pad for the first time.
    void preparePen();
    // The clear steps: whitens the surface and empties the stroke code.
    void clear();
    // The drawing part of the clear steps alone.
    void whiten();

    const QImage &surface() const { return canvas(); }

signals:
    // A release has been handled (its pair appended). globalPosition: in screen pixels.
    void released(Qt::MouseButton button, QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    // The second press of a double click is a press like any other.
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void moveTo(std::int32_t x, std::int32_t y) override;
    void lineTo(std::int32_t x, std::int32_t y) override;
    void fillWhite(std::int32_t right, std::int32_t bottom) override;

    // The surface, made white at its first use: a pad that is never drawn on or shown (the
    // start, a reading drill) keeps no picture.
    QImage &canvas() const;

    mutable QImage surface_;
    QSize surfaceSize_;
    QPen pen_;
    QPoint penPosition_;
    PadStrokes strokes_;
};

} // namespace fudemaru
