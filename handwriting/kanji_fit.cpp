#include "handwriting/kanji_fit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fudemaru {

FitPoint KanjiFit::place(FitPoint p) const
{
    const double c = std::cos(radians) * scale, s = std::sin(radians) * scale;
    return {c * p.x - s * p.y + shift.x, s * p.x + c * p.y + shift.y};
}

double KanjiFit::size() const
{
    return scale * referenceBox;
}

std::vector<FitPoint> referencePoints(std::span<const ReferenceStroke> strokes)
{
    std::vector<FitPoint> points;
    points.reserve(2 * strokes.size());
    for (const ReferenceStroke &s : strokes) {
        points.push_back({static_cast<double>(s.x1), static_cast<double>(s.y1)});
        points.push_back({static_cast<double>(s.x2), static_cast<double>(s.y2)});
    }
    return points;
}

KanjiFit fitKanji(std::span<const FitPoint> reference, std::span<const FitPoint> drawn, double maxDegrees)
{
    const double n = static_cast<double>(reference.size());
    FitPoint r0{0, 0}, d0{0, 0};
    for (std::size_t i = 0; i < reference.size(); ++i) {
        r0 = {r0.x + reference[i].x / n, r0.y + reference[i].y / n};
        d0 = {d0.x + drawn[i].x / n, d0.y + drawn[i].y / n};
    }
    // Closed form of the best turn and scale about the centroids (Procrustes).
    double dot = 0, cross = 0, spread = 0;
    for (std::size_t i = 0; i < reference.size(); ++i) {
        const double rx = reference[i].x - r0.x, ry = reference[i].y - r0.y;
        const double dx = drawn[i].x - d0.x, dy = drawn[i].y - d0.y;
        dot += rx * dx + ry * dy;
        cross += rx * dy - ry * dx;
        spread += rx * rx + ry * ry;
    }
    const double limit = maxDegrees * std::numbers::pi / 180.0;
    KanjiFit fit;
    fit.radians = std::clamp(std::atan2(cross, dot), -limit, limit);
    fit.scale = spread > 0 ? std::max(0.0, (dot * std::cos(fit.radians) + cross * std::sin(fit.radians)) / spread) : 0.0;
    const FitPoint placed0 = KanjiFit{fit.scale, fit.radians, {0, 0}, 0}.place(r0);
    fit.shift = {d0.x - placed0.x, d0.y - placed0.y};
    for (std::size_t i = 0; i < reference.size(); ++i) {
        const FitPoint p = fit.place(reference[i]);
        fit.squaredError += (p.x - drawn[i].x) * (p.x - drawn[i].x) + (p.y - drawn[i].y) * (p.y - drawn[i].y);
    }
    return fit;
}

} // namespace fudemaru
