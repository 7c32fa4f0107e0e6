#pragma once

#include "handwriting/drawing_judge.h"
#include "handwriting/stroke_code.h"
#include "quiz/drill_state.h"

#include <string>
#include <vector>

namespace fudemaru {

// What the self-grading dialog shows of a wrong drawing: the drawing, the asked compound
// drawn from its reference strokes, which strokes did not fit and one line saying what
// was wrong.
struct DrawingReview {
    std::vector<StrokePath> drawn;    // the learner's strokes as the pad took them, in pad pixels
    std::vector<StrokePath> expected; // the asked compound's reference strokes laid out on the pad
                                      // (padLayout); empty without reference strokes
    // The numbers (from 1, across the compound) of the strokes to look at again; strokes of
    // both drawings share them. Empty when the stroke counts differ.
    std::vector<std::size_t> misfits;
    // The stroke count of each kanji of the compound, from its reference strokes; empty
    // without them.
    std::vector<std::size_t> kanjiStrokes;
    // Under the exact judge: whether the tolerant judge would have taken the drawing.
    bool tolerantJudgeTakes = false;
    std::string line; // Shift-JIS
};

// What a verdict says to the learner about a drawing of drawnStrokes strokes, and the
// strokes it names: a wrong stroke count, a kanji that looks like another (and the strokes
// that tell them apart), a kanji out of line, or the strokes that did not fit and how.
struct VerdictWords {
    std::string line;                 // Shift-JIS
    std::vector<std::size_t> strokes; // from 1, across the compound
};
VerdictWords describeVerdict(const DrawingVerdict &verdict, std::size_t drawnStrokes);

// Reviews the drawing on the main pad against the asked compound (answerText, answerCode)
// with the verdict of the judge in force (judgeDrawingFor's judge, given the reference
// strokes also under the exact rule, which does not look at them): a wrong stroke count, a
// kanji that looks like another, a kanji out of line, or the strokes that did not fit and
// how. Strokes are counted within their kanji (「2 字目の 3 画目」) where the reference
// strokes tell the kanji apart. Under the exact judge the line says so when the tolerant
// judge would have taken the drawing (it is judged again for that, as the Result command
// judges it, accepted answers and compounds of the same reading included).
DrawingReview reviewDrawing(const DrillState &state);

} // namespace fudemaru
