#pragma once

#include "handwriting/reference_strokes.h"
#include "handwriting/stroke_code.h"

#include <span>
#include <string_view>
#include <vector>

namespace fudemaru {

// Whose strokes the learner's size is taken from: each kanji's own, or the whole
// compound's.
enum class SizeEstimate { PerKanji, PerCompound };

// How far a drawn stroke's movement may lie from the reference stroke's movement, both in
// pad pixels at the learner's size: max(floor, share × the reference movement's length).
// A stroke that goes against its reference (an angle of more than `opposite` degrees
// between them) never fits, once the reference movement is `directionFrom` pixels long:
// the direction of a shorter one (a dot) is lost in the hand's error.
struct ReferenceTolerance {
    double floor;
    double share;
    double opposite;
    double directionFrom;
    SizeEstimate size;
};

// Chosen from the figures of fudemaru-judge-stats (tools/judge-stats), which draws every
// shipped compound under four hands, careful to sloppy. The floor matters most: short
// strokes drawn at half size move a few pixels and the pen lands a few pixels off. With a
// share of 0.7 and the opposite rule for every stroke, a floor of 12 px took 64% of
// hurried and 23% of sloppy drawings, 16 px 84% and 44%, 20 px 88% and 62%. Keeping the
// opposite rule from 12 px on (a shorter stroke drawn backwards is off by less than twice
// its length, mostly inside the floor) raised that to 98.5% and 80%. The share 0.7 takes
// every careful and ordinary drawing; 0.9 gains 6 points of sloppy ones but about doubles
// the drawings of other compounds taken, about 1 in 10,000 with 0.7. The size per kanji
// beats the size per compound (hurried 98.5% against 97.9%, sloppy 80% against 73%): the
// kanji of a compound are seldom drawn at one size.
inline constexpr ReferenceTolerance referenceTolerance{20.0, 0.7, 90.0, 12.0, SizeEstimate::PerKanji};

// How one drawn stroke fits its reference stroke.
enum class StrokeFit {
    Fits,
    Direction, // turned too far, or drawn the opposite way
    Length,    // in about the right direction, but too long or too short
};

struct ReferenceJudgement {
    bool right = false;
    // One per drawn stroke when the drawing has as many strokes as the compound; empty
    // otherwise (a stroke left out or added never fits).
    std::vector<StrokeFit> strokes;
};

// Judges a drawing (its strokes' movements in writing order) against a compound's reference
// strokes: the drawn strokes go to the kanji in order, by each kanji's stroke count, and
// every stroke must fit at the learner's size, estimated from the drawing itself.
ReferenceJudgement judgeByReference(std::span<const StrokeMovement> drawn, const CompoundStrokes &reference,
                                    const ReferenceTolerance &tolerance = referenceTolerance);

// The tolerant judge of a drawing (its code and movements) for one compound with the
// stored code: the compound's reference strokes judge it when it has them
// (judgeByReference), and the tolerant code rule when it has none.
bool tolerantDrawingMatches(const CompoundStrokes *reference, std::string_view stored, std::string_view drawnCode,
                            std::span<const StrokeMovement> movements,
                            const ReferenceTolerance &tolerance = referenceTolerance);

// The number of strokes of a compound.
std::size_t strokeCount(const CompoundStrokes &reference);

} // namespace fudemaru
