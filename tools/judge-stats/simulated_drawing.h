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

// How one kanji is drawn: its size as a fraction of its cell, its turn in degrees
// (clockwise on screen) about the cell's centre, its width and height stretched by their
// factors, and the whole shifted by (dx, dy) pixels.
struct KanjiPose {
    double size = 1.0;
    double degrees = 0.0;
    double width = 1.0;
    double height = 1.0;
    double dx = 0.0;
    double dy = 0.0;
};

// What the hand adds to one stroke: a turn in degrees and a stretch of its length, both
// about the stroke's middle, and offsets of its press and release points in pixels.
struct StrokeNoise {
    double degrees = 0.0;
    double length = 1.0;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};

// The strokes of a compound in writing order, kanji i drawn in cell i (cells side by side
// from the pad's left edge, as the stored codes assume) with poses[i]; noise, when given,
// is asked once per stroke with the size of the kanji's cell in pixels. Points are rounded to whole pixels. Throws std::out_of_range
// for a kanji without stroke data.
std::vector<PadStroke> placeCompound(std::u32string_view kanji, const dictgen::StrokeTable &table,
                                     std::span<const KanjiPose> poses,
                                     const std::function<StrokeNoise(double cellSide)> &noise = {});

// A way of drawing: each kanji's size drawn evenly from [minSize, maxSize] of its cell,
// its turn from ±rotation degrees, its width and height each times e^±aspect (evenly), and
// it shifted by a normal error of kanjiShift of the cell; each stroke turned by ±wobble
// degrees about its middle, its length times a log-normal factor (σ strokeLength), and
// shifted by a normal error of strokeShift of the kanji's size; each press and release
// point off by a normal error of endpointError pixels; a share hookShare of strokes ends
// in a hook of hookLength pixels in any direction.
struct DrawingModel {
    const char *name;
    double minSize;
    double maxSize;
    double rotation;
    double wobble;
    double endpointError;
    double aspect = 0;
    double kanjiShift = 0;
    double strokeLength = 0;
    double strokeShift = 0;
    double hookShare = 0;
    double hookLength = 0;
};

// The hands the judges are measured with: a careful, an ordinary, a hurried and a sloppy
// one, and a mouse hand: a learner's mouse draws kanji small and of uneven proportions,
// strokes too long or too short and a little out of place, and often ends a stroke in a
// flick. Its turns and point errors are the careful hand's: the mouse keeps a stroke
// straight.
inline constexpr DrawingModel drawingModels[] = {
    {"careful", 0.8, 1.0, 3.0, 2.0, 1.5},
    {"ordinary", 0.7, 1.0, 5.0, 4.0, 2.5},
    {"hurried", 0.6, 1.0, 8.0, 7.0, 3.5},
    {"sloppy", 0.5, 1.0, 12.0, 12.0, 4.5},
    {"mouse", 0.45, 1.0, 3.0, 2.0, 1.5, 0.15, 0.05, 0.10, 0.025, 0.2, 6.0},
};
inline constexpr const DrawingModel &ordinaryModel = drawingModels[1];
inline constexpr const DrawingModel &mouseModel = drawingModels[4];

std::vector<PadStroke> simulateDrawing(std::u32string_view kanji, const dictgen::StrokeTable &table,
                                       const DrawingModel &model, std::mt19937 &random);

// The pad's reading of the strokes: the stroke code and each stroke's press and release.
struct PadReading {
    std::string code;
    std::vector<StrokePath> strokes;
};
PadReading readOnPad(std::span<const PadStroke> strokes);

} // namespace fudemaru::judgestats
