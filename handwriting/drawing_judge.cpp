/*
 * Judges a drawn compound either by its stroke code or, under the tolerant rule when reference
 * strokes are available, by geometry. The geometric path turns each stroke into its press and
 * release points, scales the reference to the learner's size, tests each movement, then fits each
 * kanji onto the drawing to test where its strokes stand. Kanji whose strokes all fit are then
 * checked for standing in line and for resembling another kanji more closely. Point lists hold two
 * entries per stroke, so stroke s owns points 2s and 2s + 1 throughout. The verdict is filled in
 * as the steps go, and later steps can only turn a right answer wrong.
 */
#include "handwriting/drawing_judge.h"

#include "handwriting/kanji_fit.h"
#include "handwriting/stroke_match.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fudemaru {

namespace {

double length(FitPoint v)
{
    return std::hypot(v.x, v.y);
}

FitPoint minus(FitPoint a, FitPoint b)
{
    return {a.x - b.x, a.y - b.y};
}

FitPoint movementOf(const ReferenceStroke &s)
{
    return {static_cast<double>(s.x2) - s.x1, static_cast<double>(s.y2) - s.y1};
}

// The press and release points of each drawn stroke, two per stroke.
std::vector<FitPoint> drawnPoints(std::span<const StrokePath> strokes)
{
    // A path without points still adds two points, both at the origin, so the index of every later
    // stroke stays correct.
    std::vector<FitPoint> points;
    points.reserve(2 * strokes.size());
    for (const StrokePath &path : strokes) {
        const PadPoint from = path.empty() ? PadPoint{0, 0} : path.front();
        const PadPoint to = path.empty() ? PadPoint{0, 0} : path.back();
        points.push_back({static_cast<double>(from.x), static_cast<double>(from.y)});
        points.push_back({static_cast<double>(to.x), static_cast<double>(to.y)});
    }
    return points;
}

std::vector<StrokeMovement> movementsOf(std::span<const StrokePath> strokes)
{
    std::vector<StrokeMovement> movements;
    movements.reserve(strokes.size());
    for (const StrokePath &path : strokes)
        movements.push_back(path.empty() ? StrokeMovement{0, 0}
                                         : strokeMovement(path.front().x, path.front().y, path.back().x, path.back().y));
    return movements;
}

// Pad pixels per unit of the reference box: drawn length over reference length.
double learnerSize(std::span<const FitPoint> drawn, std::span<const ReferenceStroke> reference)
{
    double drawnLength = 0, referenceLength = 0;
    // The drawn points must cover every reference stroke. Strokes totalling 300 pixels against 150
    // reference units give a size of 2. Summing lengths before dividing lets long strokes weigh
    // more than short ones.
    for (std::size_t i = 0; i < reference.size(); ++i) {
        drawnLength += length(minus(drawn[2 * i + 1], drawn[2 * i]));
        referenceLength += length(movementOf(reference[i]));
    }
    return referenceLength > 0 ? drawnLength / referenceLength : 0.0;
}

// Degrees between two movements; 0 when either does not move.
double degreesBetween(FitPoint a, FitPoint b)
{
    const double la = length(a), lb = length(b);
    if (la == 0 || lb == 0)
        return 0.0;
    // Rounding can push the quotient just past 1 or -1, where acos would return NaN.
    const double cosine = std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.0, 1.0);
    return std::acos(cosine) * 180.0 / std::numbers::pi;
}

// Off mostly along the expected stroke: too long or too short; mostly across it: turned.
StrokeFit offAlong(FitPoint drawn, FitPoint expected, FitPoint off)
{
    // An expected movement of (100, 0) drawn as (60, 10) is off by (-40, 10), about 41 long. The
    // part along the stroke is 40, above 41 × cos 45° ≈ 29, so the error is one of length, and the
    // drawn 61 against 100 makes it too short.
    const double expectedLength = length(expected);
    if (expectedLength == 0)
        return StrokeFit::Direction;
    const double along = (off.x * expected.x + off.y * expected.y) / expectedLength;
    if (std::abs(along) < length(off) * std::cos(std::numbers::pi / 4))
        return StrokeFit::Direction;
    return length(drawn) < expectedLength ? StrokeFit::TooShort : StrokeFit::TooLong;
}

