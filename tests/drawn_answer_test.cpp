// Drawn answers under the exact and the tolerant judge: the entry's own code, the accepted
// answers and the other compounds of the list with the same reading.
#include "handwriting/reference_strokes.h"
#include "platform/cp932.h"
#include "quiz/answer_check.h"
#include "quiz/drawing_review.h"
#include "quiz/drill_flow.h"
#include "tests/support/fake_drill_view.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace fudemaru;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

using Moves = std::vector<StrokeMovement>;

// A question for 自信 (じしん) over a list that holds two other compounds read じしん.
class DrawnAnswer : public testing::Test {
protected:
    test::TempDir dir;
    DrillState state;

    void SetUp() override
    {
        dir.write("dictionary/jyukugo.txt", sjis("時間=じかん*2101\r\n"
                                                 "自信=じしん*1202\r\n"
                                                 "地震=じしん*0211\r\n"
                                                 "自信家=じしんか*1101\r\n"
                                                 "磁針=じしん*020201\r\n"
                                                 "空き=*02\r\n"));
        state.appDir = dir.dir();
        state.dictPath = dir.dir() + "dictionary/jyukugo.txt";
        state.writeMode = 1;
        state.questionText = sjis("じしん");
        state.answerText = sjis("自信");
        state.answerCode = "1202";
    }

    // Each stroke pressed in a cell of its own, left to right, and moved as given.
    void draw(const Moves &moves)
    {
        state.drawnCode.clear();
        state.drawnPaths.clear();
        std::int32_t x = 20;
        for (const StrokeMovement m : moves) {
            state.drawnCode += strokePair(strokeDigits(m));
            state.drawnPaths.push_back(
                {{x, 20}, {x + static_cast<std::int32_t>(m.dx), 20 + static_cast<std::int32_t>(m.dy)}});
            x += 97;
        }
    }
};

struct DrawnCase {
    const char *name;
    Moves drawn;
    bool exact;
    bool tolerant;
};

class DrawnAnswerJudge : public DrawnAnswer, public testing::WithParamInterface<DrawnCase> {};

