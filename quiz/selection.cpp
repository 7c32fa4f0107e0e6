#include "quiz/selection.h"

#include "data/dictionary.h"

namespace fudemaru {

std::int32_t randomPick(std::int32_t entryCount, std::int32_t lastPick, const RandomSource &random)
{
    if (entryCount <= 0)
        return 0;
    std::int32_t pick = random() % entryCount;
    while (entryCount > 1 && pick == lastPick)
        pick = random() % entryCount;
    return pick;
}

std::string chooseEntryLine(DrillState &state, std::int32_t drawn, const RandomSource &random)
{
    if (state.sameQuestion != 0)
        return state.moPrevQuestion.line(drawn);
    if (state.errorOnly != 0)
        return state.moError.line(drawn);
    std::int32_t pick = drawn;
    if (state.noRandom == 0) {
        pick = randomPick(state.entryCount, state.lastPick, random);
        state.lastPick = pick;
    }
    return entryLine(state.dictPath, pick);
}

} // namespace fudemaru
