#include "quiz/drawing_review.h"

#include "handwriting/reference_match.h"
#include "handwriting/stroke_match.h"
#include "platform/cp932.h"
#include "quiz/answer_check.h"
#include "quiz/drawing_faults.h"

#include <algorithm>
#include <cmath>

namespace fudemaru {

namespace {

std::vector<StrokePath> laidOut(const CompoundStrokes &compound)
{
    const double side = compoundCellSide(compound.size());
    const double top = (padHeight - side) / 2;
    std::vector<StrokePath> strokes;
    for (std::size_t k = 0; k < compound.size(); ++k) {
        const auto at = [&](int x, int y) {
            return PadPoint{static_cast<std::int32_t>(std::lround(side * (static_cast<double>(k) + x / double(referenceBox)))),
                            static_cast<std::int32_t>(std::lround(top + side * y / referenceBox))};
        };
        for (const ReferenceStroke &s : compound[k])
            strokes.push_back({at(s.x1, s.y1), at(s.x2, s.y2)});
    }
    return strokes;
}

// Which strokes are off, and how, by the judge in force.
Misfits misfitsOf(const DrillState &state, const CompoundStrokes *reference)
{
    if (state.tolerantJudge == 1 && reference)
        return misfitsOf(judgeByReference(state.drawnMovements, *reference));
    Misfits misfits;
    const std::size_t strokes = state.drawnCode.size() / 2;
    const bool tolerant = state.tolerantJudge == 1 && state.drawnMovements.size() == strokes;
    for (std::size_t i = 0; i < strokes; ++i) {
        const std::string_view stored = std::string_view(state.answerCode).substr(2 * i, 2);
        const bool fits = tolerant ? movementFitsPair(state.drawnMovements[i], stored)
                                   : stored == std::string_view(state.drawnCode).substr(2 * i, 2);
        if (!fits)
            misfits.direction.push_back(i + 1);
    }
    return misfits;
}

// Whether the Result command would have taken the drawing with the tolerant judge on.
bool tolerantJudgeTakes(const DrillState &state)
{
    DrillState tolerant = state;
    tolerant.tolerantJudge = 1;
    return drawnAnswerCorrect(tolerant);
}

} // namespace

DrawingReview reviewDrawing(const DrillState &state)
{
    DrawingReview review;
    review.drawn = state.drawnPaths;
    const auto reference = referenceCompound(state, state.answerText);
    if (reference)
        review.expected = laidOut(*reference);

    const std::size_t drawnCount = state.drawnCode.size() / 2;
    const bool byReference = state.tolerantJudge == 1 && reference;
    const std::size_t expectedCount = byReference ? strokeCount(*reference) : state.answerCode.size() / 2;

    if (drawnCount != expectedCount) {
        review.line = strokeCountLine(expectedCount, drawnCount);
    } else {
        const Misfits misfits = misfitsOf(state, byReference ? &*reference : nullptr);
        review.misfits = misfits.direction;
        review.misfits.insert(review.misfits.end(), misfits.length.begin(), misfits.length.end());
        std::sort(review.misfits.begin(), review.misfits.end());
        review.line = misfitLine(misfits);
    }
    if (state.tolerantJudge != 1 && tolerantJudgeTakes(state))
        review.line = cp932::fromUtf8("設定メニューの「ゆるやかに判定する」なら正解でした");
    return review;
}

} // namespace fudemaru
