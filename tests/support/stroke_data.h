#pragma once

// The stroke data the shipped word lists and reference strokes are made from, for tests
// that draw compounds on a pad; the test's target defines FUDEMARU_KANJIDRAW_DATA, its path.

#include "tools/dictgen/dictgen.h"
#include "tools/judge-stats/simulated_drawing.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace fudemaru::test {

inline const dictgen::StrokeTable &strokeTable()
{
    static const dictgen::StrokeTable table = [] {
        QFile json(QStringLiteral(FUDEMARU_KANJIDRAW_DATA));
        EXPECT_TRUE(json.open(QIODevice::ReadOnly));
        return dictgen::parseStrokeData(json.readAll().toStdString());
    }();
    return table;
}

// The drawing with one stroke (from 0) left out.
inline std::vector<judgestats::PadStroke> without(std::vector<judgestats::PadStroke> strokes, std::size_t stroke)
{
    strokes.erase(strokes.begin() + static_cast<std::ptrdiff_t>(stroke));
    return strokes;
}

// The drawing with one stroke (from 0) drawn from its end to its start.
inline std::vector<judgestats::PadStroke> reversed(std::vector<judgestats::PadStroke> strokes, std::size_t stroke)
{
    judgestats::PadStroke &s = strokes.at(stroke);
    s = {s.x2, s.y2, s.x1, s.y1};
    return strokes;
}

} // namespace fudemaru::test
