// The one judge of a drawing with any strokes, anywhere, against a small table of
// reference strokes: it never fails, gives a fit for every stroke exactly when the stroke
// counts agree, and under the exact rule goes by the code alone.
#include "handwriting/drawing_judge.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace fudemaru;

// 十 (two strokes), 人 (two) and 三 (three), by their Shift-JIS bytes.
const ReferenceStrokes &table()
{
    static const ReferenceStrokes strokes =
        ReferenceStrokes::decode(ReferenceStrokes::encode({{"\x8f\x5c", {{30, 120, 225, 120}, {128, 20, 128, 240}}},
                                                           {"\x90\x6c", {{120, 30, 30, 230}, {110, 110, 230, 230}}},
                                                           {"\x8e\x4f", {{30, 40, 225, 40}, {60, 128, 195, 128}, {20, 220, 235, 220}}}}))
            .value();
    return strokes;
}

std::int32_t coordinate(const std::uint8_t *at)
{
    // Small coordinates mostly, the extremes of the pad's integers now and then.
    const auto raw = static_cast<std::int16_t>(at[0] | (at[1] << 8));
    if (raw == INT16_MAX)
        return INT32_MAX;
    if (raw == INT16_MIN)
        return INT32_MIN;
    return raw;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Byte 0: which compound (up to three of the table's kanji); then 8 bytes a stroke, its
    // press and release points.
    if (size < 1)
        return 0;
    const char *const kanji[] = {"\x8f\x5c", "\x90\x6c", "\x8e\x4f"};
    std::string headword;
    for (int k = 0; k < 1 + data[0] % 3; ++k)
        headword += kanji[(data[0] / 3 + k) % 3];
    std::vector<StrokePath> strokes;
    std::string code;
    for (std::size_t at = 1; at + 8 <= size; at += 8) {
        const PadPoint from{coordinate(data + at), coordinate(data + at + 2)};
        const PadPoint to{coordinate(data + at + 4), coordinate(data + at + 6)};
        strokes.push_back({from, to});
        code += strokePair(strokeDigits(from.x, from.y, to.x, to.y));
    }
    const Drawing drawing{code, strokes};
    const std::string stored = "1102";
    const DrawingVerdict tolerant = judgeDrawing(drawing, {headword, stored, &table()}, DrawingRule::Tolerant);
    if (!tolerant.byReference)
        std::abort();
    if (tolerant.strokes.size() != (strokes.size() == tolerant.expectedStrokes ? strokes.size() : 0))
        std::abort();
    if (tolerant.right && (tolerant.lookAlike || tolerant.outOfLine))
        std::abort();
    for (const StrokeFit fit : tolerant.strokes)
        if (tolerant.right && fit != StrokeFit::Fits)
            std::abort();
    const DrawingVerdict exact = judgeDrawing(drawing, {headword, stored, &table()}, DrawingRule::Exact);
    if (exact.byReference || exact.right != (code == stored))
        std::abort();
    return 0;
}
