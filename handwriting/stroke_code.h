#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fudemaru {

// The two digits of one pen stroke, judged only by its press and release points.
struct StrokeDigits {
    std::int32_t dx; // 0: within 5 px horizontally, 1: went right, 2: went left
    std::int32_t dy; // 1: within 5 px vertically, 2: moved up or down
};

// How far a stroke went: its release point minus its press point, in pad pixels (x to the
// right, y down). Wide enough for any two 32-bit points.
struct StrokeMovement {
    std::int64_t dx;
    std::int64_t dy;
    bool operator==(const StrokeMovement &) const = default;
};

// A point on a pad, in pad pixels.
struct PadPoint {
    std::int32_t x;
    std::int32_t y;
    bool operator==(const PadPoint &) const = default;
};

// The points of one finished stroke as the pad received them: the press, the moves while
// the pen was down, the release.
using StrokePath = std::vector<PadPoint>;

StrokeMovement strokeMovement(std::int32_t startX, std::int32_t startY, std::int32_t endX, std::int32_t endY);

StrokeDigits strokeDigits(StrokeMovement movement);
StrokeDigits strokeDigits(std::int32_t startX, std::int32_t startY, std::int32_t endX, std::int32_t endY);

// The decimal text of the digits, horizontal first: "01", "02", "11", "12", "21" or "22".
std::string strokePair(StrokeDigits digits);

} // namespace fudemaru
