#pragma once

#include "quiz/drill_state.h"

#include <string>
#include <string_view>

namespace fudemaru {

// How the answer to the current question is given and judged.
enum class AnswerBranch {
    Reading, // typed reading of a compound or an idiom
    Idiom,   // typed idiom from its meaning
    Drawn,   // kanji of a compound drawn on the pad
};

AnswerBranch answerBranch(const DrillState &state);

// A typed answer is correct when it equals answerText byte for byte: no trimming, no
// folding of case, width or kana.
bool typedAnswerCorrect(const DrillState &state, std::string_view typed);

// A drawn answer is correct when drawnCode equals answerCode or the accepted-answers file
// holds it for the question. Sets altMatched to 0 and runs that lookup, every time.
bool drawnAnswerCorrect(DrillState &state);

// The feedback texts, as Shift-JIS bytes.
std::string correctMessage();
std::string wrongMessage(std::string_view answerText);

} // namespace fudemaru