StrokeFit movementFit(FitPoint drawn, FitPoint expected, const ReferenceTolerance &tolerance)
{
    // The angle counts only for expected strokes long enough to have a dependable direction. A
    // drawn stroke that does not move passes here with an angle of 0 and is left to the distance
    // test below.
    if (length(expected) >= tolerance.directionFrom && degreesBetween(drawn, expected) > tolerance.opposite)
        return StrokeFit::Direction;
    const FitPoint off = minus(drawn, expected);
    if (length(off) <= std::max(tolerance.floor, tolerance.share * length(expected)))
        return StrokeFit::Fits;
    return offAlong(drawn, expected, off);
}

// The strokes (from 1) whose points the two fits place furthest apart: those at least
// half as far apart as the furthest.
std::vector<std::size_t> tellingStrokes(const KanjiFit &asked, std::span<const FitPoint> askedPoints,
                                        const KanjiFit &other, std::span<const FitPoint> otherPoints)
{
    // Both point lists must describe the same number of strokes, at least one, since the largest
    // distance is read without an empty check. Distances of 10, 4 and 5 name strokes 1 and 3.
    std::vector<double> apart;
    for (std::size_t i = 0; i + 1 < askedPoints.size(); i += 2) {
        double d = 0;
        for (const std::size_t p : {i, i + 1})
            d = std::max(d, length(minus(asked.place(askedPoints[p]), other.place(otherPoints[p]))));
        apart.push_back(d);
    }
    const double furthest = *std::max_element(apart.begin(), apart.end());
    std::vector<std::size_t> strokes;
    for (std::size_t i = 0; i < apart.size(); ++i)
        if (apart[i] >= furthest / 2)
            strokes.push_back(i + 1);
    return strokes;
}

void judgeByCode(const Drawing &drawing, std::string_view stored, DrawingRule rule, DrawingVerdict &verdict)
{
    const std::vector<StrokeMovement> movements = movementsOf(drawing.strokes);
    const bool tolerant = rule == DrawingRule::Tolerant;
    verdict.right = strokeCodeMatches(stored, drawing.code, movements,
                                      tolerant ? StrokeJudge::Tolerant : StrokeJudge::Exact);
    // With differing lengths the pairs cannot be matched up, so no fit per stroke is given.
    if (drawing.code.size() != stored.size())
        return;
    // Movements can stand in for the digits only when there is one for each pair of the code;
    // otherwise the pairs are compared as text.
    const bool byMovement = tolerant && movements.size() == drawing.code.size() / 2;
    for (std::size_t i = 0; i < drawing.code.size() / 2; ++i) {
        const std::string_view pair = stored.substr(2 * i, 2);
        const bool fits = byMovement ? movementFitsPair(movements[i], pair) : pair == drawing.code.substr(2 * i, 2);
        verdict.strokes.push_back(fits ? StrokeFit::Fits : StrokeFit::Direction);
    }
}

double limitOf(const KanjiFit &fit, const PlaceTolerance &t)
{
    // The floor keeps the limit from shrinking towards nothing for a kanji drawn very small.
    return std::max(t.floor, t.share * fit.size());
}

