/*
 * Checks how the next line of a drill is chosen, first the bare random pick and then the whole
 * choice over a DrillState. Random numbers come from a script or a constant, so each expected
 * index can be worked out by hand as value modulo entry count. The choice is tried in a fixed
 * order: repeated questions, then mistakes, then file order, then random. The tests also pin down
 * which failures throw, which give an empty line, and what lastPick holds afterwards.
 */
#include "platform/library_error.h"
#include "quiz/selection.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace fudemaru;

namespace {

// Hands out the given values in order; running out is a test failure.
struct ScriptedRandom {
    // Passed through std::ref, so that used can be read afterwards; a copy would do the counting
    // out of the test's sight. Throwing at the end of the script also keeps a pick that redraws
    // too often from looping on.
    std::vector<int> values;
    std::size_t used = 0;
    int operator()()
    {
        if (used == values.size())
            throw std::logic_error("random values exhausted");
        return values[used++];
    }
};

// The field used is the number of random values consumed, which tells a redraw from a pick that
// happened to be right the first time.
struct PickCase {
    const char *name;
    std::int32_t entryCount;
    std::int32_t lastPick;
    std::vector<int> values;
    std::int32_t pick;
    std::size_t used;
};

class RandomPick : public testing::TestWithParam<PickCase> {};

TEST_P(RandomPick, NeverRepeatsTheLastPickWhenAnotherExists)
{
    const PickCase &row = GetParam();
    ScriptedRandom random{row.values};
    EXPECT_EQ(randomPick(row.entryCount, row.lastPick, std::ref(random)), row.pick);
    EXPECT_EQ(random.used, row.used);
}

// With 5 entries, 6 gives 1 at once, while 10 gives 0, the last pick, so 7 is drawn and gives 2.
// With 2 entries and last pick 1, the values 1, 3 and 5 are all rejected before 2 gives 0. A
// single entry has to repeat and takes one draw; an empty file takes none, as there is nothing to
// divide by.
INSTANTIATE_TEST_SUITE_P(
    Picks, RandomPick,
    testing::Values(PickCase{"first_value_taken", 5, 3, {6}, 1, 1},
                    PickCase{"last_pick_drawn_again", 5, 0, {10, 7}, 2, 2},
                    PickCase{"two_lines_wait_for_the_other", 2, 1, {1, 3, 5, 2}, 0, 4},
                    PickCase{"last_pick_beyond_a_smaller_file", 2, 7, {0}, 0, 1},
                    PickCase{"one_line_repeats", 1, 0, {4}, 0, 1},
                    PickCase{"empty_file_picks_0", 0, 0, {}, 0, 0}),
    [](const testing::TestParamInfo<PickCase> &info) { return info.param.name; });

struct ChooseCase {
    const char *name;
    std::int32_t sameQuestion;
    std::int32_t errorOnly;
    std::int32_t noRandom;
    bool withFile; // the dictionary exists: replay drills do not need it
    std::int32_t entryCount;
    std::int32_t drawn;
    std::vector<int> values;
    std::string line;
    std::int32_t lastPick; // lastPick is 1 before
};

class ChooseEntryLine : public testing::TestWithParam<ChooseCase> {};

TEST_P(ChooseEntryLine, TakesTheLineOfTheFirstMatchingCase)
{
    const ChooseCase &row = GetParam();
    test::TempDir dir;
    // Leaving the file out makes a replay row fail if the choice touches the dictionary at all.
    if (row.withFile)
        dir.write("words.txt", "l0\r\nl1\r\nl2\r\n");
    DrillState state;
    state.dictPath = dir.dir() + "words.txt";
    state.sameQuestion = row.sameQuestion;
    state.errorOnly = row.errorOnly;
    state.noRandom = row.noRandom;
    state.entryCount = row.entryCount;
    state.lastPick = 1;
    state.moPrevQuestion.append("p0");
    state.moPrevQuestion.append("p1");
    state.moError.append("e0");
    ScriptedRandom random{row.values};
    EXPECT_EQ(chooseEntryLine(state, row.drawn, std::ref(random)), row.line);
    EXPECT_EQ(state.lastPick, row.lastPick);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseEntryLine,
    testing::Values(ChooseCase{"same_questions", 1, 0, 0, false, 3, 1, {}, "p1", 1},
                    ChooseCase{"same_questions_past_the_end_is_empty", 1, 0, 0, false, 3, 2, {}, "", 1},
                    ChooseCase{"same_questions_before_mistakes", 1, 1, 1, false, 3, 0, {}, "p0", 1},
                    ChooseCase{"mistakes_only", 0, 1, 1, false, 3, 0, {}, "e0", 1},
                    ChooseCase{"mistakes_past_the_end_is_empty", 0, 1, 0, false, 3, 1, {}, "", 1},
                    ChooseCase{"file_order", 0, 0, 1, true, 3, 2, {}, "l2", 1},
                    ChooseCase{"random_avoids_the_last_pick", 0, 0, 0, true, 3, 0, {4, 5}, "l2", 2},
                    ChooseCase{"random_within_the_count_taken_at_start", 0, 0, 0, true, 2, 0, {3, 4}, "l0", 0}),
    [](const testing::TestParamInfo<ChooseCase> &info) { return info.param.name; });

// Two lines have the indexes 0 and 1, so 2 is the first one outside. Unlike the replay lists, the
// file reports this as an error that names the index.
TEST(ChooseEntryLine, FileOrderPastTheEndIsAListError)
{
    test::TempDir dir;
    dir.write("words.txt", "l0\r\nl1\r\n");
    DrillState state;
    state.dictPath = dir.dir() + "words.txt";
    state.noRandom = 1;
    try {
        chooseEntryLine(state, 2, [] { return 0; });
        FAIL() << "no error";
    } catch (const ListIndexError &error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (2)");
    }
}

TEST(ChooseEntryLine, AnEmptyFileHasNoRandomLine)
{
    test::TempDir dir;
    dir.write("words.txt", "");
    DrillState state;
    state.dictPath = dir.dir() + "words.txt";
    state.lastPick = 3;
    EXPECT_THROW(chooseEntryLine(state, 0, [] { return 5; }), ListIndexError);
    // The new pick is stored before the line is fetched, so it stays changed although the call
    // throws.
    EXPECT_EQ(state.lastPick, 0);
}

TEST(ChooseEntryLine, TheRandomPickIsKeptWhenTheFileCannotBeRead)
{
    test::TempDir dir;
    DrillState state;
    state.dictPath = dir.dir() + "missing.txt";
    state.entryCount = 4;
    // 3 % 4 is 3, which differs from the lastPick at the start. A constant generator needs that:
    // were the two equal, the redraw would never end.
    EXPECT_THROW(chooseEntryLine(state, 0, [] { return 3; }), FileOpenError);
    EXPECT_EQ(state.lastPick, 3);
}

TEST(ChooseEntryLine, ReadsTheFileAfreshForEveryQuestion)
{
    test::TempDir dir;
    dir.write("words.txt", "l0\r\n");
    DrillState state;
    state.dictPath = dir.dir() + "words.txt";
    state.noRandom = 1;
    EXPECT_EQ(chooseEntryLine(state, 0, [] { return 0; }), "l0");
    dir.write("words.txt", "l0\r\nadded\r\n");
    // No entryCount is set in this test, so file order is bounded by the lines in the file at that
    // moment.
    EXPECT_EQ(chooseEntryLine(state, 1, [] { return 0; }), "added");
}

} // namespace
