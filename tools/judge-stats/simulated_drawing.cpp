/*
 * Builds a compound's strokes in pad pixels from the stroke data, perturbs them like a hand, and
 * reads them back as a judge's input. Random choices are made in simulateDrawing alone: it draws a
 * pose per kanji up front, then passes placeCompound a callback that draws each stroke's noise as
 * that stroke is placed. With the same model, kanji and generator state, the result repeats only
 * while the order of draws stays unchanged.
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

// With y growing downwards a positive angle turns clockwise: at 90 degrees a point one to the
// right of the centre lands one below it.
Point turned(Point p, Point about, double degrees)
{
    const double r = degrees * std::numbers::pi / 180.0;
    const double dx = p.x - about.x, dy = p.y - about.y;
    return {about.x + dx * std::cos(r) - dy * std::sin(r), about.y + dx * std::sin(r) + dy * std::cos(r)};
}

// Halves round away from zero, and nothing is clamped, so a shifted or noisy stroke may lie
// outside the pad.
std::int32_t pixel(double v)
{
    return static_cast<std::int32_t>(std::lround(v));
}

} // namespace

std::vector<PadStroke> placeCompound(std::u32string_view kanji, const dictgen::StrokeTable &table,
                                     std::span<const KanjiPose> poses,
                                     const std::function<StrokeNoise(double cellSide)> &noise)
{
    const double side = dictgen::cellSide(static_cast<int>(kanji.size()));
    const double unit = side / dictgen::kDataBox;
    std::vector<PadStroke> strokes;
    for (std::size_t i = 0; i < kanji.size(); ++i) {
        // Kanji beyond the end of poses get the default pose, so an empty span draws them all full
        // size and upright.
        const KanjiPose pose = i < poses.size() ? poses[i] : KanjiPose{};
        const Point centre{(static_cast<double>(i) + 0.5) * side + pose.dx, dictgen::kPadHeight / 2.0 + pose.dy};
        const auto place = [&](int x, int y) {
            // Stretching precedes the turn, so width and height follow the kanji's own axes and
            // not the pad's.
            const Point scaled{centre.x + (x - dictgen::kDataBox / 2.0) * unit * pose.size * pose.width,
                               centre.y + (y - dictgen::kDataBox / 2.0) * unit * pose.size * pose.height};
            return turned(scaled, centre, pose.degrees);
        };
        for (const dictgen::Stroke &stroke : table.at(kanji[i])) {
            Point from = place(stroke.x1, stroke.y1);
            Point to = place(stroke.x2, stroke.y2);
            if (noise) {
                const StrokeNoise n = noise(side);
                // Turn and stretch share this middle, which neither moves: ends at x 10 and 30
                // with length 1.5 go to 5 and 35. The offsets come last so that they stay in plain
                // pixels, unscaled.
                const Point middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
                from = turned(from, middle, n.degrees);
                to = turned(to, middle, n.degrees);
                from = {middle.x + (from.x - middle.x) * n.length, middle.y + (from.y - middle.y) * n.length};
                to = {middle.x + (to.x - middle.x) * n.length, middle.y + (to.y - middle.y) * n.length};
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
    // The mouse hand's draws come only from the random numbers of a model that has them, so
    // the other hands draw as they always did.
    const auto normal = [&](double sigma) { return sigma > 0 ? std::normal_distribution<double>(0.0, sigma)(random) : 0.0; };
    const auto even = [&](double from, double to) { return std::uniform_real_distribution<double>(from, to)(random); };
    const double side = dictgen::cellSide(static_cast<int>(kanji.size()));
    std::vector<KanjiPose> poses;
    for (std::size_t i = 0; i < kanji.size(); ++i) {
        KanjiPose pose{size(random), rotation(random)};
        if (model.aspect > 0) {
            // The exponential makes shrinking and stretching equally likely: an aspect of 0.15
            // gives factors from about 0.86 to 1.16.
            pose.width = std::exp(even(-model.aspect, model.aspect));
            pose.height = std::exp(even(-model.aspect, model.aspect));
        }
        pose.dx = normal(model.kanjiShift * side);
        pose.dy = normal(model.kanjiShift * side);
        poses.push_back(pose);
    }
    // Counts the callback's calls to find each stroke's kanji, so placeCompound must ask once per
    // stroke, in writing order. Kanji of 3 and 2 strokes give kanjiOf 0, 0, 0, 1, 1.
    std::size_t stroke = 0;
    std::vector<std::size_t> kanjiOf; // the kanji of each stroke, for its size
    for (std::size_t i = 0; i < kanji.size(); ++i)
        kanjiOf.insert(kanjiOf.end(), table.at(kanji[i]).size(), i);
    return placeCompound(kanji, table, poses, [&](double cellSide) {
        const double kanjiSize = cellSide * poses[kanjiOf[stroke++]].size;
        StrokeNoise n{wobble(random), 1.0, error(random), error(random), error(random), error(random)};
        n.length = std::exp(normal(model.strokeLength));
        // Both ends get the same shift, which moves the stroke without changing its length or
        // direction, unlike the separate endpoint errors above.
        const double sx = normal(model.strokeShift * kanjiSize), sy = normal(model.strokeShift * kanjiSize);
        n.x1 += sx;
        n.y1 += sy;
        n.x2 += sx;
        n.y2 += sy;
        // A stroke has just two points, so the hook is a displaced release point. The first test
        // keeps models without hooks from using up a random number.
        if (model.hookShare > 0 && even(0.0, 1.0) < model.hookShare) {
            const double a = even(0.0, 2 * std::numbers::pi);
            n.x2 += model.hookLength * std::cos(a);
            n.y2 += model.hookLength * std::sin(a);
        }
        return n;
    });
}

PadReading readOnPad(std::span<const PadStroke> strokes)
{
    PadReading reading;
    for (const PadStroke &s : strokes) {
        reading.code += strokePair(strokeDigits(s.x1, s.y1, s.x2, s.y2));
        reading.strokes.push_back({{s.x1, s.y1}, {s.x2, s.y2}});
    }
    return reading;
}

} // namespace fudemaru::judgestats
