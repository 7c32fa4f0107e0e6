#include "quiz/new_entry_check.h"

#include "quiz/answer_check.h"
#include "quiz/drawing_review.h"

#include <algorithm>

namespace fudemaru {

std::optional<std::string> newEntryDrawingFault(const DrillState &state, std::string_view headword,
                                                const Drawing &drawing)
{
    DrawingVerdict verdict = judgeDrawing(drawing, {headword, {}, referenceStrokes(state)}, DrawingRule::Tolerant);
    if (!verdict.byReference)
        return std::nullopt;
    const std::size_t drawn = drawing.code.size() / 2;
    if (drawn == verdict.expectedStrokes) {
        if (std::find(verdict.strokes.begin(), verdict.strokes.end(), StrokeFit::Direction) == verdict.strokes.end())
            return std::nullopt;
        // The other faults are left to the learner's hand.
        std::replace_if(verdict.strokes.begin(), verdict.strokes.end(), [](StrokeFit f) { return f != StrokeFit::Direction; },
                        StrokeFit::Fits);
        verdict.lookAlike.reset();
        verdict.outOfLine.reset();
    }
    return describeVerdict(verdict, drawn).line;
}

} // namespace fudemaru
