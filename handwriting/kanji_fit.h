#pragma once

#include "handwriting/reference_strokes.h"

#include <span>
#include <vector>

namespace fudemaru {

// A point in pad pixels, or in the reference box's units.
struct FitPoint {
    double x;
    double y;
};

// How a kanji's reference box is placed on a drawing: scaled by `scale` about the box's
// origin, turned by `radians` (clockwise on screen, y down), then shifted.
struct KanjiFit {
    double scale = 0;
    double radians = 0;
    FitPoint shift{0, 0};
    // The sum of the squared distances, in pixels, between the placed reference points and
    // the drawn ones.
    double squaredError = 0;

    FitPoint place(FitPoint reference) const;
    // The side of the placed box in pixels.
    double size() const;
};

// The press and release points of reference strokes, in the reference box's units, two
// per stroke.
std::vector<FitPoint> referencePoints(std::span<const ReferenceStroke> strokes);

// The largest turn a fit may give a kanji. Learners write upright within a few degrees;
// a fit free to turn would take 一 for 丨.
inline constexpr double maxFitDegrees = 20.0;

// The scale, turn (at most maxDegrees either way) and shift that bring the reference
// points closest to the drawn ones, least squares; both spans are of one length (>= 2).
// A fit whose best scale is not positive has scale 0.
KanjiFit fitKanji(std::span<const FitPoint> reference, std::span<const FitPoint> drawn,
                  double maxDegrees = maxFitDegrees);

} // namespace fudemaru
