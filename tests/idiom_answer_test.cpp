// An idiom typed from its meaning is taken in either standard spelling: with 々 or the
// kanji written twice, with the jōyō kanji of the rewriting list or the older one, or in
// the second spelling a dictionary gives as standard. Every other typed answer is compared
// byte for byte.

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
    {"RewritingListWordInAnIdiom", sjis("本末転倒"), sjis("本末顛倒"), true},
    {"SecondStandardSpelling", sjis("傍目八目"), sjis("岡目八目"), true},
    {"SecondSpellingWithKana", sjis("一人相撲"), sjis("独り相撲"), true},
    {"SecondSpellingOfAnotherReading", sjis("一生懸命"), sjis("一所懸命"), true},
    {"SecondSpellingInAnotherOrder", sjis("豪華絢爛"), sjis("絢爛豪華"), true},
    {"UsualSpellingForTheSecond", sjis("疾風怒涛"), sjis("疾風怒涛"), true},
    {"OtherKanjiOfTheSecondSpelling", sjis("疾風怒涛"), sjis("疾風怒濤"), true},
    {"WrongIdiom", sjis("一獲千金"), sjis("一獲万金"), false},
    {"WrongKanjiInTheSecondSpelling", sjis("傍目八目"), sjis("岡目九目"), false},
    {"HalfOfEachSpelling", sjis("一人相撲"), sjis("独人相撲"), false},
    {"WrongKanjiBesideTheSecondSpelling", sjis("一生懸命"), sjis("一所懸名"), false},
    {"SecondSpellingWithAKanjiMore", sjis("天下泰平"), sjis("天下太平楽"), false},
    {"KanjiNoDictionaryGivesForIt", sjis("一蓮托生"), sjis("一蓮託生"), false},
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

// A pair of the rewriting list replaces a non-standard spelling; a dictionary's pair joins
// two standard ones. Either way both sides give one key.
TEST(IdiomSpellingTest, PairsAreDistinctSpellingsOfOneKey)
{
    for (const IdiomSpelling &pair : idiomSpellings()) {
        EXPECT_NE(pair.other, pair.usual);
        EXPECT_EQ(isStandardIdiomSpelling(pair.other), pair.source == SpellingSource::Edict) << pair.other;
        EXPECT_TRUE(isStandardIdiomSpelling(pair.usual)) << pair.usual;
        EXPECT_EQ(idiomSpellingKey(pair.other), pair.usual);
        EXPECT_NO_THROW(cp932::fromUtf8(std::string(pair.other))) << pair.other;
    }
}

} // namespace
