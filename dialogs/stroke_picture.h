#pragma once

#include "handwriting/stroke_code.h"

#include <QWidget>

#include <cstddef>
#include <vector>

namespace fudemaru {

// A small picture of strokes given in pad pixels, fitted into the widget with their
// proportions kept: black strokes on white, and the strokes named as misfits in red with
// their numbers beside their start.
class StrokePicture : public QWidget {
public:
    explicit StrokePicture(QWidget *parent);

    // misfits: numbers of strokes counted from 1.
    void setStrokes(std::vector<StrokePath> strokes, std::vector<std::size_t> misfits);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<StrokePath> strokes_;
    std::vector<std::size_t> misfits_;
};

} // namespace fudemaru
