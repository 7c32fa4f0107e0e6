#include "handwriting/reference_match.h"

#include "handwriting/stroke_match.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fudemaru {

namespace {

struct Vector {
    double x;
    double y;
};

double length(Vector v)
{
    return std::hypot(v.x, v.y);
}

Vector movementOf(const ReferenceStroke &s)
{
    return {static_cast<double>(s.x2) - s.x1, static_cast<double>(s.y2) - s.y1};
}

Vector movementOf(const StrokeMovement &m)
{
    return {static_cast<double>(m.dx), static_cast<double>(m.dy)};
}

// Pad pixels per unit of the reference box: drawn length over reference length, over the
// strokes given.
double learnerSize(std::span<const StrokeMovement> drawn, std::span<const ReferenceStroke> reference)
{
    double drawnLength = 0, referenceLength = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        drawnLength += length(movementOf(drawn[i]));
        referenceLength += length(movementOf(reference[i]));
    }
    return referenceLength > 0 ? drawnLength / referenceLength : 0.0;
}

// Degrees between two movements; 0 when either does not move.
double degreesBetween(Vector a, Vector b)
{
    const double la = length(a), lb = length(b);
    if (la == 0 || lb == 0)
        return 0.0;
    const double cosine = std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.0, 1.0);
    return std::acos(cosine) * 180.0 / std::numbers::pi;
}

StrokeFit fit(Vector drawn, Vector expected, const ReferenceTolerance &tolerance)
{
    if (length(expected) >= tolerance.directionFrom && degreesBetween(drawn, expected) > tolerance.opposite)
        return StrokeFit::Direction;
    const double off = length({drawn.x - expected.x, drawn.y - expected.y});
    if (off <= std::max(tolerance.floor, tolerance.share * length(expected)))
        return StrokeFit::Fits;
    // Off mostly across the reference: turned; mostly along it: too long or short.
    const double along = std::abs(length(drawn) - length(expected));
    return along >= off * std::cos(std::numbers::pi / 4) ? StrokeFit::Length : StrokeFit::Direction;
}

} // namespace

std::size_t strokeCount(const CompoundStrokes &reference)
{
    std::size_t count = 0;
    for (const auto &kanji : reference)
        count += kanji.size();
    return count;
}

ReferenceJudgement judgeByReference(std::span<const StrokeMovement> drawn, const CompoundStrokes &reference,
                                    const ReferenceTolerance &tolerance)
{
    ReferenceJudgement judgement;
    if (drawn.size() != strokeCount(reference))
        return judgement;

    // The reference strokes in writing order, each with the size of its kanji.
    std::vector<Vector> expected;
    expected.reserve(drawn.size());
    std::vector<ReferenceStroke> whole;
    if (tolerance.size == SizeEstimate::PerCompound)
        for (const auto &kanji : reference)
            whole.insert(whole.end(), kanji.begin(), kanji.end());
    const double compoundSize = tolerance.size == SizeEstimate::PerCompound ? learnerSize(drawn, whole) : 0.0;
    std::size_t first = 0;
    for (const auto &kanji : reference) {
        const double size = tolerance.size == SizeEstimate::PerCompound
                                ? compoundSize
                                : learnerSize(drawn.subspan(first, kanji.size()), kanji);
        for (const ReferenceStroke &stroke : kanji) {
            const Vector m = movementOf(stroke);
            expected.push_back({m.x * size, m.y * size});
        }
        first += kanji.size();
    }

    judgement.right = true;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        judgement.strokes.push_back(fit(movementOf(drawn[i]), expected[i], tolerance));
        judgement.right = judgement.right && judgement.strokes.back() == StrokeFit::Fits;
    }
    return judgement;
}

bool tolerantDrawingMatches(const CompoundStrokes *reference, std::string_view stored, std::string_view drawnCode,
                            std::span<const StrokeMovement> movements, const ReferenceTolerance &tolerance)
{
    if (reference)
        return judgeByReference(movements, *reference, tolerance).right;
    return strokeCodeMatches(stored, drawnCode, movements, StrokeJudge::Tolerant);
}

} // namespace fudemaru
