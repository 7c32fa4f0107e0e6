#include "handwriting/look_alikes.h"

#include "handwriting/kanji_fit.h"

#include <cmath>
#include <vector>

namespace fudemaru {

bool looksAlike(std::span<const ReferenceStroke> asked, std::span<const ReferenceStroke> other)
{
    if (asked.size() != other.size() || asked.empty())
        return false;
    const std::vector<FitPoint> from = referencePoints(asked), to = referencePoints(other);
    const KanjiFit fit = fitKanji(from, to);
    const double limit = lookAlikeShare * fit.size();
    for (std::size_t i = 0; i < from.size(); ++i) {
        const FitPoint p = fit.place(from[i]);
        if (std::hypot(p.x - to[i].x, p.y - to[i].y) > limit)
            return false;
    }
    return true;
}

} // namespace fudemaru
