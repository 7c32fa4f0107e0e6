#include "quiz/answer_check.h"

#include "data/accepted_answers.h"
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

Drawing padDrawing(const DrillState &state)
{
    return {state.drawnCode, state.drawnPaths};
}

DrawingRule drawingRule(const DrillState &state)
{
    return state.tolerantJudge == 1 ? DrawingRule::Tolerant : DrawingRule::Exact;
}

const ReferenceStrokes *referenceStrokes(const DrillState &state)
{
    return state.referenceStrokes.get(state.appDir + "dictionary/kanji-strokes.dat");
}

DrawingVerdict judgeDrawingFor(const DrillState &state, std::string_view headword, std::string_view storedCode)
{
    return judgeDrawingFor(state, headword, storedCode, drawingRule(state));
}

DrawingVerdict judgeDrawingFor(const DrillState &state, std::string_view headword, std::string_view storedCode,
                               DrawingRule rule)
{
    // The exact rule needs no reference strokes: the file is read only for the tolerant one.
    const ReferenceStrokes *reference = rule == DrawingRule::Tolerant ? referenceStrokes(state) : nullptr;
    return judgeDrawing(padDrawing(state), {headword, storedCode, reference}, rule);
}

bool drawingMatches(const DrillState &state, std::string_view storedCode)
{
    return drawingMatches(state, storedCode, drawingRule(state));
}

bool drawingMatches(const DrillState &state, std::string_view storedCode, DrawingRule rule)
{
    return judgeDrawing(padDrawing(state), {{}, storedCode, nullptr}, rule).right;
}

bool drawingMatchesAHomophone(const DrillState &state)
{
    return drawingMatchesAHomophone(state, drawingRule(state));
}

bool drawingMatchesAHomophone(const DrillState &state, DrawingRule rule)
{
    if (state.questionText.empty())
        return false;
    bool matched = false;
    LineSplitter splitter([&](std::string_view line) {
        const EntryParts parts = splitEntry(line);
        matched = parts.reading == state.questionText && judgeDrawingFor(state, parts.headword, parts.third, rule).right;
        return !matched;
    });
    readLines(state.dictPath, splitter);
    return matched;
}

bool drawnAnswerCorrect(DrillState &state)
{
    state.altMatched = 0;
    lookupAcceptedAnswers(state);
    return judgeDrawingFor(state, state.answerText, state.answerCode).right || state.altMatched == 1
           || drawingMatchesAHomophone(state);
}

bool drawingAnswersQuestion(const DrillState &state, DrawingRule rule)
{
    const auto matches = [&](std::string_view code) { return drawingMatches(state, code, rule); };
    return judgeDrawingFor(state, state.answerText, state.answerCode, rule).right
           || acceptedAnswerFound(acceptedAnswersPath(state.appDir), state.questionText, state.drawnCode.size(), matches)
           || drawingMatchesAHomophone(state, rule);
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
