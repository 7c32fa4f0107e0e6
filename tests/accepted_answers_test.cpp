/*
 * Checks how a drawn code is looked up among the answers accepted earlier and how a new one is
 * added to jukugo.ans. The lookup is one parameterised test: a row gives the file's contents, the
 * question and the drawn code, and the value that altMatched must have afterwards. The append
 * tests fill a DrillState and check the result and the file's bytes. Both calls find the file
 * through appDir, so that has to be set first.
 */
#include "platform/cp932.h"
#include "quiz/drill_files.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace fudemaru;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

struct LookupCase {
    // Becomes part of the test's name through the function at the end of the list, so it has to be
    // unique and limited to letters, digits and underscores.
    const char *name;
    std::string file; // contents of jukugo.ans; "-" for no file
    const char *question;
    std::string drawn;
    int accepted;
};

class AcceptedAnswersLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(AcceptedAnswersLookup, AcceptsTheStoredCode)
{
    const LookupCase &row = GetParam();
    test::TempDir dir;
    if (row.file != "-")
        dir.write("jukugo.ans", row.file);
    DrillState state;
    state.appDir = dir.dir();
    state.questionText = sjis(row.question);
    state.drawnCode = row.drawn;
    lookupAcceptedAnswers(state);
    EXPECT_EQ(state.altMatched, row.accepted);
}

std::string manyLines(int count, const std::string &last)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += sjis("かき=11\r\n");
    return text + last;
}

// The rows fix the rule of a match: the question may stand anywhere in a line, and what follows
// the first equals sign must equal the drawn code exactly. So か=き is found in あか=き11 and the code
// there is き11. The piece rows place text on the 65536-byte border: after 65533 bytes, three of
// the question's six bytes fall in the first piece, splitting its second character; after 65535,
// CR ends one piece and LF begins the next.
INSTANTIATE_TEST_SUITE_P(
    Files, AcceptedAnswersLookup,
    testing::Values(LookupCase{"exact_line", sjis("みやげ=2112\r\n"), "みやげ", "2112", 1},
                    LookupCase{"other_code", sjis("みやげ=2112\r\n"), "みやげ", "2111", 0},
                    LookupCase{"substring_with_shorter_reading", sjis("かんじ=1212\r\n"), "かん", "1212", 1},
                    LookupCase{"other_question", sjis("かんじ=1212\r\n"), "みやげ", "1212", 0},
                    LookupCase{"line_without_equals_compared_whole", sjis("かん1212\r\n"), "かん", sjis("かん1212"), 1},
                    LookupCase{"empty_stored_code", sjis("みやげ=\r\n"), "みやげ", "", 1},
                    LookupCase{"trailing_spaces_do_not_match", sjis("みやげ=2112  \r\n"), "みやげ", "2112", 0},
                    LookupCase{"later_line_matches", sjis("みやげ=11\r\nみやげ=2112\r\nみやげ=12\r\n"), "みやげ", "2112", 1},
                    LookupCase{"no_final_line_end", sjis("みやげ=2112"), "みやげ", "2112", 1},
                    LookupCase{"long_line_whole", sjis("みやげ=") + std::string(10000, '1'), "みやげ",
                               std::string(10000, '1'), 1},
                    LookupCase{"match_at_line_32000_counts", manyLines(31999, sjis("みやげ=2112\r\n")), "みやげ", "2112", 1},
                    LookupCase{"match_past_line_32000_ignored", manyLines(32000, sjis("みやげ=2112\r\n")), "みやげ", "2112", 0},
                    LookupCase{"empty_question_never_occurs", "=\r\n", "", "", 0},
                    // The file is read in pieces of 64 KiB; no line is kept whole.
                    LookupCase{"question_across_two_pieces", std::string(65533, 'z') + sjis("みやげ=11\r\n"), "みやげ", "11", 1},
                    LookupCase{"cr_lf_across_two_pieces", std::string(65535, 'z') + sjis("\r\nみやげ=11\r\n"), "みやげ", "11", 1},
                    LookupCase{"cr_alone_stays_in_the_code", sjis("みやげ=11\rx\r\n"), "みやげ", "11\rx", 1},
                    LookupCase{"megabyte_before_a_short_code", std::string(1 << 20, 'z') + sjis("みやげ=11\r\n"), "みやげ", "11", 1},
                    LookupCase{"question_only_in_a_long_tail", sjis("みやげ=") + std::string(1 << 20, '1') + sjis("みやげ\r\n"),
                               "みやげ", "11", 0},
                    LookupCase{"question_holding_the_separator", sjis("あか=き11\r\n"), "か=き", sjis("き11"), 1},
                    LookupCase{"question_holding_an_equals_after_the_separator", sjis("か=き=く\r\n"), "き=く", sjis("き=く"), 1},
                    LookupCase{"no_file", "-", "みやげ", "2112", 0}),
    [](const testing::TestParamInfo<LookupCase> &info) { return info.param.name; });

TEST(AcceptedAnswersAppend, AppendsQuestionEqualsCodeAndCrLf)
{
    test::TempDir dir;
    DrillState state;
    state.appDir = dir.dir();
    state.questionText = sjis("みやげ");
    state.drawnCode = "2112";
    ASSERT_TRUE(appendAcceptedAnswer(state));
    // An empty code is accepted as well and gives a line that ends right after the equals sign.
    state.drawnCode = "";
    ASSERT_TRUE(appendAcceptedAnswer(state));
    EXPECT_EQ(dir.read("jukugo.ans"), sjis("みやげ=2112\r\nみやげ=\r\n"));
}

TEST(AcceptedAnswersAppend, FailsWhenTheFileCannotBeWritten)
{
    test::TempDir dir;
    // A directory of that name cannot be opened for writing, so the append has to report failure.
    std::filesystem::create_directory(dir.path() / "jukugo.ans");
    DrillState state;
    state.appDir = dir.dir();
    EXPECT_FALSE(appendAcceptedAnswer(state));
}

} // namespace
