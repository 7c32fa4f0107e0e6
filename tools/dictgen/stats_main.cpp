// fudemaru-dictgen-stats: how robust the shipped stroke codes are for a learner.
//
//   fudemaru-dictgen-stats --strokes data.json --jyukugo jyukugo.txt [--trials N] [--list]
//
// Prints how many strokes lie close to a threshold of the pair function, and how often a
// careful but imperfect drawing reproduces each compound's code on the first try. With
// --list, also one line per compound: headword, strokes, strokes near a threshold and
// its first-try rate under the per-stroke model, for choosing between compounds.

#include "handwriting/stroke_code.h"
#include "platform/cp932.h"
#include "tools/dictgen/dictgen.h"

#include <QFile>

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace fudemaru::dictgen;

constexpr int kBand = 2;               // pixels either side of the 5/6 boundary
constexpr double kBoundary = 5.5;      // |movement| of 5 counts as still, 6 as moved
constexpr double kSizeJitter = 0.10;   // ±10% size
constexpr double kPositionJitter = 5;  // ±5 px
constexpr double kAngleJitter = 5;     // ±5°

struct Compound {
    std::string headword;
    std::string code;
};

QByteArray readAll(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path);
    return file.readAll();
}

std::vector<Compound> readJyukugo(const std::string &path)
{
    const std::string text = fudemaru::cp932::toUtf8(readAll(path).toStdString());
    std::vector<Compound> compounds;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 2;
        const std::size_t equals = line.find('=');
        const std::size_t star = line.find('*', equals);
        if (equals == std::string::npos || star == std::string::npos)
            continue;
        compounds.push_back({line.substr(0, equals), line.substr(star + 1)});
    }
    return compounds;
}

// Closeness of one shipped stroke to a threshold.
struct Closeness {
    bool nearPixels = false; // a kept component within kBand of the 5/6 boundary
    bool nearCut = false;    // the direction close enough to 8° that the cut decides a digit
};

Closeness closeness(const Stroke &stroke, double side)
{
    Closeness result;
    const Movement scaled = scaledMovement(stroke, side);
    const Movement shipped = padMovement(stroke, side);
    const auto nearBoundary = [](int component) {
        return std::abs(std::abs(component) - kBoundary) <= kBand + 0.5;
    };
    if (shipped.dx != 0 && nearBoundary(scaled.dx))
        result.nearPixels = true;
    if (shipped.dy != 0 && nearBoundary(scaled.dy))
        result.nearPixels = true;

    const double ax = std::abs(stroke.x2 - stroke.x1) * side / kDataBox;
    const double ay = std::abs(stroke.y2 - stroke.y1) * side / kDataBox;
    const double major = std::max(ax, ay);
    const double minor = std::min(ax, ay);
    const double cutMinor = major * std::tan(kSnapDegrees * std::numbers::pi / 180.0);
    // Below kBoundary - kBand the minor component is still whichever side of 8° it is on.
    result.nearCut = std::abs(minor - cutMinor) <= kBand && cutMinor + kBand > kBoundary;
    return result;
}

struct Point {
    double x;
    double y;
};

Point rotate(Point p, double degrees)
{
    const double r = degrees * std::numbers::pi / 180.0;
    return {p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
}

std::string pairOf(Point start, Point end)
{
    const auto pixel = [](double v) { return static_cast<std::int32_t>(std::lround(v)); };
    return fudemaru::strokePair(fudemaru::strokeDigits(pixel(start.x), pixel(start.y), pixel(end.x), pixel(end.y)));
}

enum class Model {
    WholeKanji, // each kanji resized, turned and moved as one
    EachStroke, // each stroke resized, turned and moved on its own
};

// One simulated drawing of a compound on the pad, without any snapping: the pad judges
// the learner's raw press and release points.
std::string drawOnce(const std::u32string &kanji, const StrokeTable &table, Model model, std::mt19937 &rng)
{
    std::uniform_real_distribution<double> size(1 - kSizeJitter, 1 + kSizeJitter);
    std::uniform_real_distribution<double> shift(-kPositionJitter, kPositionJitter);
    std::uniform_real_distribution<double> turn(-kAngleJitter, kAngleJitter);

    const double side = cellSide(static_cast<int>(kanji.size()));
    const double unit = side / kDataBox;
    std::string code;
    for (std::size_t i = 0; i < kanji.size(); ++i) {
        const Point centre{(i + 0.5) * side, kPadHeight / 2.0};
        double scale = size(rng);
        double angle = turn(rng);
        Point offset{shift(rng), shift(rng)};
        for (const Stroke &stroke : table.at(kanji[i])) {
            if (model == Model::EachStroke) {
                scale = size(rng);
                angle = turn(rng);
                offset = {shift(rng), shift(rng)};
            }
            const auto place = [&](int x, int y) {
                const Point local = rotate({(x - kDataBox / 2.0) * unit * scale, (y - kDataBox / 2.0) * unit * scale}, angle);
                return Point{centre.x + local.x + offset.x, centre.y + local.y + offset.y};
            };
            code += pairOf(place(stroke.x1, stroke.y1), place(stroke.x2, stroke.y2));
        }
    }
    return code;
}

} // namespace

