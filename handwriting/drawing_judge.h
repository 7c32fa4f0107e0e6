#pragma once

#include "handwriting/reference_strokes.h"
#include "handwriting/stroke_code.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fudemaru {

// A drawing as the pad took it: its stroke code and each finished stroke's points (press,
// moves, release), one path per pair of the code.
struct Drawing {
    std::string_view code;
    std::span<const StrokePath> strokes;
};

// How drawings are judged: by their stroke code alone, or forgivingly (the setting
// ゆるやかに判定する).
enum class DrawingRule { Exact, Tolerant };

// A compound of the word list as a drawing is judged against it: its headword (Shift-JIS)
// and stored stroke code, and the reference strokes of the program folder (none when the
// file is missing or damaged).
struct JudgedCompound {
    std::string_view headword;
    std::string_view code;
    const ReferenceStrokes *reference = nullptr;
};

// Whose strokes the learner's size is taken from, for the movement rule: each kanji's
// own, or the whole compound's.
enum class SizeEstimate { PerKanji, PerCompound };

// The movement rule. A drawn stroke's movement (release minus press) may lie max(floor,
// share × the reference movement's length) from the reference stroke's movement at the
// learner's size. A stroke that goes against its reference (an angle of more than
// `opposite` degrees between them) never fits, once the reference movement is
// `directionFrom` pixels long: the direction of a shorter one (a dot) is lost in the
// hand's error.
struct ReferenceTolerance {
    double floor;
    double share;
    double opposite;
    double directionFrom;
    SizeEstimate size;
};

// The floor matters most: short strokes drawn at half size move a few pixels and the pen
// lands a few pixels off, so a floor below 20 px refuses many hurried and sloppy drawings,
// and the opposite rule is kept from 12 px on. The size per kanji beats the size per
// compound: the kanji of a compound are seldom drawn at one size. `fudemaru-judge-stats`
// (tools/judge-stats) prints what each simulated hand gets on the first try.
inline constexpr ReferenceTolerance referenceTolerance{20.0, 0.7, 90.0, 12.0, SizeEstimate::PerKanji};

// The place rule. Each kanji's reference box is fitted to the kanji as drawn (fitKanji:
// scale, shift and a small turn), and every press and release point must lie within
// max(floor, share × the fitted size) of its reference point. Beyond that, the kanji of a
// compound stand left to right: the centre of each fitted box lies at least `inLine` ×
// the mean fitted size of the two right of the one before, so that one kanji built of a
// compound's two (好 for 女子) is refused.
// A kanji is refused for a look-alike whose fit's squared error is below `lookAlike` × its
// own (0 turns the rule off, which only the measurements do).
struct PlaceTolerance {
    double floor;
    double share;
    double inLine;
    double lookAlike;
};

// The share matters little to the hands measured down to 0.30, below which the sloppy
// hand loses more; 0.30 still refuses a stroke put a third of the kanji away. The
// look-alike factor trades the mouse hand's first try for look-alikes told apart: 1.3
// keeps every simulated hand at its aim for the first try while refusing most drawings
// of one look-alike for the other. 日/曰, which differ in nothing
// but their proportions, stay confused now and then under a hand that stretches width
// and height by up to 16% each. `fudemaru-judge-stats --sweep-place` prints the shares for
// each share and factor, and the look-alike pairs.
inline constexpr PlaceTolerance placeTolerance{12.0, 0.30, 0.60, 1.3};

struct JudgeTolerances {
    ReferenceTolerance movement = referenceTolerance;
    PlaceTolerance place = placeTolerance;
};

// How one drawn stroke fits its reference stroke or stored pair.
enum class StrokeFit {
    Fits,
    Direction, // turned too far, drawn the opposite way, or (by the code) another pair
    TooShort,
    TooLong,
    Start,     // begun in the wrong place
};

// A kanji of the drawing that fits another kanji better than the asked one.
struct LookAlikeSlip {
    std::size_t kanji = 0;            // which kanji of the compound, from 0
    std::string character;            // the kanji it looks like (two Shift-JIS bytes)
    std::vector<std::size_t> strokes; // the strokes that tell the two apart, from 1 within the kanji
};

struct DrawingVerdict {
    bool right = false;
    bool byReference = false;            // judged by the reference strokes
    std::size_t expectedStrokes = 0;     // by the compound's reference strokes or its code, as judged
    std::vector<std::size_t> kanjiStrokes; // each kanji's stroke count, when its reference strokes are known
    // One per drawn stroke when the drawing has as many strokes as expected; empty otherwise
    // (a stroke left out or added never fits).
    std::vector<StrokeFit> strokes;
    std::optional<LookAlikeSlip> lookAlike;
    // The first kanji (from 1) that does not stand right of the one before.
    std::optional<std::size_t> outOfLine;
};

// The reference strokes of a headword that the judge and the review may lay out on the
// pad: nothing when a character has none, or when the headword has more kanji than the
// pad is pixels wide (such a compound is not even a pixel a kanji, and its strokes would
// cost memory by the gigabyte).
std::optional<CompoundStrokes> drawableCompound(const ReferenceStrokes *reference, std::string_view headword);

// The one judge of a drawing for a compound.
// - Exact: the drawn code equals the stored code; a stroke fits when its pair is equal.
// - Tolerant, for a compound without reference strokes: the tolerant code rule
//   (strokeCodeMatches).
// - Tolerant, with reference strokes: the drawn strokes go to the kanji in order, by each
//   kanji's stroke count; every stroke must keep the movement rule and the place rule, the
//   kanji must stand left to right, and no kanji may fit one of its look-alikes
//   (ReferenceStrokes::lookAlikes) better than itself.
DrawingVerdict judgeDrawing(const Drawing &drawing, const JudgedCompound &compound, DrawingRule rule,
                            const JudgeTolerances &tolerances = {});

} // namespace fudemaru