// The fit the strokes are placed by: over the strokes that keep the movement rule, leaving
// out one by one the stroke furthest from its place while it lies beyond the place rule, so
// that one stroke out of place is blamed alone and does not pull its neighbours along.
KanjiFit placingFit(std::span<const FitPoint> reference, std::span<const FitPoint> drawn,
                    const std::vector<StrokeFit> &fits, const PlaceTolerance &t)
{
    std::vector<std::size_t> used;
    for (std::size_t s = 0; s < fits.size(); ++s)
        if (fits[s] == StrokeFit::Fits)
            used.push_back(s);
    // When no stroke kept the movement rule, all of them are used, as a fit needs some points to
    // go by.
    if (used.empty())
        for (std::size_t s = 0; s < fits.size(); ++s)
            used.push_back(s);
    // Each pass either returns or drops one stroke, so the loop ends at a single stroke at the
    // latest. The fit and its limit are worked out anew each time, because a dropped stroke may
    // have distorted both.
    for (;;) {
        std::vector<FitPoint> from, to;
        for (const std::size_t s : used)
            for (const std::size_t p : {2 * s, 2 * s + 1}) {
                from.push_back(reference[p]);
                to.push_back(drawn[p]);
            }
        const KanjiFit fit = fitKanji(from, to);
        if (used.size() < 2)
            return fit;
        std::size_t worst = 0;
        double furthest = 0;
        for (std::size_t i = 0; i < used.size(); ++i)
            for (const std::size_t p : {2 * used[i], 2 * used[i] + 1}) {
                const double off = length(minus(fit.place(reference[p]), drawn[p]));
                if (off > furthest) {
                    furthest = off;
                    // This is a position in the list of strokes still used, not a stroke number,
                    // as the erase below needs.
                    worst = i;
                }
            }
        if (furthest <= limitOf(fit, t))
            return fit;
        used.erase(used.begin() + static_cast<std::ptrdiff_t>(worst));
    }
}

struct Placed {
    KanjiFit fit;
    FitPoint centre;
};

// Needs exactly two drawn points for each stroke of the compound; the caller compares the stroke
// counts first.
void judgeByReference(const std::vector<FitPoint> &drawn, const CompoundStrokes &compound,
                      const ReferenceStrokes &table, const JudgeTolerances &t, DrawingVerdict &verdict)
{
    double compoundSize = 0;
    if (t.movement.size == SizeEstimate::PerCompound) {
        std::vector<ReferenceStroke> whole;
        for (const ReferenceKanji &kanji : compound)
            whole.insert(whole.end(), kanji.strokes.begin(), kanji.strokes.end());
        compoundSize = learnerSize(drawn, whole);
    }
    verdict.right = true;
    std::optional<Placed> before;
    std::size_t first = 0;
    for (std::size_t k = 0; k < compound.size(); ++k) {
        const ReferenceKanji &kanji = compound[k];
        const std::span<const FitPoint> points = std::span(drawn).subspan(2 * first, 2 * kanji.size());
        // With one size for the compound, a kanji drawn much smaller than its neighbours shows
        // strokes too short; with a size per kanji, it is measured against itself.
        const double size = t.movement.size == SizeEstimate::PerCompound ? compoundSize : learnerSize(points, kanji.strokes);
        const std::vector<FitPoint> reference = referencePoints(kanji.strokes);
        std::vector<StrokeFit> fits;
        for (std::size_t s = 0; s < kanji.size(); ++s) {
            const FitPoint expected = movementOf(kanji.strokes[s]);
            fits.push_back(movementFit(minus(points[2 * s + 1], points[2 * s]), {expected.x * size, expected.y * size},
                                       t.movement));
        }
        const KanjiFit placing = placingFit(reference, points, fits, t.place);
        const double placeLimit = limitOf(placing, t.place);
        bool kanjiFits = true;
        for (std::size_t s = 0; s < kanji.size(); ++s) {
            const FitPoint from = points[2 * s], to = points[2 * s + 1];
            const FitPoint placedFrom = placing.place(reference[2 * s]), placedTo = placing.place(reference[2 * s + 1]);
            // The first failure found stands: movement, then start, then end. A stroke that fails
            // an earlier test is not tested for place, though it may still have been put through
            // the fit.
            StrokeFit f = fits[s];
            if (f == StrokeFit::Fits && length(minus(from, placedFrom)) > placeLimit)
                f = StrokeFit::Start;
            if (f == StrokeFit::Fits && length(minus(to, placedTo)) > placeLimit)
                f = offAlong(minus(to, from), minus(placedTo, placedFrom), minus(to, placedTo));
            verdict.strokes.push_back(f);
            kanjiFits = kanjiFits && f == StrokeFit::Fits;
        }
        // Where the kanji stands and what it looks like go by all its points.
        const KanjiFit fit = fitKanji(reference, points);
        first += kanji.size();
        verdict.right = verdict.right && kanjiFits;
        const Placed placed{fit, fit.place({referenceBox / 2.0, referenceBox / 2.0})};
        // Only the horizontal distance between centres counts. With inLine at 0.5 and sizes of 100
        // and 140, the centre must lie at least 60 to the right of the one before. Only the first
        // kanji out of line is recorded, counted from 1.
        if (kanjiFits && before && !verdict.outOfLine
            && placed.centre.x - before->centre.x < t.place.inLine * (fit.size() + before->fit.size()) / 2) {
            verdict.outOfLine = k + 1;
            verdict.right = false;
        }
        // Kept even when this kanji failed, so the next one is always compared with its direct
        // neighbour.
        before = placed;
        // A kanji out of line is part of another (the 子 of 好), whatever it looks like.
        if (!kanjiFits || verdict.lookAlike || t.place.lookAlike <= 0 || verdict.outOfLine == k + 1)
            continue;
        // One stroke fits any kanji of one stroke turned within maxFitDegrees exactly, so
        // kanji of one stroke (一, 乙) are compared by fits that do not turn.
        const double turn = kanji.size() < 2 ? 0.0 : maxFitDegrees;
        const ReferenceKanji *closest = nullptr;
        KanjiFit closestFit = turn == maxFitDegrees ? fit : fitKanji(reference, points, turn);
        // Scaling the asked kanji's error sets the lead a rival needs: with a factor of 0.5 and an
        // error of 200, another kanji must come below 100. Rivals are then compared with each
        // other by their unscaled errors, and on a tie the earlier one stays.
        closestFit.squaredError *= t.place.lookAlike;
        std::vector<FitPoint> closestPoints;
        for (const ReferenceKanji &other : table.lookAlikes(kanji)) {
            std::vector<FitPoint> otherPoints = referencePoints(other.strokes);
            const KanjiFit otherFit = fitKanji(otherPoints, points, turn);
            if (otherFit.squaredError < closestFit.squaredError) {
                closest = &other;
                closestFit = otherFit;
                closestPoints = std::move(otherPoints);
            }
        }
        if (closest) {
            // The kanji's position counts from 0 here, unlike the one out of line. Once set, later
            // kanji skip this comparison.
            verdict.lookAlike = LookAlikeSlip{k, std::string(closest->character()),
                                              tellingStrokes(fit, reference, closestFit, closestPoints)};
            verdict.right = false;
        }
    }
}

} // namespace

