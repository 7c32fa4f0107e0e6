#pragma once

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

// Whether the drawing on the main pad (drawnCode with its movements) is right for a stored
// stroke code, by the judge in force: exact, or tolerant when tolerantJudge is 1.
bool drawingMatches(const DrillState &state, std::string_view storedCode);

// The reference strokes of a compound, from the program folder's file
// (dictionary/kanji-strokes.dat, read when first asked for). Nothing when the file is
// missing or damaged, when a character of the headword has none, or when the headword has
// more kanji than the pad is pixels wide: laid out on the pad such a compound is not even
// a pixel a kanji, and its strokes would cost memory by the gigabyte.
std::optional<CompoundStrokes> referenceCompound(const DrillState &state, std::string_view headword);

// Whether the drawing on the main pad is right for a compound of the word list, given as
// its headword and stored code. The exact judge compares the codes. The tolerant judge
// judges the drawing by the reference strokes when every kanji of the headword has them
// (judgeByReference: a stroke drawn backwards is wrong, whatever the code), and otherwise
// by the tolerant code rule.
bool drawingMatchesCompound(const DrillState &state, std::string_view headword, std::string_view storedCode);

// Whether some entry of the drill's word list whose reading is exactly questionText (not
// empty) is a compound the drawing matches (drawingMatchesCompound): in writing mode the question shows only
// the reading, so any compound read that way is an answer to it. The list is read afresh
// at dictPath, as the drill reads it; a list that cannot be read accepts nothing and
// reports nothing.
bool drawingMatchesAHomophone(const DrillState &state);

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
