#include "quiz/drill_options.h"

namespace fudemaru {

DrillOptions drillOptions(const DrillState &state, DrillOrder order, GradeRange range)
{
    DrillOptions options;
    options.list = state.yojiMode != 0 ? WordList::Idioms : WordList::Compounds;
    if (state.writeMode != 0)
        options.type = options.list == WordList::Idioms ? QuestionType::Meaning : QuestionType::Writing;
    options.order = order;
    options.range = range;
    options.judge = state.tolerantJudge == 1 ? DrawingRule::Tolerant : DrawingRule::Exact;
    // As the start of a drill keeps the lists: a flag counts when it is exactly 1.
    if (state.sameQuestion == 1)
        options.replay = DrillOptions::Replay::SameQuestions;
    else if (state.errorOnly == 1)
        options.replay = DrillOptions::Replay::MistakesOnly;
    options.fileOrder = state.noRandom != 0;
    return options;
}

} // namespace fudemaru
