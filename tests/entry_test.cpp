#include "platform/cp932.h"
#include "quiz/entry.h"

#include <gtest/gtest.h>

using namespace fudemaru;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

struct SplitCase {
    const char *name;
    std::string line;
    std::int32_t yojiMode;
    std::int32_t writeMode;
    std::string questionText;
    std::string answerText;
    std::string answerCode;
};

class EntrySplit : public testing::TestWithParam<SplitCase> {};

TEST_P(EntrySplit, GivesQuestionAnswerAndCode)
{
    const SplitCase &row = GetParam();
    const Question question = questionFromEntry(row.line, row.yojiMode, row.writeMode);
    EXPECT_EQ(question.questionText, row.questionText);
    EXPECT_EQ(question.answerText, row.answerText);
    EXPECT_EQ(question.answerCode, row.answerCode);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EntrySplit,
    testing::Values(
        SplitCase{"compound_reading", sjis("土産=みやげ*1212"), 0, 0, sjis("土産"), sjis("みやげ"), "1212"},
        SplitCase{"compound_writing", sjis("土産=みやげ*1212"), 0, 1, sjis("みやげ"), sjis("土産"), "1212"},
        SplitCase{"idiom_reading", "A=B*C", 1, 0, "A", "B", "C"},
        SplitCase{"idiom_from_meaning", "A=B*C", 1, 1, "C", "A", "B"},
        SplitCase{"no_equals_has_an_empty_headword", sjis("みやげ*1212"), 0, 0, "", sjis("みやげ"), "1212"},
        SplitCase{"no_star_puts_the_rest_in_the_third_field", sjis("土産=みやげ"), 0, 1, "", sjis("土産"), sjis("みやげ")},
        SplitCase{"neither_separator", "abc", 0, 0, "", "", "abc"},
        SplitCase{"ending_in_star_has_an_empty_code", sjis("土産=みやげ*"), 0, 1, sjis("みやげ"), sjis("土産"), ""},
        SplitCase{"second_equals_stays_in_the_reading", "A=B=b*C", 0, 0, "A", "B=b", "C"},
        SplitCase{"second_equals_stays_in_the_third_field", "A=B*C=c", 1, 1, "C=c", "A", "B"},
        SplitCase{"star_before_the_equals_stays_in_the_headword", "A*a=B*C*c", 1, 0, "A*a", "B", "C*c"},
        SplitCase{"trailing_space_is_part_of_the_reading", sjis("土産=みやげ *1212"), 0, 0, sjis("土産"), sjis("みやげ "), "1212"},
        SplitCase{"empty_line", "", 0, 1, "", "", ""}),
    [](const testing::TestParamInfo<SplitCase> &info) { return info.param.name; });

// A field that passes its check comes back whole from the line it is written into; the
// byte a check finds is the one the split would cut at.
TEST(EntryLine, FieldsWithoutTheirCutReadBackWhole)
{
    const struct {
        std::string text;
        EntryField field;
        std::size_t cut;
    } rows[] = {
        {sjis("土産"), EntryField::Headword, std::string::npos},
        {"A=a", EntryField::Headword, 1},
        {"A*a", EntryField::Headword, std::string::npos},
        {sjis("みやげ"), EntryField::Reading, std::string::npos},
        {"b*c", EntryField::Reading, 1},
        {"b=c", EntryField::Reading, 1},
        {"b=c", EntryField::IdiomReading, std::string::npos},
        {"b=c*d", EntryField::IdiomReading, 3},
        {"C=c*c", EntryField::Third, std::string::npos},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(entryFieldCut(row.text, row.field), row.cut) << row.text;
        if (row.cut != std::string::npos)
            continue;
        const std::string headword = row.field == EntryField::Headword ? row.text : "A";
        const bool reading = row.field == EntryField::Reading || row.field == EntryField::IdiomReading;
        const std::string readingText = reading ? row.text : "B";
        const std::string third = row.field == EntryField::Third ? row.text : "C";
        const std::string line = entryLine(headword, readingText, third); // parts view into it
        const EntryParts parts = splitEntry(line);
        EXPECT_TRUE(parts.hasEquals && parts.hasStar) << row.text;
        EXPECT_EQ(parts.headword, headword);
        EXPECT_EQ(parts.reading, readingText);
        EXPECT_EQ(parts.third, third);
    }
}

TEST(EntryLine, SplitTellsWhichSeparatorsThereAre)
{
    EXPECT_FALSE(splitEntry("abc").hasEquals);
    EXPECT_FALSE(splitEntry("abc").hasStar);
    EXPECT_TRUE(splitEntry("a*b").hasStar);
    EXPECT_FALSE(splitEntry("a*b=c").hasStar);
    EXPECT_TRUE(splitEntry("a=b").hasEquals);
}

} // namespace
