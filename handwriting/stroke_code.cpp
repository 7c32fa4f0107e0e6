#include "handwriting/stroke_code.h"

namespace fudemaru {

StrokeMovement strokeMovement(std::int32_t startX, std::int32_t startY, std::int32_t endX, std::int32_t endY)
{
    return {std::int64_t{endX} - startX, std::int64_t{endY} - startY};
}

StrokeDigits strokeDigits(StrokeMovement movement)
{
    StrokeDigits digits{};
    if (movement.dx < -5 || movement.dx > 5)
        digits.dx = movement.dx < 0 ? 2 : 1;
    else
        digits.dx = 0;
    digits.dy = (movement.dy < -5 || movement.dy > 5) ? 2 : 1;
    return digits;
}

StrokeDigits strokeDigits(std::int32_t startX, std::int32_t startY, std::int32_t endX, std::int32_t endY)
{
    // Widened so that points near the ends of the 32-bit range compare without overflow.
    return strokeDigits(strokeMovement(startX, startY, endX, endY));
}

std::string strokePair(StrokeDigits digits)
{
    return std::to_string(digits.dx) + std::to_string(digits.dy);
}

} // namespace fudemaru
