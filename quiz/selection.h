#pragma once

#include "quiz/drill_state.h"

#include <cstdint>
#include <functional>
#include <string>

namespace fudemaru {

// The pseudo-random generator questions are drawn from: the C runtime's rand() in the
// program, a fixed sequence in tests. Values are not negative.
using RandomSource = std::function<int()>;

// A random line index below entryCount that differs from lastPick: values of the
// generator mod entryCount, drawn until one differs. With fewer than two lines no other
// index exists and the pick is 0, repeat or not.
std::int32_t randomPick(std::int32_t entryCount, std::int32_t lastPick, const RandomSource &random);

// The entry line of the question that follows `drawn` questions of the drill (drawn is
// the value askedCount and replayIndex hold before the question is counted), by the
// first case that applies:
//   same questions: line `drawn` of moPrevQuestion;
//   mistakes only:  line `drawn` of moError (a line past the end of either list is empty);
//   a pool:         line `drawn` of the pool's lines, or line randomPick() of them (which
//                   becomes lastPick) when the pool is not in order;
//   file order:     line `drawn` of the dictionary file;
//   random:         line randomPick() of the file, which becomes lastPick.
// The file is read afresh at dictPath; FileOpenError when it cannot be, ListIndexError
// when the index lies past its end (lastPick is updated before the file is read).
std::string chooseEntryLine(DrillState &state, std::int32_t drawn, const RandomSource &random);

} // namespace fudemaru
