#pragma once

#include "handwriting/stroke_code.h"
#include "quiz/drill_state.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fudemaru {

// A drawing as a pad keeps it, stroke by stroke in the order the strokes were finished:
// each stroke's movement (end minus start) and its points.
struct PadDrawing {
    std::span<const StrokeMovement> movements;
    std::span<const StrokePath> paths;
};

// What is wrong with the drawing of a compound about to be added, as the line to show
// (Shift-JIS): its stroke count when that differs from the compound's reference strokes,
// or else the strokes drawn the wrong way (judgeByReference). Nothing when the drawing
// fits, or when the compound has no reference strokes (referenceCompound: no file, or a
// character without strokes), since then nothing tells a wrong drawing from a right one.
std::optional<std::string> newEntryDrawingFault(const DrillState &state, std::string_view headword,
                                                const PadDrawing &drawing);

} // namespace fudemaru
