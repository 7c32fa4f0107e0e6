#pragma once

#include "handwriting/reference_match.h"

#include <cstddef>
#include <string>
#include <vector>

namespace fudemaru {

// The strokes of a drawing that are off, by their numbers from 1 in writing order.
struct Misfits {
    std::vector<std::size_t> direction; // turned too far or drawn the opposite way
    std::vector<std::size_t> length;    // too long or too short
};

// The misfits of a judgement by reference strokes.
Misfits misfitsOf(const ReferenceJudgement &judgement);

// The lines that tell the learner what is wrong with a drawing, as Shift-JIS bytes.
// 「画数が違います（15 画のところ 14 画）」: the count expected first, the count drawn second.
std::string strokeCountLine(std::size_t expected, std::size_t drawn);
// 「3 画目の向きが違います」「2 画目と 3 画目の向き、5 画目の長さが違います」, or
// 「書き方が違います」 when no stroke is named.
std::string misfitLine(const Misfits &misfits);

} // namespace fudemaru