TEST_P(DrawnAnswerJudge, AcceptsTheCodesOfEveryCompoundWithTheReading)
{
    const DrawnCase &row = GetParam();
    for (const std::int32_t tolerant : {0, 1}) {
        state.tolerantJudge = tolerant;
        draw(row.drawn);
        EXPECT_EQ(drawnAnswerCorrect(state), tolerant ? row.tolerant : row.exact) << "tolerant " << tolerant;
        EXPECT_EQ(state.altMatched, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, DrawnAnswerJudge,
    testing::Values(DrawnCase{"own_code", {{40, 9}, {0, 50}}, true, true},
                    DrawnCase{"own_code_with_a_short_first_stroke", {{3, 30}, {0, 50}}, false, true},
                    DrawnCase{"homophone_code", {{0, 40}, {30, 0}}, true, true},
                    DrawnCase{"homophone_with_a_slanting_first_stroke", {{-11, 40}, {30, 0}}, false, true},
                    DrawnCase{"homophone_of_three_strokes", {{0, 40}, {0, 40}, {0, 0}}, true, true},
                    DrawnCase{"compound_of_another_reading", {{-30, 0}, {0, 0}}, false, false},
                    DrawnCase{"compound_whose_reading_only_begins_alike", {{30, 0}, {0, 0}}, false, false},
                    DrawnCase{"a_stroke_missing", {{40, 9}}, false, false},
                    DrawnCase{"a_stroke_too_many", {{40, 9}, {0, 50}, {0, 0}}, false, false},
                    DrawnCase{"first_stroke_drawn_leftwards", {{-40, 9}, {0, 50}}, false, false}),
    [](const testing::TestParamInfo<DrawnCase> &info) { return std::string(info.param.name); });

TEST_F(DrawnAnswer, AcceptedAnswersAreJudgedByTheJudgeInForce)
{
    dir.write("jukugo.ans", sjis("じしん=2101\r\n"));
    draw({{-40, 9}, {2, 1}}); // 2201
    EXPECT_FALSE(drawnAnswerCorrect(state));
    state.tolerantJudge = 1;
    EXPECT_TRUE(drawnAnswerCorrect(state));
    EXPECT_EQ(state.altMatched, 1);
    state.tolerantJudge = 2; // any value but 1 is off
    EXPECT_FALSE(drawnAnswerCorrect(state));
}

TEST_F(DrawnAnswer, NoHomophonesWhenTheListCannotBeReadOrTheReadingIsEmpty)
{
    draw({{0, 40}, {30, 0}}); // 地震
    state.dictPath = dir.dir() + "dictionary/missing.txt";
    EXPECT_FALSE(drawnAnswerCorrect(state));
    state.dictPath = dir.dir() + "dictionary";
    EXPECT_FALSE(drawnAnswerCorrect(state));

    // A line with an empty reading asks nothing that another such line could answer.
    state.dictPath = dir.dir() + "dictionary/jyukugo.txt";
    state.questionText.clear();
    draw({{0, 40}});
    EXPECT_FALSE(drawnAnswerCorrect(state));
}

TEST_F(DrawnAnswer, AHomophoneCountsAsCorrectWithItsUsualFeedback)
{
    test::FakeDrillView view;
    DrillFlow flow(state, view, [] { return 0; });
    state.seikaiOn = 1;
    state.seikaiSound = "hit.wav";
    state.showResult = 1;
    state.entryLine = sjis("自信=じしん*1202");
    draw({{0, 40}, {30, 0}});
    flow.ResultCheck();
    EXPECT_EQ(view.log, (std::vector<std::string>{"sound:hit.wav", "message:" + sjis("正解です"), "counter:Atari=1"}));
    EXPECT_TRUE(state.moError.lines().empty());
}

// With reference strokes for 自, 信, 地 and 震 (none for 磁 and 針) in the program folder.
class DrawnAnswerByReference : public DrawnAnswer {
protected:
    void SetUp() override
    {
        DrawnAnswer::SetUp();
        dir.write("dictionary/kanji-strokes.dat", referenceFile());
    }

    static std::string referenceFile()
    {
        return ReferenceStrokes::encode({{sjis("自"), {{20, 20, 220, 60}}},   // right and a little down
                                         {sjis("信"), {{128, 20, 128, 230}}}, // down
                                         {sjis("地"), {{128, 20, 128, 230}}}, // down
                                         {sjis("震"), {{20, 128, 230, 128}}}}); // right
    }
};

TEST_F(DrawnAnswerByReference, TheTolerantJudgeGoesByTheStrokesOfEachCompoundWithTheReading)
{
    const DrawnCase rows[] = {
        {"own_code", {{40, 9}, {0, 50}}, true, true},
        {"own_code_but_the_second_stroke_upwards", {{40, 9}, {0, -50}}, true, false},
        {"first_stroke_steeper_than_the_code", {{40, 30}, {0, 50}}, true, true},
        {"first_stroke_almost_upright", {{3, 30}, {0, 50}}, false, false},
        {"homophone_with_a_slanting_first_stroke", {{-11, 40}, {30, 0}}, false, true},
        {"homophone_backwards", {{0, 40}, {-30, 0}}, false, false},
        {"homophone_without_reference_strokes", {{0, 40}, {0, 40}, {0, 0}}, true, true},
        {"a_stroke_missing", {{40, 9}}, false, false},
    };
    for (const DrawnCase &row : rows) {
        for (const std::int32_t tolerant : {0, 1}) {
            state.tolerantJudge = tolerant;
            draw(row.drawn);
            EXPECT_EQ(drawnAnswerCorrect(state), tolerant ? row.tolerant : row.exact)
                << row.name << ", tolerant " << tolerant;
        }
    }
}

TEST_F(DrawnAnswerByReference, AcceptedAnswersKeepTheCodeRule)
{
    dir.write("jukugo.ans", sjis("じしん=2101\r\n"));
    state.tolerantJudge = 1;
    draw({{-40, 9}, {2, 1}}); // 2201: no stroke of 自信 as its reference strokes go
    EXPECT_TRUE(drawnAnswerCorrect(state));
    EXPECT_EQ(state.altMatched, 1);
}

TEST_F(DrawnAnswerByReference, AMissingOrDamagedFileLeavesTheCodeRule)
{
    const std::string good = referenceFile();
    for (const std::string &bytes : {std::string(), good.substr(0, good.size() - 2), good + "x"}) {
        state.referenceStrokes = ReferenceStrokeFile{}; // a fresh start reads the file again
        if (bytes.empty())
            std::filesystem::remove(dir.path() / "dictionary/kanji-strokes.dat");
        else
            dir.write("dictionary/kanji-strokes.dat", bytes);
        state.tolerantJudge = 1;
        draw({{40, 9}, {0, -50}}); // refused by the reference strokes, taken by the code
        EXPECT_TRUE(drawnAnswerCorrect(state)) << bytes.size() << " bytes";
        draw({{3, 30}, {0, 50}}); // 0202, within the code rule's margins
        EXPECT_TRUE(drawnAnswerCorrect(state)) << bytes.size() << " bytes";
    }
}

// The pad is 297 pixels wide: a compound of more kanji would not get a pixel a kanji, and
// a headword of millions of kanji (a damaged list) would cost gigabytes of strokes.
TEST_F(DrawnAnswerByReference, TheReviewDrawsTheCompoundWhileEachKanjiGetsAPixel)
{
    for (const std::size_t kanji : {std::size_t{297}, std::size_t{298}}) {
        state.answerText.clear();
        state.answerCode.clear();
        for (std::size_t i = 0; i < kanji; ++i) {
            state.answerText += sjis("自");
            state.answerCode += "12";
        }
        draw({{40, 9}});
        EXPECT_EQ(reviewDrawing(state).expected.size(), kanji == 297 ? 297u : 0u) << kanji << " kanji";
    }
}

TEST_F(DrawnAnswer, TheReviewNamesTheStrokesWhosePairsDifferUnderTheExactJudge)
{
    state.answerText = sjis("時間");
    const struct {
        const char *stored;
        const char *drawn;
        std::vector<std::size_t> misfits;
        const char *line;
    } rows[] = {
        {"1102", "2102", {1}, "1 画目の向きが違います"},
        {"1102110211", "2102210221", {1, 3, 5}, "1 画目、3 画目と 5 画目の向きが違います"},
        {"1102110211", "2101210121", {1, 2, 3, 4, 5}, "1 画目、2 画目、3 画目ほか 2 画の向きが違います"},
        {"11021102", "1102", {}, "画数が違います（4 画のところ 2 画）"},
        {"1102", "", {}, "画数が違います（2 画のところ 0 画）"},
    };
    for (const auto &row : rows) {
        state.answerCode = row.stored;
        state.drawnCode = row.drawn;
        state.drawnPaths.clear();
        const DrawingReview review = reviewDrawing(state);
        EXPECT_EQ(review.misfits, row.misfits) << row.drawn;
        EXPECT_EQ(review.line, sjis(row.line));
        EXPECT_TRUE(review.expected.empty()); // no reference strokes in the folder
    }
}

TEST_F(DrawnAnswerByReference, TheReviewGoesByTheReferenceStrokesUnderTheTolerantJudge)
{
    state.tolerantJudge = 1;
    const struct {
        Moves drawn;
        std::vector<std::size_t> misfits;
        const char *line;
    } rows[] = {
        {{{40, 9}, {0, -50}}, {2}, "2 字目の 1 画目の向きが違います"},
        {{{-40, -9}, {0, -50}}, {1, 2}, "1 字目の 1 画目と 2 字目の 1 画目の向きが違います"},
        {{{40, 9}}, {}, "画数が違います（2 画のところ 1 画）"},
    };
    for (const auto &row : rows) {
        draw(row.drawn);
        EXPECT_FALSE(drawnAnswerCorrect(state));
        const DrawingReview review = reviewDrawing(state);
        EXPECT_EQ(review.misfits, row.misfits);
        EXPECT_EQ(review.line, sjis(row.line));
        // 自 in the left cell, 信 in the right one, as the stored codes lay a compound out.
        EXPECT_EQ(review.expected, (std::vector<StrokePath>{{{8, 8}, {84, 23}}, {{146, 8}, {146, 87}}}));
    }
}

} // namespace
