#pragma once

#include "quiz/drill_state.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace fudemaru {

// The accepted-answers file: extra stroke codes that count as correct for a question,
// one "question text=code" line each, beside the executable.
std::string acceptedAnswersPath(const DrillState &state);

// One line of the lookup: when the question text occurs in the line (as bytes, anywhere),
// the text after the line's first "=" (the whole line without one) is judged against the
// drawing by the judge in force (drawingMatches: exact unless the tolerant judge is on);
// a match sets altMatched to 1. Nothing else is changed.
void dspline(DrillState &state, std::string_view line, std::string_view questionText, std::int32_t index);

// Runs dspline over the first 32000 lines of the file. A file that is missing or cannot
// be read accepts nothing and reports nothing.
void lookupAcceptedAnswers(DrillState &state);

// Appends questionText "=" drawnCode and CR LF as a line of its own; false when the file
// cannot be written.
bool appendAcceptedAnswer(const DrillState &state);

// The message shown when the append fails (Shift-JIS bytes).
std::string acceptedAnswerAppendFailedMessage();

} // namespace fudemaru
