#include "quiz/answer_grade.h"

namespace fudemaru {

AnswerGrade gradeOf(const JudgedAnswer &answer)
{
    if (answer.timedOut || (!answer.right && !answer.accepted))
        return AnswerGrade::Again;
    if (answer.accepted || answer.onlyTolerant)
        return AnswerGrade::Hard;
    const std::int64_t perUnit = answer.strokes ? quickAnswer.perStrokeMs : quickAnswer.perCharacterMs;
    const std::int64_t quick = quickAnswer.baseMs + perUnit * static_cast<std::int64_t>(answer.expectedSize);
    return answer.answerMs <= quick ? AnswerGrade::Easy : AnswerGrade::Good;
}

} // namespace fudemaru
