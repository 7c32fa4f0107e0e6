#pragma once

// Drawings of compounds made from the stroke data, as a learner's hand would make them on
// the main pad: for measuring the judges of drawings and for driving the pad in tests.

#include "handwriting/stroke_code.h"
#include "tools/dictgen/dictgen.h"

#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fudemaru::judgestats {

// One stroke on the pad: press and release points in whole pad pixels.
struct PadStroke {
    std::int32_t x1;
    std::int32_t y1;
    std::int32_t x2;
    std::int32_t y2;
};

// How one kanji is drawn: its size as a fraction of its cell and its turn in degrees
// (clockwise on screen) about the cell's centre.
struct KanjiPose {
    double size = 1.0;
    double degrees = 0.0;
};

// What the hand adds to one stroke: a turn in degrees about the stroke's middle, and
// offsets of its press and release points in pixels.
struct StrokeNoise {
    double degrees = 0.0;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

// The strokes of a compound in writing order, kanji i drawn in cell i (cells side by side
// from the pad's left edge, as the stored codes assume) with poses[i]; noise, when given,
// is asked once per stroke. Points are rounded to whole pixels. Throws std::out_of_range
// for a kanji without stroke data.
std::vector<PadStroke> placeCompound(std::u32string_view kanji, const dictgen::StrokeTable &table,
                                     std::span<const KanjiPose> poses,
                                     const std::function<StrokeNoise()> &noise = {});

// A way of drawing: each kanji's size drawn evenly from [minSize, maxSize] of its cell
// and its turn from ±rotation degrees; each stroke turned by ±wobble degrees about its
// middle; each press and release point off by a normal error of endpointError pixels.
struct DrawingModel {
    const char *name;
    double minSize;
    double maxSize;
    double rotation;
    double wobble;
    double endpointError;
};

// The hands the judges are measured with: a careful, an ordinary, a hurried and a sloppy
// one.
inline constexpr DrawingModel drawingModels[] = {
    {"careful", 0.8, 1.0, 3.0, 2.0, 1.5},
    {"ordinary", 0.7, 1.0, 5.0, 4.0, 2.5},
    {"hurried", 0.6, 1.0, 8.0, 7.0, 3.5},
    {"sloppy", 0.5, 1.0, 12.0, 12.0, 4.5},
};
inline constexpr const DrawingModel &ordinaryModel = drawingModels[1];

std::vector<PadStroke> simulateDrawing(std::u32string_view kanji, const dictgen::StrokeTable &table,
                                       const DrawingModel &model, std::mt19937 &random);

// The pad's reading of the strokes: the stroke code and each stroke's movement.
struct PadReading {
    std::string code;
    std::vector<StrokeMovement> movements;
};
PadReading readOnPad(std::span<const PadStroke> strokes);

} // namespace fudemaru::judgestats
