#pragma once

#include "handwriting/reference_strokes.h"

#include <span>

namespace fudemaru {

// How close two kanji of one stroke count must be to count as look-alikes: with the
// first's reference fitted to the second's (fitKanji), every press and release point
// within this share of the fitted size of the other's. Well beyond the judge's own
// tolerance for where a stroke lies (strokePlaceTolerance), so that every kanji a hand
// could drift towards is among them: a kanji outside it is refused by that tolerance.
inline constexpr double lookAlikeShare = 0.6;

// Whether `other` looks like `asked` (same stroke count, lookAlikeShare).
bool looksAlike(std::span<const ReferenceStroke> asked, std::span<const ReferenceStroke> other);

} // namespace fudemaru
