#include "handwriting/look_alikes.h"

#include "handwriting/kanji_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fudemaru {

Likeness likeness(std::span<const ReferenceStroke> asked, std::span<const ReferenceStroke> other)
{
    if (asked.size() != other.size() || asked.empty())
        return Likeness::Apart;
    const std::vector<FitPoint> from = referencePoints(asked), to = referencePoints(other);
    const KanjiFit fit = fitKanji(from, to, asked.size() < 2 ? 0.0 : maxFitDegrees);
    double furthest = 0;
    for (std::size_t i = 0; i < from.size(); ++i) {
        const FitPoint p = fit.place(from[i]);
        furthest = std::max(furthest, std::hypot(p.x - to[i].x, p.y - to[i].y));
    }
    if (furthest <= sameDrawingShare * fit.size())
        return Likeness::Same;
    return furthest <= lookAlikeShare * fit.size() ? Likeness::LookAlike : Likeness::Apart;
}

} // namespace fudemaru
