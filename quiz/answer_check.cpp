#include "quiz/answer_check.h"

#include "handwriting/reference_match.h"
#include "handwriting/stroke_match.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "quiz/drill_files.h"
#include "quiz/entry.h"
#include "quiz/idiom_spelling.h"

namespace fudemaru {

AnswerBranch answerBranch(const DrillState &state)
{
    if (state.writeMode == 0)
        return AnswerBranch::Reading;
    return state.yojiMode != 0 ? AnswerBranch::Idiom : AnswerBranch::Drawn;
}

bool typedAnswerCorrect(const DrillState &state, std::string_view typed)
{
    if (answerBranch(state) == AnswerBranch::Idiom)
        return sameIdiom(typed, state.answerText);
    return typed == state.answerText;
}

bool drawingMatches(const DrillState &state, std::string_view storedCode)
{
    return strokeCodeMatches(storedCode, state.drawnCode, state.drawnMovements,
                             state.tolerantJudge == 1 ? StrokeJudge::Tolerant : StrokeJudge::Exact);
}

std::optional<CompoundStrokes> referenceCompound(const DrillState &state, std::string_view headword)
{
    if (headword.size() / 2 > static_cast<std::size_t>(padWidth))
        return std::nullopt;
    const ReferenceStrokes *file = state.referenceStrokes.get(state.appDir + "dictionary/kanji-strokes.dat");
    return file ? file->compound(headword) : std::nullopt;
}

bool drawingMatchesCompound(const DrillState &state, std::string_view headword, std::string_view storedCode)
{
    if (state.tolerantJudge != 1)
        return drawingMatches(state, storedCode);
    const auto compound = referenceCompound(state, headword);
    return tolerantDrawingMatches(compound ? &*compound : nullptr, storedCode, state.drawnCode, state.drawnMovements);
}

bool drawingMatchesAHomophone(const DrillState &state)
{
    if (state.questionText.empty())
        return false;
    bool matched = false;
    LineSplitter splitter([&](std::string_view line) {
        const EntryParts parts = splitEntry(line);
        matched = parts.reading == state.questionText && drawingMatchesCompound(state, parts.headword, parts.third);
        return !matched;
    });
    readLines(state.dictPath, splitter);
    return matched;
}

bool drawnAnswerCorrect(DrillState &state)
{
    state.altMatched = 0;
    lookupAcceptedAnswers(state);
    return drawingMatchesCompound(state, state.answerText, state.answerCode) || state.altMatched == 1
           || drawingMatchesAHomophone(state);
}

std::string correctMessage()
{
    return cp932::fromUtf8("正解です");
}

std::string wrongMessage(std::string_view answerText)
{
    return cp932::fromUtf8("不正解です\n正解は、") + std::string(answerText) + cp932::fromUtf8(" です");
}

} // namespace fudemaru