std::optional<CompoundStrokes> drawableCompound(const ReferenceStrokes *reference, std::string_view headword)
{
    // A headword takes two bytes per kanji. No result here makes the judge fall back on the stored
    // code.
    if (!reference || headword.size() / 2 > static_cast<std::size_t>(padWidth))
        return std::nullopt;
    return reference->compound(headword);
}

DrawingVerdict judgeDrawing(const Drawing &drawing, const JudgedCompound &compound, DrawingRule rule,
                            const JudgeTolerances &tolerances)
{
    DrawingVerdict verdict;
    const std::optional<CompoundStrokes> reference = drawableCompound(compound.reference, compound.headword);
    // The stroke counts per kanji are filled in under the exact rule too, whenever the reference
    // knows the compound.
    if (reference)
        for (const ReferenceKanji &kanji : *reference)
            verdict.kanjiStrokes.push_back(kanji.size());
    verdict.byReference = rule == DrawingRule::Tolerant && reference;
    if (!verdict.byReference) {
        verdict.expectedStrokes = compound.code.size() / 2;
        judgeByCode(drawing, compound.code, rule, verdict);
        return verdict;
    }
    verdict.expectedStrokes = strokeCount(*reference);
    const std::size_t drawnStrokes = drawing.code.size() / 2;
    // The code and the paths must both have the expected number of strokes, since the points are
    // indexed by reference stroke. Otherwise the verdict carries the expected count but no fits.
    if (drawnStrokes != verdict.expectedStrokes || drawing.strokes.size() != drawnStrokes)
        return verdict;
    judgeByReference(drawnPoints(drawing.strokes), *reference, *compound.reference, tolerances, verdict);
    return verdict;
}

} // namespace fudemaru
