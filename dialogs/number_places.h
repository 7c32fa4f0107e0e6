#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace fudemaru {

// Where the numbers of strokes go on a picture, one after the other: each as near its
// anchor (the start of its stroke) as it can be, no number over another nor touching it,
// and over as little of the strokes as the room allows.
// cover: an 8-bit grey picture of the picture's size; each pixel's value is what covering
// it costs, in pixels of distance (0 where nothing is drawn).
// The numbers overlap only when the picture has no free place left for one.
std::vector<QRect> placeNumbers(const QImage &cover, const std::vector<QPoint> &anchors,
                                const std::vector<QSize> &sizes);

} // namespace fudemaru
