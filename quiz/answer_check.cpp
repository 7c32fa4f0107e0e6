#include "quiz/answer_check.h"

#include "data/accepted_answers.h"
#include "platform/cp932.h"

namespace fudemaru {

AnswerBranch answerBranch(const DrillState &state)
{
    if (state.writeMode == 0)
        return AnswerBranch::Reading;
    return state.yojiMode != 0 ? AnswerBranch::Idiom : AnswerBranch::Drawn;
}

bool typedAnswerCorrect(const DrillState &state, std::string_view typed)
{
    return typed == state.answerText;
}

bool drawnAnswerCorrect(DrillState &state)
{
    state.altMatched = 0;
    lookupAcceptedAnswers(state);
    return state.drawnCode == state.answerCode || state.altMatched == 1;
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
