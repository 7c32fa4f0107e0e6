#include "quiz/new_entry_check.h"

#include "handwriting/reference_match.h"
#include "quiz/answer_check.h"
#include "quiz/drawing_faults.h"

namespace fudemaru {

std::optional<std::string> newEntryDrawingFault(const DrillState &state, std::string_view headword,
                                                const PadDrawing &drawing)
{
    const std::optional<CompoundStrokes> reference = referenceCompound(state, headword);
    if (!reference)
        return std::nullopt;
    const std::size_t expected = strokeCount(*reference);
    if (drawing.movements.size() != expected)
        return strokeCountLine(expected, drawing.movements.size());
    // Only the direction counts here: it is what a stroke's pair of the code records.
    const Misfits misfits{misfitsOf(judgeByReference(drawing.movements, *reference)).direction, {}};
    if (misfits.direction.empty())
        return std::nullopt;
    return misfitLine(misfits);
}

} // namespace fudemaru
