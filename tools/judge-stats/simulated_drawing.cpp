/*
 * Turns stroke data into pad strokes and reads such strokes back as a code. simulateDrawing draws
 * one pose per kanji from the random generator, then hands placeCompound a callback that supplies
 * fresh noise for each stroke. placeCompound does the geometry in doubles and rounds only at the
 * end, and readOnPad takes the resulting whole-pixel strokes.
 */
#include "tools/judge-stats/simulated_drawing.h"

#include <cmath>
#include <numbers>

namespace fudemaru::judgestats {

namespace {

struct Point {
    double x;
    double y;
};

// With y growing downwards a positive angle turns clockwise on screen: (1, 0) about the origin by
// 90 degrees becomes (0, 1), straight below.
Point turned(Point p, Point about, double degrees)
{
    const double r = degrees * std::numbers::pi / 180.0;
    const double dx = p.x - about.x, dy = p.y - about.y;
    return {about.x + dx * std::cos(r) - dy * std::sin(r), about.y + dx * std::sin(r) + dy * std::cos(r)};
}

std::int32_t pixel(double v)
{
    return static_cast<std::int32_t>(std::lround(v));
}

} // namespace

std::vector<PadStroke> placeCompound(std::u32string_view kanji, const dictgen::StrokeTable &table,
                                     std::span<const KanjiPose> poses, const std::function<StrokeNoise()> &noise)
{
    const double side = dictgen::cellSide(static_cast<int>(kanji.size()));
    const double unit = side / dictgen::kDataBox;
    std::vector<PadStroke> strokes;
    for (std::size_t i = 0; i < kanji.size(); ++i) {
        // Kanji beyond the end of poses get the default pose, full size and upright, so an empty
        // span is valid.
        const KanjiPose pose = i < poses.size() ? poses[i] : KanjiPose{};
        const Point centre{(static_cast<double>(i) + 0.5) * side, dictgen::kPadHeight / 2.0};
        // The middle of the data box lands on the cell's centre, so pose.size shrinks the kanji
        // towards that centre and the turn leaves it there.
        const auto place = [&](int x, int y) {
            const Point scaled{centre.x + (x - dictgen::kDataBox / 2.0) * unit * pose.size,
                               centre.y + (y - dictgen::kDataBox / 2.0) * unit * pose.size};
            return turned(scaled, centre, pose.degrees);
        };
        for (const dictgen::Stroke &stroke : table.at(kanji[i])) {
            Point from = place(stroke.x1, stroke.y1);
            Point to = place(stroke.x2, stroke.y2);
            if (noise) {
                const StrokeNoise n = noise();
                const Point middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
                // Turning about the middle keeps the stroke's length and position. The offsets
                // come afterwards, so they stay along the pad's axes.
                from = turned(from, middle, n.degrees);
                to = turned(to, middle, n.degrees);
                from = {from.x + n.x1, from.y + n.y1};
                to = {to.x + n.x2, to.y + n.y2};
            }
            strokes.push_back({pixel(from.x), pixel(from.y), pixel(to.x), pixel(to.y)});
        }
    }
    return strokes;
}

std::vector<PadStroke> simulateDrawing(std::u32string_view kanji, const dictgen::StrokeTable &table,
                                       const DrawingModel &model, std::mt19937 &random)
{
    std::uniform_real_distribution<double> size(model.minSize, model.maxSize);
    std::uniform_real_distribution<double> rotation(-model.rotation, model.rotation);
    std::uniform_real_distribution<double> wobble(-model.wobble, model.wobble);
    std::normal_distribution<double> error(0.0, model.endpointError);
    std::vector<KanjiPose> poses;
    // All poses are drawn before any stroke noise, so reordering these draws changes the drawing a
    // given seed produces.
    for (std::size_t i = 0; i < kanji.size(); ++i)
        poses.push_back({size(random), rotation(random)});
    return placeCompound(kanji, table, poses, [&] {
        // Braced initialisers are evaluated left to right, which fixes the order of the five
        // draws.
        return StrokeNoise{wobble(random), error(random), error(random), error(random), error(random)};
    });
}

PadReading readOnPad(std::span<const PadStroke> strokes)
{
    PadReading reading;
    for (const PadStroke &s : strokes) {
        const StrokeMovement movement = strokeMovement(s.x1, s.y1, s.x2, s.y2);
        // Code and movements grow together, in stroke order.
        reading.code += strokePair(strokeDigits(movement));
        reading.movements.push_back(movement);
    }
    return reading;
}

} // namespace fudemaru::judgestats
