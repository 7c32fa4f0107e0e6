#pragma once

#include "handwriting/reference_strokes.h"

#include <span>

namespace fudemaru {

// How close two kanji of one stroke count must be to count as look-alikes: with the
// first's reference fitted to the second's (fitKanji), every press and release point
// within this share of the fitted size of the other's. Well beyond the judge's own
// tolerance for where a stroke lies (placeTolerance), so that every kanji a hand could
// drift towards is among them: a kanji outside it is refused by that tolerance.
inline constexpr double lookAlikeShare = 0.6;

// Kanji whose points all lie this close (a variant written with the same strokes, 口 and
// 囗) are one drawing: no hand can tell them apart, so neither is refused for the other.
inline constexpr double sameDrawingShare = 0.05;

enum class Likeness {
    Same,      // one drawing (sameDrawingShare)
    LookAlike, // some point further than sameDrawingShare, none further than lookAlikeShare
    Apart,     // another stroke count, or some point further than lookAlikeShare
};

// How `other` is like `asked`. Kanji of one stroke are fitted without a turn: a turn of up
// to maxFitDegrees would make every one of them one drawing.
Likeness likeness(std::span<const ReferenceStroke> asked, std::span<const ReferenceStroke> other);

inline bool looksAlike(std::span<const ReferenceStroke> asked, std::span<const ReferenceStroke> other)
{
    return likeness(asked, other) == Likeness::LookAlike;
}

} // namespace fudemaru
