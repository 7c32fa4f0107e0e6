#include "handwriting/pad_strokes.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace fudemaru;

namespace {

// The fields of a pad's owner, with the surface calls a pad makes written down.
struct Owner : PadSurface {
    std::int32_t penDown = 0, startX = 0, startY = 0, endX = 0, endY = 0, dx = 0, dy = 0;
    std::string drawnCode;
    std::vector<StrokePath> paths;
    std::vector<std::string> drawn;
    PadStrokes pad{PadFields{penDown, startX, startY, endX, endY, dx, dy, drawnCode, &paths}, *this, 298,
                   100};

    void moveTo(std::int32_t x, std::int32_t y) override { drawn.push_back("M" + at(x, y)); }
    void lineTo(std::int32_t x, std::int32_t y) override { drawn.push_back("L" + at(x, y)); }
    void fillWhite(std::int32_t r, std::int32_t b) override { drawn.push_back("W" + at(r, b)); }
    static std::string at(std::int32_t x, std::int32_t y) { return std::to_string(x) + "," + std::to_string(y); }

    // Each finished stroke's release minus its press, as the pair was computed from.
    std::vector<StrokeMovement> movements() const
    {
        std::vector<StrokeMovement> m;
        for (const StrokePath &p : paths)
            m.push_back(strokeMovement(p.front().x, p.front().y, p.back().x, p.back().y));
        return m;
    }
};

struct Point {
    std::int32_t x, y;
};

struct StrokeCase {
    const char *name;
    Point press;
    std::vector<Point> moves;
    Point release;
    const char *pair;
};

class PadStroke : public testing::TestWithParam<StrokeCase> {};

TEST_P(PadStroke, AppendsThePairOfItsFirstAndLastPoint)
{
    const StrokeCase &row = GetParam();
    Owner owner;
    owner.drawnCode = "12"; // an earlier stroke
    owner.pad.press(row.press.x, row.press.y);
    for (Point p : row.moves)
        owner.pad.move(p.x, p.y);
    owner.pad.release(row.release.x, row.release.y);

    EXPECT_EQ(owner.drawnCode, std::string("12") + row.pair);
    EXPECT_EQ(owner.penDown, 0);
    EXPECT_EQ(owner.startX, row.press.x);
    EXPECT_EQ(owner.startY, row.press.y);
    EXPECT_EQ(owner.endX, row.release.x);
    EXPECT_EQ(owner.endY, row.release.y);
    EXPECT_EQ(std::to_string(owner.dx) + std::to_string(owner.dy), row.pair);
}

constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Strokes, PadStroke,
    testing::Values(
        StrokeCase{"click_without_movement", {40, 40}, {}, {40, 40}, "01"},
        StrokeCase{"down", {40, 10}, {{41, 30}}, {42, 60}, "02"},
        StrokeCase{"up", {40, 60}, {{39, 30}}, {38, 10}, "02"},
        StrokeCase{"right_drifting_5_down", {10, 40}, {{50, 43}}, {90, 45}, "11"},
        StrokeCase{"left_drifting_5_up", {90, 40}, {{50, 37}}, {10, 35}, "21"},
        StrokeCase{"right_and_down", {10, 10}, {}, {60, 60}, "12"},
        StrokeCase{"right_and_up", {10, 60}, {}, {60, 10}, "12"},
        StrokeCase{"left_and_down", {60, 10}, {}, {10, 60}, "22"},
        StrokeCase{"left_and_up", {60, 60}, {}, {10, 10}, "22"},
        StrokeCase{"exactly_5_right", {40, 40}, {}, {45, 40}, "01"},
        StrokeCase{"6_right", {40, 40}, {}, {46, 40}, "11"},
        StrokeCase{"exactly_5_left", {40, 40}, {}, {35, 40}, "01"},
        StrokeCase{"6_left", {40, 40}, {}, {34, 40}, "21"},
        StrokeCase{"exactly_5_down", {40, 40}, {}, {40, 45}, "01"},
        StrokeCase{"6_down", {40, 40}, {}, {40, 46}, "02"},
        StrokeCase{"exactly_5_up", {40, 40}, {}, {40, 35}, "01"},
        StrokeCase{"6_up", {40, 40}, {}, {40, 34}, "02"},
        StrokeCase{"wanders_far_and_returns_within_5", {40, 40}, {{200, 90}, {0, 0}, {-50, 300}}, {45, 35}, "01"},
        StrokeCase{"negative_coordinates", {-10, -10}, {{-30, -12}}, {-40, -14}, "21"},
        StrokeCase{"ends_beyond_the_pad", {290, 90}, {{350, 200}}, {400, 300}, "12"},
        StrokeCase{"crosses_the_whole_integer_range", {highest, 0}, {}, {lowest, 0}, "21"}),
    [](const testing::TestParamInfo<StrokeCase> &info) { return std::string(info.param.name); });

