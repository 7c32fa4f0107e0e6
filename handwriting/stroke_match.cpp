#include "handwriting/stroke_match.h"

namespace fudemaru {

namespace {

constexpr std::int64_t threshold = 5; // more than this many pixels is a movement

std::int64_t magnitude(std::int64_t v)
{
    return v < 0 ? -v : v;
}

bool fitsHorizontal(std::int64_t dx, char digit, JudgeMargins margins)
{
    switch (digit) {
    case '0': return magnitude(dx) <= threshold + margins.still;
    case '1': return dx > 0 && dx > threshold - margins.moved;
    case '2': return dx < 0 && -dx > threshold - margins.moved;
    default: return false;
    }
}

bool fitsVertical(std::int64_t dy, char digit, JudgeMargins margins)
{
    switch (digit) {
    case '1': return magnitude(dy) <= threshold + margins.still;
    case '2': return magnitude(dy) > threshold - margins.moved;
    default: return false;
    }
}

} // namespace

bool movementFitsPair(StrokeMovement movement, std::string_view pair, JudgeMargins margins)
{
    return pair.size() == 2 && fitsHorizontal(movement.dx, pair[0], margins)
           && fitsVertical(movement.dy, pair[1], margins);
}

bool strokeCodeMatches(std::string_view stored, std::string_view drawnCode, std::span<const StrokeMovement> movements,
                       StrokeJudge judge, JudgeMargins margins)
{
    if (stored == drawnCode)
        return true;
    if (judge != StrokeJudge::Tolerant || stored.size() != drawnCode.size() || drawnCode.size() != 2 * movements.size())
        return false;
    for (std::size_t i = 0; i < movements.size(); ++i) {
        if (drawnCode.substr(2 * i, 2) != strokePair(strokeDigits(movements[i]))
            || !movementFitsPair(movements[i], stored.substr(2 * i, 2), margins))
            return false;
    }
    return true;
}

} // namespace fudemaru
