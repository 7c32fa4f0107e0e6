#pragma once

#include "quiz/answer_grade.h"

namespace fudemaru {

// Where the drill flow tells of each question it shows and each answer it judges, for the
// learner's history to keep.
class AnswerRecorder {
public:
    virtual ~AnswerRecorder() = default;
    // A question has just been shown: its answer time starts.
    virtual void questionShown() = 0;
    // The answer to the question shown last was judged (answerMs is the recorder's to
    // fill in).
    virtual void answered(const JudgedAnswer &answer) = 0;
};

} // namespace fudemaru
