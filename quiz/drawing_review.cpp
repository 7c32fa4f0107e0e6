#include "quiz/drawing_review.h"

#include "handwriting/reference_match.h"
#include "handwriting/stroke_match.h"
#include "platform/cp932.h"
#include "quiz/answer_check.h"

#include <algorithm>
#include <cmath>

namespace fudemaru {

namespace {

// The numbers of the strokes, in words: 「3 画目」「3 画目と 7 画目」「1 画目、2 画目と 5 画目」,
// the first three and a count of the rest beyond four.
std::string strokeList(const std::vector<std::size_t> &numbers)
{
    const auto name = [](std::size_t n) { return std::to_string(n) + " 画目"; };
    std::string text;
    if (numbers.size() > 4) {
        for (std::size_t i = 0; i < 3; ++i)
            text += name(numbers[i]) + "、";
        text.resize(text.size() - std::string("、").size());
        return text + "ほか " + std::to_string(numbers.size() - 3) + " 画";
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            text += i + 1 == numbers.size() ? "と " : "、";
        text += name(numbers[i]);
    }
    return text;
}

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
struct Misfits {
    std::vector<std::size_t> direction;
    std::vector<std::size_t> length;
};

Misfits misfitsOf(const DrillState &state, const CompoundStrokes *reference)
{
    Misfits misfits;
    const std::size_t strokes = state.drawnCode.size() / 2;
    if (state.tolerantJudge == 1 && reference) {
        const ReferenceJudgement judgement = judgeByReference(state.drawnMovements, *reference);
        for (std::size_t i = 0; i < judgement.strokes.size(); ++i) {
            if (judgement.strokes[i] == StrokeFit::Direction)
                misfits.direction.push_back(i + 1);
            else if (judgement.strokes[i] == StrokeFit::Length)
                misfits.length.push_back(i + 1);
        }
        return misfits;
    }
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

std::string misfitLine(const Misfits &misfits)
{
    std::string parts;
    if (!misfits.direction.empty())
        parts = strokeList(misfits.direction) + "の向き";
    if (!misfits.length.empty())
        parts += (parts.empty() ? "" : "、") + strokeList(misfits.length) + "の長さ";
    return parts.empty() ? "書き方が違います" : parts + "が違います";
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
    if (reference) {
        review.expected = laidOut(*reference);
        for (const auto &kanji : *reference)
            review.kanjiStrokes.push_back(kanji.size());
    }

    const std::size_t drawnCount = state.drawnCode.size() / 2;
    const bool byReference = state.tolerantJudge == 1 && reference;
    const std::size_t expectedCount = byReference ? strokeCount(*reference) : state.answerCode.size() / 2;

    std::string line;
    if (drawnCount != expectedCount) {
        line = "画数が違います（" + std::to_string(expectedCount) + " 画のところ " + std::to_string(drawnCount) + " 画）";
    } else {
        const Misfits misfits = misfitsOf(state, byReference ? &*reference : nullptr);
        review.misfits = misfits.direction;
        review.misfits.insert(review.misfits.end(), misfits.length.begin(), misfits.length.end());
        std::sort(review.misfits.begin(), review.misfits.end());
        line = misfitLine(misfits);
    }
    review.tolerantJudgeTakes = state.tolerantJudge != 1 && tolerantJudgeTakes(state);
    if (review.tolerantJudgeTakes)
        line = "設定メニューの「ゆるやかに判定する」なら正解でした";
    review.line = cp932::fromUtf8(line);
    return review;
}

} // namespace fudemaru
