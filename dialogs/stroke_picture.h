#pragma once

#include "handwriting/stroke_code.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <vector>

namespace fudemaru {

// A small picture of strokes given in pad pixels, fitted into the widget with their
// proportions kept: black strokes on white, and the strokes named as misfits in red with
// their numbers near their start, placed so that no number covers another.
class StrokePicture : public QWidget {
public:
    explicit StrokePicture(QWidget *parent);

    // misfits: numbers of strokes counted from 1 across the compound. kanjiStrokes: the
    // stroke count of each kanji; when they add up to the strokes given, a number counts
    // within its kanji (the third stroke of the second kanji is 3), else across.
    void setStrokes(std::vector<StrokePath> strokes, std::vector<std::size_t> misfits,
                    std::vector<std::size_t> kanjiStrokes);

    // The numbers shown, with where they are drawn.
    struct Number {
        QString text;
        QRect rect;
    };
    const std::vector<Number> &numbers() const { return numbers_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The strokes' bounds fitted into the widget.
    struct Fit {
        double scale = 1;
        QPointF offset;
        QPointF operator()(const PadPoint &p) const { return QPointF(p.x, p.y) * scale + offset; }
    };
    Fit fit() const;
    bool isMisfit(std::size_t stroke) const;
    void paintStrokes(QPainter &painter, const Fit &fit, const QColor &black, const QColor &red) const;
    void placeNumbers();

    std::vector<StrokePath> strokes_;
    std::vector<std::size_t> misfits_;
    std::vector<std::size_t> kanjiStrokes_;
    std::vector<Number> numbers_;
};

} // namespace fudemaru
