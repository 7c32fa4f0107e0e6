#pragma once

#include "handwriting/drawing_judge.h"
#include "quiz/drill_state.h"

#include <optional>
#include <string>
#include <string_view>

namespace fudemaru {

// What is wrong with the drawing of a compound about to be added, as the line to show
// (Shift-JIS): its stroke count when that differs from the compound's reference strokes,
// or else the strokes drawn the wrong way, by the judge of drawings with reference
// strokes. Nothing when neither is wrong, or when the compound has no reference strokes
// (no file, or a character without strokes), since then nothing tells a wrong drawing
// from a right one. Only these two are asked about: they are what the stored code
// records of a stroke.
std::optional<std::string> newEntryDrawingFault(const DrillState &state, std::string_view headword,
                                                const Drawing &drawing);

} // namespace fudemaru
