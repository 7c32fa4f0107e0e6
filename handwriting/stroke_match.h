#pragma once

#include "handwriting/stroke_code.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace fudemaru {

// How a drawing is compared with a stored stroke code.
enum class StrokeJudge {
    Exact,    // the codes are equal, byte for byte
    Tolerant, // also pairs that a movement near the 5-pixel line turned into others
};

// The tolerant judge's margins around the 5-pixel line, in pixels. A movement of up to
// 5 + still pixels may stand for "no movement"; one of more than 5 - moved pixels, in
// the stored direction, may stand for "moved".
struct JudgeMargins {
    std::int64_t still;
    std::int64_t moved;
};

// Long strokes drawn a little aslant, and strokes the stored code holds level or upright
// although they lean up to 8 degrees, cross the line by several pixels: up to 11 pixels
// may still be "no movement". Short strokes of a kanji drawn a little small fall short of
// it: 2 pixels in the stored direction may still be "moved". The moved margin is the
// smallest that lets careful drawings match on the first try at the aim (90%); the still
// margin the smallest that then also reaches the aim for ordinary drawings (50%): wider
// margins gain little on careful drawings and accept more drawings of other compounds
// with as many strokes. `fudemaru-judge-stats --sweep` (tools/judge-stats) prints the
// shares for every pair of margins.
inline constexpr JudgeMargins tolerantMargins{6, 4};

// Whether one drawn movement may stand for the stored pair (two digits) under the
// tolerant judge. A movement to the right never stands for a pair that goes left, nor
// the reverse.
bool movementFitsPair(StrokeMovement movement, std::string_view pair, JudgeMargins margins = tolerantMargins);

// Whether a drawing, given as its code and its strokes' movements (one per pair, in
// order), is right for the stored code. Exact: the codes are equal. Tolerant: equal, or
// the same number of strokes and each movement fits its stored pair. A stored code that
// is not well formed (odd length, other digits) then matches only when equal, and so does
// a drawing whose movements do not go with its code.
bool strokeCodeMatches(std::string_view stored, std::string_view drawnCode, std::span<const StrokeMovement> movements,
                       StrokeJudge judge, JudgeMargins margins = tolerantMargins);

} // namespace fudemaru
