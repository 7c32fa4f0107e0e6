#pragma once

#include "quiz/drill_state.h"
#include "quiz/drill_view.h"
#include "quiz/selection.h"

namespace fudemaru {

// The order of steps of a drill, from its first question to its end, over the drill
// state and the main window's view of it. Errors of the library family (a dictionary
// that cannot be read, an index past its end) leave the steps before them done and reach
// the caller, whose event guard shows them.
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

    // The commands and the timer's tick. Each question is judged once: while a Result
    // command is open (its message boxes, the self-grading dialog, the summary) the
    // countdown waits and a further Result command does nothing.
    void resultCommand();
    void stopCommand();
    void timerTick();

private:
    void drawEntryLine(std::int32_t drawn);
    void present();
    void countAnswer(bool correct);
    void recordWrongAnswer();
    void clearQuestionDisplays();
    void clearPad();
    // The displays, the pad and the counters of a drill that has ended or was stopped.
    void clearDrill();

    DrillState &state_;
    DrillView &view_;
    RandomSource random_;
    bool resultOpen_ = false; // a Result command is judging: the countdown waits
};

} // namespace fudemaru
