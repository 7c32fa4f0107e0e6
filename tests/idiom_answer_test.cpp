// An idiom typed from its meaning is taken in either standard spelling: with 々 or the
// kanji written twice, with the jōyō kanji of the rewriting list or the older one. Every
// other typed answer is compared byte for byte.

#include "platform/cp932.h"
#include "quiz/answer_check.h"
#include "quiz/idiom_spelling.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace fudemaru;

namespace {

std::string sjis(const char *utf8)
{
    return cp932::fromUtf8(utf8);
}

struct IdiomAnswer {
    const char *name;
    std::string expected; // Shift-JIS
    std::string typed;    // Shift-JIS
    bool correct;
};

void PrintTo(const IdiomAnswer &row, std::ostream *out)
{
    *out << row.name;
}

const IdiomAnswer kIdiomAnswers[] = {
    {"SameSpelling", sjis("是々非々"), sjis("是々非々"), true},
    {"RepeatWrittenOut", sjis("是々非々"), sjis("是是非非"), true},
    {"RepeatMarkForAListWrittenOut", sjis("是是非非"), sjis("是々非々"), true},
    {"OneRepeatOfTwoWrittenOut", sjis("是々非々"), sjis("是々非非"), true},
    {"OlderKanjiOfTheRewritingList", sjis("一獲千金"), sjis("一攫千金"), true},
    {"StandardKanjiForAListWithTheOlder", sjis("一攫千金"), sjis("一獲千金"), true},
    {"OlderWordInsideTheIdiom", sjis("波乱万丈"), sjis("波瀾万丈"), true},
    {"WrongIdiom", sjis("一獲千金"), sjis("一獲万金"), false},
    {"SameKanjiInAnotherOrder", sjis("是々非々"), sjis("是非是非"), false},
    {"RepeatMarkAfterTheWrongKanji", sjis("是々非々"), sjis("是非々々"), false},
    {"OlderKanjiOutsideItsWord", sjis("一獲千金"), sjis("一攫万金"), false},
    {"TrailingSpace", sjis("是々非々"), sjis("是是非非") + " ", false},
    {"Reading", sjis("是々非々"), sjis("ぜぜひひ"), false},
    // Two different bytes that are not Shift-JIS must not pass as the same text.
    {"BytesThatAreNotShiftJis", sjis("一獲千金") + "\x80", sjis("一攫千金") + "\xA0", false},
    {"EmptyAnswer", sjis("是々非々"), "", false},
};

class IdiomAnswerTest : public testing::TestWithParam<IdiomAnswer> {};

TEST_P(IdiomAnswerTest, IsJudgedInEitherStandardSpelling)
{
    const IdiomAnswer &row = GetParam();
    DrillState state;
    state.writeMode = 1;
    state.yojiMode = 1;
    state.answerText = row.expected;
    ASSERT_EQ(answerBranch(state), AnswerBranch::Idiom);
    EXPECT_EQ(typedAnswerCorrect(state, row.typed), row.correct);
}

// Outside the idiom drill the other spelling is not the expected text.
TEST_P(IdiomAnswerTest, IsComparedByteForByteInTheReadingDrill)
{
    const IdiomAnswer &row = GetParam();
    DrillState state;
    state.writeMode = 0;
    state.yojiMode = 1;
    state.answerText = row.expected;
    EXPECT_EQ(typedAnswerCorrect(state, row.typed), row.typed == row.expected);
}

INSTANTIATE_TEST_SUITE_P(Spellings, IdiomAnswerTest, testing::ValuesIn(kIdiomAnswers),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(IdiomSpellingTest, StandardFormHasRepeatMarksAndTheRewritingListsKanji)
{
    EXPECT_TRUE(isStandardIdiomSpelling("是々非々"));
    EXPECT_TRUE(isStandardIdiomSpelling("一獲千金"));
    EXPECT_TRUE(isStandardIdiomSpelling("五分五分"));
    EXPECT_FALSE(isStandardIdiomSpelling("是是非非"));
    EXPECT_FALSE(isStandardIdiomSpelling("小心翼翼"));
    EXPECT_FALSE(isStandardIdiomSpelling("一攫千金"));
    EXPECT_FALSE(isStandardIdiomSpelling("玉石混淆"));
}

TEST(IdiomSpellingTest, RewritingListPairsAreDistinctSpellingsOfOneKey)
{
    for (const IdiomRewriting &rewriting : idiomRewritings()) {
        EXPECT_NE(rewriting.older, rewriting.standard);
        EXPECT_FALSE(isStandardIdiomSpelling(rewriting.older)) << rewriting.older;
        EXPECT_TRUE(isStandardIdiomSpelling(rewriting.standard)) << rewriting.standard;
        EXPECT_EQ(idiomSpellingKey(rewriting.older), rewriting.standard);
    }
}

} // namespace
