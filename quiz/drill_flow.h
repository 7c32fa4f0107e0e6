#pragma once

#include "quiz/drill_state.h"
#include "quiz/drill_view.h"

#include <functional>

namespace fudemaru {

// The pseudo-random generator questions are drawn from: the C runtime's rand() in the
// program, a fixed sequence in tests.
using RandomSource = std::function<int()>;

// The order of steps of a drill, from its first question to its end, over the drill
// state and the main window's view of it.
class DrillFlow {
public:
    DrillFlow(DrillState &state, DrillView &view, RandomSource random);

    // Steps 1 to 6 of the first question of a drill (the question-settings dialog has
    // recorded the options, cleared the lists and set entryCount before).
    void firstDraw();
    // The time-limit step that ends every draw.
    void applyTimeLimit();

    void NextQuestion();
    void ResultCheck();

    // The commands and the timer's tick.
    void resultCommand();
    void stopCommand();
    void timerTick();

private:
    DrillState &state_;
    DrillView &view_;
    RandomSource random_;
    bool resultOpen_ = false; // a Result command is judging: the countdown waits
};

} // namespace fudemaru
