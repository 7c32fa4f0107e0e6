// The judges of a drawing with any stored code and any strokes: the tolerant judge accepts
// whatever the exact one does, and beyond that only drawings with as many strokes as the
// stored code, none of which moved against the stored horizontal direction.
#include "handwriting/stroke_match.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Byte 0: length of the stored code; then the stored code; then two signed bytes per
    // stroke, its horizontal and vertical movement.
    if (size < 1)
        return 0;
    const std::size_t storedSize = std::min<std::size_t>(data[0], size - 1);
    const std::string stored(reinterpret_cast<const char *>(data + 1), storedSize);
    std::vector<fudemaru::StrokeMovement> movements;
    std::string code;
    for (std::size_t at = 1 + storedSize; at + 1 < size; at += 2) {
        const fudemaru::StrokeMovement m{static_cast<std::int8_t>(data[at]), static_cast<std::int8_t>(data[at + 1])};
        movements.push_back(m);
        code += fudemaru::strokePair(fudemaru::strokeDigits(m));
    }

    const bool exact = fudemaru::strokeCodeMatches(stored, code, movements, fudemaru::StrokeJudge::Exact);
    const bool tolerant = fudemaru::strokeCodeMatches(stored, code, movements, fudemaru::StrokeJudge::Tolerant);
    if (exact != (stored == code))
        std::abort();
    if (exact && !tolerant)
        std::abort();
    if (tolerant && stored.size() != code.size())
        std::abort();
    for (std::size_t i = 0; tolerant && i < movements.size(); ++i) {
        if ((stored[2 * i] == '1' && movements[i].dx <= 0) || (stored[2 * i] == '2' && movements[i].dx >= 0))
            std::abort();
    }
    return 0;
}
