#include "quiz/selection.h"

#include "data/dictionary.h"
#include "platform/library_error.h"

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
    if (state.pool) {
        const auto size = static_cast<std::int32_t>(state.pool->lines.size());
        std::int32_t pick = drawn;
        if (!state.pool->inOrder) {
            pick = randomPick(size, state.lastPick, random);
            state.lastPick = pick;
        }
        if (pick < 0 || pick >= size)
            throw ListIndexError(pick);
        return state.pool->lines[static_cast<std::size_t>(pick)];
    }
    std::int32_t pick = drawn;
    if (state.noRandom == 0) {
        pick = randomPick(state.entryCount, state.lastPick, random);
        state.lastPick = pick;
    }
    return entryLine(state.dictPath, pick);
}

} // namespace fudemaru