TEST(PadStrokes, MovesDrawOnlyWhileThePenIsDown)
{
    Owner owner;
    owner.pad.move(5, 5);
    owner.pad.press(10, 20);
    owner.pad.move(30, 20);
    owner.pad.move(50, 25);
    owner.pad.release(60, 25); // no line to the release point
    owner.pad.move(70, 70);
    EXPECT_EQ(owner.drawn, (std::vector<std::string>{"M10,20", "L30,20", "L50,25"}));

    owner.penDown = 2; // any value but 1 is off
    owner.pad.move(80, 80);
    EXPECT_EQ(owner.drawn.size(), 3u);
}

TEST(PadStrokes, APressDuringAStrokeRestartsIt)
{
    Owner owner;
    owner.pad.press(10, 10);
    owner.pad.move(60, 10);
    owner.pad.press(100, 50);
    owner.pad.release(100, 90);
    EXPECT_EQ(owner.drawnCode, "02");
    EXPECT_EQ(owner.drawn.back(), "M100,50");
}

TEST(PadStrokes, AReleaseWithoutAPressCountsAgainstTheLastStart)
{
    Owner owner;
    owner.pad.release(3, 4); // nothing pressed yet: the start fields are still 0
    EXPECT_EQ(owner.drawnCode, "01");

    owner.pad.press(50, 50);
    owner.pad.release(50, 50);
    owner.pad.release(10, 50); // e.g. the second of two buttons
    EXPECT_EQ(owner.drawnCode, "010121");
    EXPECT_EQ(owner.movements(), (std::vector<StrokeMovement>{{3, 4}, {0, 0}, {-40, 0}}));
    EXPECT_EQ(owner.penDown, 0);
}

TEST(PadStrokes, ClearDuringAStrokeKeepsThePenStateAndPoints)
{
    Owner owner;
    owner.pad.press(10, 10);
    owner.pad.release(80, 10);
    owner.pad.press(40, 10);
    owner.pad.move(40, 50);
    owner.pad.clear();
    EXPECT_EQ(owner.drawn.back(), "W298,100");
    EXPECT_EQ(owner.drawnCode, "");
    EXPECT_TRUE(owner.movements().empty());
    EXPECT_EQ(owner.penDown, 1);
    EXPECT_EQ(owner.startX, 40);
    EXPECT_EQ(owner.endX, 80);
    EXPECT_EQ(owner.dx, 1);
    EXPECT_EQ(owner.dy, 1);

    owner.pad.move(40, 80); // the stroke goes on drawing
    EXPECT_EQ(owner.drawn.back(), "L40,80");
    owner.pad.release(40, 80);
    EXPECT_EQ(owner.drawnCode, "02");
    EXPECT_EQ(owner.movements(), (std::vector<StrokeMovement>{{0, 70}}));
}

TEST(PadStrokes, MovementsSpanTheWholeIntegerRange)
{
    Owner owner;
    owner.pad.press(highest, lowest);
    owner.pad.release(lowest, highest);
    EXPECT_EQ(owner.drawnCode, "22");
    EXPECT_EQ(owner.movements(), (std::vector<StrokeMovement>{{-4294967295, 4294967295}}));
}

TEST(PadStrokes, NStrokesGiveTwoNDigits)
{
    Owner owner;
    const Point ends[] = {{0, 0}, {30, 0}, {-30, 0}, {0, 30}, {30, 30}, {-30, -30}, {2, 2}};
    for (Point end : ends) {
        owner.pad.press(100, 50);
        owner.pad.release(100 + end.x, 50 + end.y);
    }
    EXPECT_EQ(owner.drawnCode, "01112102122201");
    owner.pad.clear();
    EXPECT_EQ(owner.drawnCode, "");
}

// The points of each stroke, kept for showing the drawing again, one path per pair.
TEST(PadPaths, KeepEachStrokesPointsOnePathPerPair)
{
    Owner owner;
    owner.pad.move(1, 1); // the pen is up: nothing
    owner.pad.press(10, 10);
    owner.pad.move(20, 12);
    owner.pad.move(30, 15);
    owner.pad.release(31, 16);
    owner.pad.release(50, 50); // a release alone runs from the last press
    owner.pad.press(5, 5);
    owner.pad.press(7, 7); // a press during a stroke starts it again
    owner.pad.release(9, 40);
    EXPECT_EQ(owner.paths, (std::vector<StrokePath>{{{10, 10}, {20, 12}, {30, 15}, {31, 16}},
                                                     {{10, 10}, {50, 50}},
                                                     {{7, 7}, {9, 40}}}));
    EXPECT_EQ(owner.paths.size(), owner.drawnCode.size() / 2);

    // Cleared during a stroke: the stroke goes on from the pen's point, from its press.
    owner.pad.press(0, 0);
    owner.pad.move(8, 0);
    owner.pad.clear();
    owner.pad.move(16, 0);
    owner.pad.release(20, 0);
    EXPECT_EQ(owner.paths, (std::vector<StrokePath>{{{0, 0}, {8, 0}, {16, 0}, {20, 0}}}));
    EXPECT_EQ(owner.drawnCode, "11");
}

} // namespace
