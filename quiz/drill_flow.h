#pragma once

#include "quiz/answer_recorder.h"
#include "quiz/drill_options.h"
#include "quiz/drill_state.h"
#include "quiz/drill_view.h"
#include "quiz/selection.h"

#include <optional>
#include <string>

namespace fudemaru {

// The order of steps of a drill, from its first question to its end, over the drill
// state and the main window's view of it. Errors of the library family (a dictionary
// that cannot be read, an index past its end) leave the steps before them done and reach
// the caller, whose event guard shows them.
class DrillFlow {
public:
    DrillFlow(DrillState &state, DrillView &view, RandomSource random);

    // Starts a drill with its options (the question-settings dialog has recorded them in
    // the drill state's fields and checked them): clears the lists the drill will not
    // replay, counts the list's entries, draws and shows the first question from the pool
    // when the drill has one (DrillState::pool), enters the Running state and starts the
    // countdown when the time limit is on.
    void start(const DrillOptions &options, std::optional<DrillState::Pool> pool);
    // Draws and shows the first question of a drill and counts it (the lists cleared and
    // entryCount set before).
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

    // Where each question shown and each answer judged is told from now on; none keeps
    // nothing.
    void setRecorder(AnswerRecorder *recorder) { recorder_ = recorder; }

private:
    void judge(bool timedOut);
    // The answer being judged, as the history keeps it, with what ResultCheck found.
    JudgedAnswer answerAsJudged(bool right, std::string typed) const;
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
    AnswerRecorder *recorder_ = nullptr;
    std::optional<JudgedAnswer> judged_; // what the last ResultCheck judged
    QuestionType type_ = QuestionType::Reading;
};

} // namespace fudemaru