int main(int argc, char **argv)
{
    std::map<std::string, std::string> options;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--list")
            list = true;
        else if (i + 1 < argc)
            options[arg] = argv[++i];
    }
    if (!options.contains("--strokes") || !options.contains("--jyukugo")) {
        std::fprintf(stderr, "usage: %s --strokes data.json --jyukugo jyukugo.txt [--trials N] [--list]\n", argv[0]);
        return 2;
    }
    const int trials = options.contains("--trials") ? std::stoi(options["--trials"]) : 20;

    try {
        const StrokeTable table = parseStrokeData(readAll(options["--strokes"]).toStdString());
        const std::vector<Compound> compounds = readJyukugo(options["--jyukugo"]);

        long strokes = 0, nearPixels = 0, nearCut = 0, nearAny = 0, mismatched = 0;
        long matches[2] = {0, 0};
        long draws = 0;
        std::mt19937 rng(20240601);
        for (const Compound &compound : compounds) {
            const std::u32string kanji = toCodePoints(compound.headword);
            if (strokeCode(kanji, table) != compound.code)
                ++mismatched;
            const double side = cellSide(static_cast<int>(kanji.size()));
            int compoundStrokes = 0, compoundNear = 0;
            for (const char32_t k : kanji) {
                for (const Stroke &stroke : table.at(k)) {
                    const Closeness c = closeness(stroke, side);
                    ++compoundStrokes;
                    nearPixels += c.nearPixels;
                    nearCut += c.nearCut;
                    compoundNear += c.nearPixels || c.nearCut;
                }
            }
            strokes += compoundStrokes;
            nearAny += compoundNear;

            int compoundMatches = 0;
            for (int t = 0; t < trials; ++t) {
                matches[0] += drawOnce(kanji, table, Model::WholeKanji, rng) == compound.code;
                const bool hit = drawOnce(kanji, table, Model::EachStroke, rng) == compound.code;
                matches[1] += hit;
                compoundMatches += hit;
            }
            draws += trials;
            if (list)
                std::printf("%s\t%d\t%d\t%.2f\n", compound.headword.c_str(), compoundStrokes, compoundNear,
                            trials ? double(compoundMatches) / trials : 0.0);
        }

        const auto percent = [](long part, long whole) { return whole ? 100.0 * part / whole : 0.0; };
        std::printf("compounds: %zu (codes not matching the stroke data: %ld)\n", compounds.size(), mismatched);
        std::printf("strokes: %ld\n", strokes);
        std::printf("strokes within %d px of the 5/6 boundary: %ld (%.1f%%)\n", kBand, nearPixels,
                    percent(nearPixels, strokes));
        std::printf("strokes near the 8 degree cut: %ld (%.1f%%)\n", nearCut, percent(nearCut, strokes));
        std::printf("strokes near either threshold: %ld (%.1f%%)\n", nearAny, percent(nearAny, strokes));
        std::printf("first-try matches, %d trials each, whole kanji moved (size +-10%%, 5 px, 5 deg): %.1f%%\n",
                    trials, percent(matches[0], draws));
        std::printf("first-try matches, %d trials each, each stroke moved (size +-10%%, 5 px, 5 deg): %.1f%%\n",
                    trials, percent(matches[1], draws));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "fudemaru-dictgen-stats: %s\n", error.what());
        return 1;
    }
    return 0;
}
