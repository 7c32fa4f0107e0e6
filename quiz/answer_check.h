#pragma once

#include "handwriting/drawing_judge.h"
#include "quiz/drill_state.h"

#include <optional>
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
// folding of case, width or kana. An idiom typed from its meaning may also be written in
// its other standard spelling: the kanji written twice in place of 々, or the older kanji
// of the official rewriting list (quiz/idiom_spelling.h).
bool typedAnswerCorrect(const DrillState &state, std::string_view typed);

// The drawing on the main pad, and the rule in force: tolerant when tolerantJudge is 1.
Drawing padDrawing(const DrillState &state);
DrawingRule drawingRule(const DrillState &state);

// The program folder's reference strokes (dictionary/kanji-strokes.dat, read when first
// asked for), or null when the file is missing or damaged.
const ReferenceStrokes *referenceStrokes(const DrillState &state);

// The verdict on the drawing on the main pad for a compound of the word list, given as its
// headword and stored code, by the rule in force (judgeDrawing).
DrawingVerdict judgeDrawingFor(const DrillState &state, std::string_view headword, std::string_view storedCode);
// The same by the rule given, whichever is in force.
DrawingVerdict judgeDrawingFor(const DrillState &state, std::string_view headword, std::string_view storedCode,
                               DrawingRule rule);

// Whether the drawing on the main pad is right for a stored stroke code alone, by the rule
// in force: the codes of the accepted-answers file are judged by the code rule.
bool drawingMatches(const DrillState &state, std::string_view storedCode);
bool drawingMatches(const DrillState &state, std::string_view storedCode, DrawingRule rule);

// Whether some entry of the drill's word list whose reading is exactly questionText (not
// empty) is a compound the drawing is right for (judgeDrawingFor): in writing mode the question
// shows only the reading, so any compound read that way is an answer to it. The list is read afresh
// at dictPath, as the drill reads it; a list that cannot be read accepts nothing and
// reports nothing.
bool drawingMatchesAHomophone(const DrillState &state);
bool drawingMatchesAHomophone(const DrillState &state, DrawingRule rule);

// Whether the drawing on the main pad answers the question by the rule given, as the
// Result command would judge it under that rule (the compound asked, the accepted answers,
// the compounds of the same reading), the drill state only read.
bool drawingAnswersQuestion(const DrillState &state, DrawingRule rule);

// A drawn answer is correct when the drawing matches the asked compound (answerText with
// answerCode), a code the accepted-answers file holds for the question, or another
// compound with the same reading.
// Sets altMatched to 0 and runs the accepted-answers lookup, every time; the word list is
// read only when neither of the first two matched.
bool drawnAnswerCorrect(DrillState &state);

// The feedback texts, as Shift-JIS bytes.
std::string correctMessage();
std::string wrongMessage(std::string_view answerText);

} // namespace fudemaru
