#include "handwriting/stroke_code.h"

namespace fudemaru {

StrokeDigits strokeDigits(std::int32_t startX, std::int32_t startY, std::int32_t endX, std::int32_t endY)
{
    // Widened so that points near the ends of the 32-bit range compare without overflow.
    const std::int64_t sx = startX, sy = startY, ex = endX, ey = endY;
    StrokeDigits digits{};
    if (ex + 5 < sx || ex - 5 > sx)
        digits.dx = sx > ex ? 2 : 1;
    else
        digits.dx = 0;
    digits.dy = (ey + 5 < sy || ey - 5 > sy) ? 2 : 1;
    return digits;
}

std::string strokePair(StrokeDigits digits)
{
    return std::to_string(digits.dx) + std::to_string(digits.dy);
}

} // namespace fudemaru
