#include "quiz/answer_grade.h"

namespace fudemaru {

Grade gradeOf(const JudgedAnswer &answer)
{
    if (answer.timedOut || (!answer.right && !answer.accepted))
        return Grade::Again;
    if (answer.accepted || answer.onlyTolerant)
        return Grade::Hard;
    const std::int64_t perUnit = answer.strokes ? quickAnswer.perStrokeMs : quickAnswer.perCharacterMs;
    const std::int64_t quick = quickAnswer.baseMs + perUnit * static_cast<std::int64_t>(answer.expectedSize);
    return answer.answerMs <= quick ? Grade::Easy : Grade::Good;
}

} // namespace fudemaru
