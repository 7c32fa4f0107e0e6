#include "quiz/drawing_review.h"

#include "handwriting/drawing_judge.h"
#include "platform/cp932.h"
#include "quiz/answer_check.h"

#include <algorithm>
#include <numeric>

namespace fudemaru {

namespace {

// Stroke numbers in words, within their kanji when the compound has several and their
// counts are known: 「3 画目」「1 字目の 2 画目と 3 画目」「2 字目の 1 画目、3 画目と 5 画目」;
// the first three and a count of the rest beyond four.
class StrokeNames {
public:
    StrokeNames(const std::vector<std::size_t> &kanjiStrokes, std::size_t drawnStrokes)
        : kanjiStrokes_(kanjiStrokes.size() > 1
                                && std::accumulate(kanjiStrokes.begin(), kanjiStrokes.end(), std::size_t{0}) == drawnStrokes
                            ? kanjiStrokes
                            : std::vector<std::size_t>{})
    {
    }

    // numbers: from 1 across the compound, ascending.
    std::string list(const std::vector<std::size_t> &numbers) const
    {
        const std::size_t shown = numbers.size() > 4 ? 3 : numbers.size();
        std::string text;
        std::size_t lastKanji = 0;
        for (std::size_t i = 0; i < shown; ++i) {
            if (i > 0)
                text += i + 1 == shown && shown == numbers.size() ? "と " : "、";
            auto [kanji, stroke] = within(numbers[i]);
            if (kanji != 0 && kanji != lastKanji)
                text += std::to_string(kanji) + " 字目の ";
            lastKanji = kanji;
            text += std::to_string(stroke) + " 画目";
        }
        if (shown < numbers.size())
            text += "ほか " + std::to_string(numbers.size() - shown) + " 画";
        return text;
    }

    // The first stroke number of a kanji (from 0), across the compound, from 1.
    std::size_t firstOf(std::size_t kanji) const
    {
        return 1 + std::accumulate(kanjiStrokes_.begin(), kanjiStrokes_.begin() + static_cast<std::ptrdiff_t>(kanji),
                                   std::size_t{0});
    }

    // The prefix naming a kanji (from 0) of a compound of several: 「2 字目の 」, or nothing.
    std::string kanjiPrefix(std::size_t kanji) const
    {
        return kanjiStrokes_.empty() ? "" : std::to_string(kanji + 1) + " 字目の ";
    }

private:
    // (kanji from 1, or 0 when not counted by kanji; stroke within it from 1).
    std::pair<std::size_t, std::size_t> within(std::size_t number) const
    {
        std::size_t kanji = 0;
        for (const std::size_t strokes : kanjiStrokes_) {
            ++kanji;
            if (number <= strokes)
                return {kanji, number};
            number -= strokes;
        }
        return {0, number};
    }

    std::vector<std::size_t> kanjiStrokes_;
};

// One sentence per kind of misfit, in the order the learner fixes them.
std::string misfitLine(const DrawingVerdict &verdict, const StrokeNames &names, std::vector<std::size_t> &misfits)
{
    const struct {
        StrokeFit fit;
        const char *after;
    } kinds[] = {{StrokeFit::Direction, "の向きが違います"},
                 {StrokeFit::Start, "の書き始めの位置が違います"},
                 {StrokeFit::TooShort, "が短すぎます"},
                 {StrokeFit::TooLong, "が長すぎます"}};
    std::string line;
    for (const auto &kind : kinds) {
        std::vector<std::size_t> numbers;
        for (std::size_t i = 0; i < verdict.strokes.size(); ++i)
            if (verdict.strokes[i] == kind.fit)
                numbers.push_back(i + 1);
        if (numbers.empty())
            continue;
        line += (line.empty() ? "" : "。") + names.list(numbers) + kind.after;
        misfits.insert(misfits.end(), numbers.begin(), numbers.end());
    }
    std::sort(misfits.begin(), misfits.end());
    return line.empty() ? "書き方が違います" : line;
}

std::string wordsOf(const DrawingVerdict &verdict, std::size_t drawnStrokes, std::vector<std::size_t> &misfits)
{
    if (drawnStrokes != verdict.expectedStrokes)
        return "画数が違います（" + std::to_string(verdict.expectedStrokes) + " 画のところ " + std::to_string(drawnStrokes)
               + " 画）";
    const StrokeNames names(verdict.kanjiStrokes, drawnStrokes);
    if (verdict.lookAlike) {
        const LookAlikeSlip &slip = *verdict.lookAlike;
        const std::size_t first = names.firstOf(slip.kanji);
        for (const std::size_t s : slip.strokes)
            misfits.push_back(first + s - 1);
        return "「" + cp932::toUtf8(slip.character) + "」に見えます（" + names.list(misfits) + "を見直してください）";
    }
    if (verdict.outOfLine) {
        const std::size_t k = *verdict.outOfLine;
        return std::to_string(k) + " 字目が " + std::to_string(k - 1) + " 字目の右に並んでいません";
    }
    return misfitLine(verdict, names, misfits);
}

} // namespace

VerdictWords describeVerdict(const DrawingVerdict &verdict, std::size_t drawnStrokes)
{
    VerdictWords words;
    words.line = cp932::fromUtf8(wordsOf(verdict, drawnStrokes, words.strokes));
    return words;
}

DrawingReview reviewDrawing(const DrillState &state)
{
    DrawingReview review;
    review.drawn = state.drawnPaths;
    const ReferenceStrokes *reference = referenceStrokes(state);
    if (const auto compound = drawableCompound(reference, state.answerText))
        review.expected = padLayout(*compound);
    const DrawingVerdict verdict =
        judgeDrawing(padDrawing(state), {state.answerText, state.answerCode, reference}, drawingRule(state));
    review.kanjiStrokes = verdict.kanjiStrokes;
    VerdictWords words = describeVerdict(verdict, state.drawnCode.size() / 2);
    review.misfits = std::move(words.strokes);
    review.tolerantJudgeTakes = state.tolerantJudge != 1 && drawingAnswersQuestion(state, DrawingRule::Tolerant);
    review.line = review.tolerantJudgeTakes ? cp932::fromUtf8("設定メニューの「ゆるやかに判定する」なら正解でした")
                                            : std::move(words.line);
    return review;
}

} // namespace fudemaru
