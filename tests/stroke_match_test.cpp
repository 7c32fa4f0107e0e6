#include "handwriting/stroke_match.h"

#include <gtest/gtest.h>

#include <vector>

using namespace fudemaru;

namespace {

struct MatchCase {
    const char *name;
    const char *stored;
    std::vector<StrokeMovement> drawn; // the pad's code is made from these
    bool exact;
    bool tolerant;
};

class StrokeCodeMatch : public testing::TestWithParam<MatchCase> {};

TEST_P(StrokeCodeMatch, JudgesByTheRuleInForce)
{
    const MatchCase &row = GetParam();
    std::string code;
    for (const StrokeMovement m : row.drawn)
        code += strokePair(strokeDigits(m));
    EXPECT_EQ(strokeCodeMatches(row.stored, code, row.drawn, StrokeJudge::Exact), row.exact);
    EXPECT_EQ(strokeCodeMatches(row.stored, code, row.drawn, StrokeJudge::Tolerant), row.tolerant);
}

// The margins in force: up to 11 px may be "no movement", 2 px or more may be "moved".
INSTANTIATE_TEST_SUITE_P(
    Rows, StrokeCodeMatch,
    testing::Values(
        MatchCase{"equal_codes", "1102", {{40, 2}, {1, 50}}, true, true},
        MatchCase{"nothing_drawn_for_an_empty_code", "", {}, true, true},
        MatchCase{"level_stroke_rising_11", "1102", {{80, -11}, {0, 50}}, false, true},
        MatchCase{"level_stroke_rising_12", "1102", {{80, -12}, {0, 50}}, false, false},
        MatchCase{"upright_stroke_leaning_11_left", "1102", {{40, 0}, {-11, 60}}, false, true},
        MatchCase{"upright_stroke_leaning_12_right", "1102", {{40, 0}, {12, 60}}, false, false},
        MatchCase{"short_right_stroke_of_2", "1202", {{2, 30}, {0, 50}}, false, true},
        MatchCase{"short_right_stroke_of_1", "1202", {{1, 30}, {0, 50}}, false, false},
        MatchCase{"short_left_stroke_of_2", "2202", {{-2, 30}, {0, 50}}, false, true},
        MatchCase{"short_drop_of_2_upward", "0102", {{0, 0}, {0, -2}}, false, true},
        MatchCase{"short_drop_of_1", "0102", {{0, 0}, {0, 1}}, false, false},
        MatchCase{"dot_drawn_as_a_short_slant", "0101", {{8, 9}, {-3, 2}}, false, true},
        MatchCase{"left_never_for_right", "1102", {{-40, 0}, {0, 50}}, false, false},
        MatchCase{"short_left_never_for_right", "1202", {{-2, 30}, {0, 50}}, false, false},
        MatchCase{"no_movement_never_for_right", "1202", {{0, 30}, {0, 50}}, false, false},
        MatchCase{"right_never_for_left", "2101", {{8, 0}, {0, 0}}, false, false},
        MatchCase{"one_stroke_missing", "110202", {{40, 0}, {0, 50}}, false, false},
        MatchCase{"one_stroke_too_many", "1102", {{40, 0}, {0, 50}, {0, 0}}, false, false},
        MatchCase{"stored_code_of_odd_length", "110", {{40, 0}, {0, 50}}, false, false},
        MatchCase{"stored_code_with_other_digits", "1103", {{40, 0}, {0, 50}}, false, false},
        MatchCase{"stored_code_with_a_space", "11 2", {{40, 0}, {0, 50}}, false, false}),
    [](const testing::TestParamInfo<MatchCase> &info) { return std::string(info.param.name); });

TEST(StrokeCodeMatch, MovementsThatDoNotGoWithTheCodeOnlyMatchExactly)
{
    const std::vector<StrokeMovement> twoStrokes{{40, 8}, {0, 50}};
    EXPECT_FALSE(strokeCodeMatches("1102", "1202", {}, StrokeJudge::Tolerant));
    EXPECT_FALSE(strokeCodeMatches("1102", "0202", twoStrokes, StrokeJudge::Tolerant));
    EXPECT_TRUE(strokeCodeMatches("1102", "1202", twoStrokes, StrokeJudge::Tolerant));
    EXPECT_TRUE(strokeCodeMatches("1202", "1202", {}, StrokeJudge::Tolerant));
}

} // namespace
