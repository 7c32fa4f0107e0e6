#include "quiz/drill_state.h"

namespace fudemaru {

void DrillState::setStartValues()
{
    penDown = 0;
    questionTotal = 10;
    writeMode = 0;
    askedCount = 0;
    replayIndex = 0;
    noRandom = 0;
    sameQuestion = 0;
    errorOnly = 0;
    atariCount = 0;
    hazureCount = 0;
    lastHazureCount = 0;
    timeLimit = 5;
    lastQuestionNum = 10;
    lastQuestionFile = 0;
    drawnCode.clear();
    drawnPaths.clear();
}

} // namespace fudemaru
