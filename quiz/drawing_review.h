#pragma once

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
    std::vector<StrokePath> expected; // each reference stroke from press to release, laid out on the
                                      // pad as the stored codes assume; empty without reference strokes
    // The numbers (from 1) of the strokes that did not fit; strokes of both drawings share
    // them. Empty when the stroke counts differ.
    std::vector<std::size_t> misfits;
    // The stroke count of each kanji of the compound, from its reference strokes; empty
    // without them.
    std::vector<std::size_t> kanjiStrokes;
    // Under the exact judge: whether the tolerant judge would have taken the drawing.
    bool tolerantJudgeTakes = false;
    std::string line; // Shift-JIS
};

// Reviews the drawing on the main pad against the asked compound (answerText, answerCode)
// by the judge in force: the tolerant judge with the compound's reference strokes when it
// has them, with its code rule when not, or the exact judge, under which a stroke did not
// fit when its pair differs from the stored code's. Under the exact judge the line says
// so when the tolerant judge would have taken the drawing (it is judged again for that,
// as the Result command judges it, accepted answers and compounds of the same reading
// included).
DrawingReview reviewDrawing(const DrillState &state);

} // namespace fudemaru
