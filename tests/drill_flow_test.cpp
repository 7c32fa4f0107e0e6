#include "data/dictionary.h"
#include "platform/cp932.h"
#include "platform/library_error.h"
#include "quiz/drill_files.h"
#include "quiz/drill_flow.h"
#include "tests/support/fake_drill_view.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace fudemaru;
using Counter = DrillView::Counter;
using Lines = std::vector<std::string>;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

const std::string correctText = sjis("正解です");
std::string wrongText(const std::string &answer) { return sjis("不正解です\n正解は、") + answer + sjis(" です"); }

// Hands out the given values in order; running out is a test failure.
struct ScriptedRandom {
    std::vector<int> values;
    std::size_t used = 0;
    int operator()()
    {
        if (used >= values.size())
            throw std::logic_error("random values exhausted");
        return values[used++];
    }
};

// A drill over a dictionary in a temporary program folder, started the way the
// question-settings dialog's OK starts one.
class Drill : public testing::Test {
protected:
    test::TempDir dir;
    DrillState state;
    test::FakeDrillView view;
    ScriptedRandom random;
    DrillFlow flow{state, view, std::ref(random)};

    void SetUp() override
    {
        state.appDir = dir.dir();
        state.setStartValues();
        state.seikaiOn = 1;
        state.seikaiSound = "hit.wav";
        state.hazureOn = 1;
        state.hazureSound = "miss.wav";
        state.showResult = 1;
        state.showError = 0;
    }

    void useDictionary(const Lines &lines)
    {
        std::string text;
        for (const std::string &line : lines)
            text += line + "\r\n";
        dir.write("dictionary/jyukugo.txt", text);
        state.dictPath = dir.dir() + "dictionary/jyukugo.txt";
    }

    void start(std::int32_t total)
    {
        state.askedCount = 0;
        state.questionTotal = total;
        state.lastQuestionNum = total;
        flow.start(drillOptions(state, DrillOrder::Usual, {}), std::nullopt);
    }

    void answer(const std::string &typed)
    {
        view.answer = typed;
        flow.resultCommand();
    }

    // Runs a whole drill answering every question right; returns the lines asked.
    Lines runDrill(std::int32_t total)
    {
        start(total);
        const std::int32_t before = state.moPrevQuestion.count() - 1;
        while (view.commandState == DrillView::CommandState::Running)
            answer(state.answerText);
        const Lines &all = state.moPrevQuestion.lines();
        return {all.begin() + before, all.end()};
    }

    // The texts the time box showed, in order.
    Lines timeBox() const
    {
        Lines shown;
        for (const std::string &entry : view.log)
            if (entry.rfind("counter:Time=", 0) == 0)
                shown.push_back(entry.substr(13));
        return shown;
    }

    void tick(int times)
    {
        for (int i = 0; i < times; ++i)
            flow.timerTick();
    }
};

const std::string miyage = sjis("土産=みやげ*1212");
const std::string gakkou = sjis("学校=がっこう*1202");
const std::string sensei = sjis("先生=せんせい*2211");
const std::string tomo = sjis("友達=ともだち*1122");
const std::string kazoku = sjis("家族=かぞく*0202");

// ---- ResultCheck: branch x settings ------------------------------------------------

enum class Shown { Nothing, Correct, Wrong, SelfGrading };

struct CheckCase {
    const char *name;
    std::int32_t writeMode, yojiMode;
    std::int32_t showResult, showError, seikaiOn, hazureOn;
    bool right;
    Shown shown;
    const char *sound; // "" for none
};

class ResultCheckFeedback : public Drill, public testing::WithParamInterface<CheckCase> {};

TEST_P(ResultCheckFeedback, GivesTheConfiguredFeedbackAndCounts)
{
    const CheckCase &row = GetParam();
    state.writeMode = row.writeMode;
    state.yojiMode = row.yojiMode;
    state.showResult = row.showResult;
    state.showError = row.showError;
    state.seikaiOn = row.seikaiOn;
    state.hazureOn = row.hazureOn;
    state.entryLine = miyage;
    state.questionText = "Q";
    state.answerText = sjis("みやげ");
    state.answerCode = "1212";
    view.answer = row.right ? state.answerText : sjis("みやげ ");
    state.drawnCode = row.right ? "1212" : "1211";

    flow.ResultCheck();

    Lines expected;
    if (*row.sound)
        expected.push_back(std::string("sound:") + row.sound);
    if (row.shown == Shown::Correct)
        expected.push_back("message:" + correctText);
    if (row.shown == Shown::Wrong)
        expected.push_back("message:" + wrongText(sjis("みやげ")));
    if (row.shown == Shown::SelfGrading)
        expected.push_back("selfGrading");
    expected.push_back(row.right ? "counter:Atari=1" : "counter:Hazure=1");
    EXPECT_EQ(view.log, expected);
    EXPECT_EQ(state.atariCount, row.right ? 1 : 0);
    EXPECT_EQ(state.hazureCount, row.right ? 0 : 1);
    EXPECT_EQ(state.moQuestion.lines(), row.right ? Lines{} : Lines{"Q"});
    EXPECT_EQ(state.moAnswer.lines(), row.right ? Lines{} : Lines{sjis("みやげ")});
    EXPECT_EQ(state.moError.lines(), row.right ? Lines{} : Lines{miyage});
}

INSTANTIATE_TEST_SUITE_P(
    Branches, ResultCheckFeedback,
    testing::Values(
        CheckCase{"reading_right_shown", 0, 0, 1, 0, 1, 1, true, Shown::Correct, "hit.wav"},
        CheckCase{"reading_right_errors_only", 0, 0, 1, 1, 1, 1, true, Shown::Nothing, "hit.wav"},
        CheckCase{"reading_right_not_shown", 0, 0, 0, 0, 1, 1, true, Shown::Nothing, "hit.wav"},
        CheckCase{"reading_right_sound_flag_2_is_off", 0, 0, 1, 2, 2, 1, true, Shown::Correct, ""},
        CheckCase{"reading_wrong_shown", 0, 0, 1, 0, 1, 1, false, Shown::Wrong, "miss.wav"},
        CheckCase{"reading_wrong_errors_only", 0, 0, 1, 1, 1, 1, false, Shown::Wrong, "miss.wav"},
        CheckCase{"reading_wrong_not_shown", 0, 0, 0, 1, 1, 1, false, Shown::Nothing, "miss.wav"},
        CheckCase{"reading_wrong_show_result_2_is_off", 0, 0, 2, 0, 1, 1, false, Shown::Nothing, "miss.wav"},
        CheckCase{"reading_wrong_no_sound", 0, 0, 1, 0, 1, 0, false, Shown::Wrong, ""},
        CheckCase{"idiom_reading_is_the_reading_branch", 0, 1, 0, 0, 1, 1, true, Shown::Nothing, "hit.wav"},
        CheckCase{"idiom_right_shown_whatever_the_settings", 1, 1, 0, 1, 1, 1, true, Shown::Correct, ""},
        CheckCase{"idiom_wrong_shown_whatever_the_settings", 1, 1, 0, 0, 1, 1, false, Shown::Wrong, ""},
        CheckCase{"idiom_right_errors_only_still_shown", 1, 1, 1, 1, 1, 1, true, Shown::Correct, ""},
        CheckCase{"drawn_right_shown", 1, 0, 1, 0, 1, 1, true, Shown::Correct, "hit.wav"},
        CheckCase{"drawn_right_errors_only", 1, 0, 1, 1, 1, 1, true, Shown::Nothing, "hit.wav"},
        CheckCase{"drawn_wrong_self_grading", 1, 0, 1, 0, 1, 1, false, Shown::SelfGrading, "miss.wav"},
        CheckCase{"drawn_wrong_errors_only_self_grading", 1, 0, 1, 1, 0, 1, false, Shown::SelfGrading, "miss.wav"},
        CheckCase{"drawn_wrong_not_shown", 1, 0, 0, 0, 1, 0, false, Shown::Nothing, ""}),
    [](const testing::TestParamInfo<CheckCase> &info) { return info.param.name; });

// ---- ResultCheck: exact comparison -------------------------------------------------

struct CompareCase {
    const char *name;
    bool drawn;
    std::string expected; // answerText, or answerCode when drawn
    std::string given;    // typed answer, or drawnCode when drawn
    bool right;
};

class ResultCheckComparison : public Drill, public testing::WithParamInterface<CompareCase> {};

TEST_P(ResultCheckComparison, IsExactByteForByte)
{
    const CompareCase &row = GetParam();
    state.writeMode = row.drawn ? 1 : 0;
    state.questionText = sjis("みやげ");
    (row.drawn ? state.answerCode : state.answerText) = row.expected;
    (row.drawn ? state.drawnCode : view.answer) = row.given;
    flow.ResultCheck();
    EXPECT_EQ(state.atariCount, row.right ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ResultCheckComparison,
    testing::Values(CompareCase{"same_bytes", false, sjis("みやげ"), sjis("みやげ"), true},
                    CompareCase{"trailing_space", false, sjis("みやげ"), sjis("みやげ "), false},
                    CompareCase{"katakana", false, sjis("みやげ"), sjis("ミヤゲ"), false},
                    CompareCase{"half_width_katakana", false, sjis("みやげ"), sjis("ﾐﾔｹﾞ"), false},
                    CompareCase{"full_width_latin", false, "AB", sjis("ＡＢ"), false},
                    CompareCase{"letter_case", false, "ab", "AB", false},
                    CompareCase{"empty_for_empty", false, "", "", true},
                    CompareCase{"empty_for_a_reading", false, sjis("みやげ"), "", false},
                    CompareCase{"drawing_same_code", true, "1212", "1212", true},
                    CompareCase{"drawing_longer_code", true, "1212", "121211", false},
                    CompareCase{"empty_drawing_for_empty_code", true, "", "", true},
                    CompareCase{"empty_drawing_for_a_code", true, "1212", "", false}),
    [](const testing::TestParamInfo<CompareCase> &info) { return info.param.name; });

// ---- Whole drills ------------------------------------------------------------------

TEST_F(Drill, ReadingDrillRightAndWrongThenTheEnd)
{
    useDictionary({miyage, gakkou, sensei});
    state.noRandom = 1;
    start(3);
    EXPECT_EQ(view.log, (Lines{"kanji:" + sjis("土産"), "counter:Question=1", "state:Running"}));

    answer(sjis("みやげ"));
    EXPECT_EQ(Lines(view.log.end() - 8, view.log.end()),
              (Lines{"message:" + correctText, "counter:Atari=1", "whitenPad", "answer:", "question:", "kanji:",
                     "counter:Question=2", "kanji:" + sjis("学校")}));

    answer(sjis("ガッコウ"));
    EXPECT_EQ(view.counter(Counter::Hazure), "1");
    EXPECT_EQ(view.counter(Counter::Question), "3");

    view.whileSummaryOpen = [&] {
        EXPECT_FALSE(view.timer);
        EXPECT_EQ(state.questionTotal, 3);
        EXPECT_EQ(state.atariCount, 2);
        EXPECT_EQ(state.lastHazureCount, 1);
        EXPECT_EQ(view.counter(Counter::Atari), "2");
    };
    state.drawnCode = "12";
    view.log.clear();
    answer(sjis("せんせい"));
    EXPECT_EQ(view.log, (Lines{"sound:hit.wav", "message:" + correctText, "counter:Atari=2", "timer:off", "summary",
                               "question:", "kanji:", "answer:", "counter:Atari=0", "counter:Hazure=0",
                               "counter:Question=0", "counter:Time=0", "whitenPad", "state:Idle"}));

    EXPECT_EQ(view.messages, (Lines{correctText, wrongText(sjis("がっこう")), correctText}));
    EXPECT_EQ(view.sounds, (Lines{"hit.wav", "miss.wav", "hit.wav"}));
    EXPECT_EQ(state.drawnCode, "");
    for (std::int32_t field : {state.questionTotal, state.askedCount, state.altMatched, state.hazureCount,
                               state.atariCount, state.replayIndex})
        EXPECT_EQ(field, 0);
    // What the next drill can replay and the mistakes list can show stays.
    EXPECT_EQ(state.lastHazureCount, 1);
    EXPECT_EQ(state.lastQuestionNum, 3);
    EXPECT_EQ(state.moPrevQuestion.lines(), (Lines{miyage, gakkou, sensei}));
    EXPECT_EQ(state.moError.lines(), Lines{gakkou});
    EXPECT_EQ(state.moQuestion.lines(), Lines{sjis("学校")});
    EXPECT_EQ(state.moAnswer.lines(), Lines{sjis("がっこう")});
}

TEST_F(Drill, IdiomFromMeaningShowsMessagesWhateverTheSettings)
{
    const std::string ichigo = sjis("一期一会=いちごいちえ*一生に一度の出会い");
    const std::string ishin = sjis("以心伝心=いしんでんしん*言葉なしに心が通じ合うこと");
    useDictionary({ichigo, ishin});
    state.noRandom = 1;
    state.yojiMode = 1;
    state.writeMode = 1;
    state.showResult = 0;
    state.showError = 1;
    start(2);
    EXPECT_EQ(view.questionBox, sjis("一生に一度の出会い"));
    EXPECT_EQ(view.kanjiCaption, "");

    answer(sjis("一期一会"));
    EXPECT_EQ(view.questionBox, sjis("言葉なしに心が通じ合うこと"));
    answer(sjis("いしんでんしん"));

    EXPECT_EQ(view.messages, (Lines{correctText, wrongText(sjis("以心伝心"))}));
    EXPECT_TRUE(view.sounds.empty());
    EXPECT_EQ(state.moQuestion.lines(), Lines{sjis("言葉なしに心が通じ合うこと")});
    EXPECT_EQ(state.moAnswer.lines(), Lines{sjis("以心伝心")});
    EXPECT_EQ(state.lastHazureCount, 1);
}

TEST_F(Drill, DrawingAcceptedInSelfGradingStillCountsWrongButPassesLater)
{
    useDictionary({miyage, miyage, gakkou});
    state.noRandom = 1;
    state.writeMode = 1;
    start(3);
    EXPECT_EQ(view.questionBox, sjis("みやげ"));

    view.whileSelfGradingOpen = [&] {
        EXPECT_EQ(view.counter(Counter::Hazure), ""); // the old count while it is open
        EXPECT_EQ(state.moQuestion.count(), 1);
        ASSERT_TRUE(appendAcceptedAnswer(state));
    };
    state.drawnCode = "2112";
    flow.resultCommand();
    EXPECT_EQ(view.selfGradings, 1);
    EXPECT_EQ(view.counter(Counter::Hazure), "1");
    EXPECT_EQ(state.drawnCode, ""); // the next question starts on a clean pad
    EXPECT_EQ(dir.read("jukugo.ans"), sjis("みやげ=2112\r\n"));

    state.drawnCode = "2112";
    flow.resultCommand();
    EXPECT_EQ(view.counter(Counter::Atari), "1");
    EXPECT_EQ(view.selfGradings, 1);

    view.whileSelfGradingOpen = nullptr;
    state.drawnCode = "2112"; // accepted for みやげ only
    flow.resultCommand();
    EXPECT_EQ(view.selfGradings, 2);
    EXPECT_EQ(state.lastHazureCount, 2);
    EXPECT_EQ(state.moQuestion.lines(), (Lines{sjis("みやげ"), sjis("がっこう")}));
    EXPECT_EQ(state.moAnswer.lines(), (Lines{sjis("土産"), sjis("学校")}));
}

TEST_F(Drill, TimeLimitCountsDownThenJudgesWhatWasGiven)
{
    useDictionary({miyage, gakkou, sensei});
    state.noRandom = 1;
    state.showResult = 0;
    state.timerOn = 1;
    state.timeLimit = 5;
    state.timeReload = 6;
    start(3);
    EXPECT_TRUE(view.timer);
    EXPECT_EQ(state.timeLeft, 6);
    EXPECT_TRUE(timeBox().empty()); // the box changes only at the next tick

    // Answered in time: the running timer keeps its rhythm, the limit starts again.
    tick(2);
    answer(sjis("みやげ"));
    EXPECT_EQ(state.timeLeft, 6);
    EXPECT_EQ(std::count(view.log.begin(), view.log.end(), "timer:on"), 1);
    EXPECT_EQ(view.counter(Counter::Time), "4");

    view.log.clear();
    tick(6);
    EXPECT_EQ(timeBox(), (Lines{"5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(state.hazureCount, 0);
    tick(1); // the empty answer is judged and the next question drawn
    EXPECT_EQ(state.hazureCount, 1);
    EXPECT_EQ(state.moAnswer.lines(), Lines{sjis("がっこう")});
    EXPECT_EQ(view.counter(Counter::Question), "3");
    EXPECT_EQ(state.timeLeft, 6);
    EXPECT_TRUE(view.timer);
    EXPECT_LT(std::find(view.log.begin(), view.log.end(), "timer:off"),
              std::find(view.log.begin(), view.log.end(), "counter:Hazure=1"));

    answer(sjis("せんせい"));
    EXPECT_FALSE(view.timer);
    EXPECT_EQ(view.counter(Counter::Time), "0");
}

TEST_F(Drill, TimeLimitSwitchedOffDuringAQuestionRunsOutOnce)
{
    useDictionary({miyage, gakkou, sensei});
    state.noRandom = 1;
    state.showResult = 0;
    state.timerOn = 1;
    state.timeReload = 2;
    start(3);
    state.timerOn = 0;
    tick(3);
    EXPECT_EQ(state.hazureCount, 1);
    EXPECT_FALSE(view.timer);
    EXPECT_EQ(state.askedCount, 2);
}

TEST_F(Drill, EachQuestionIsJudgedOnceWhileABoxIsOpenAtExpiry)
{
    useDictionary({miyage, gakkou});
    state.noRandom = 1;
    state.timerOn = 1;
    state.timeReload = 6;
    start(2);
    // While a box of the Result command is open the countdown waits and a further
    // Result command does nothing.
    const auto whileOpen = [&] {
        const Lines shown = timeBox();
        const std::int32_t left = state.timeLeft;
        const std::size_t messages = view.messages.size();
        tick(20);
        flow.resultCommand();
        EXPECT_EQ(timeBox(), shown);
        EXPECT_EQ(state.timeLeft, left);
        EXPECT_EQ(view.messages.size(), messages);
    };
    view.whileMessageOpen = whileOpen;
    view.whileSummaryOpen = whileOpen;

    tick(7); // expiry: the wrong-answer box stays open for twenty ticks
    EXPECT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(state.hazureCount, 1);
    EXPECT_EQ(state.askedCount, 2);
    EXPECT_EQ(state.timeLeft, 6);

    answer(sjis("がっこう")); // the user's Result, its box open while the timer ticks
    EXPECT_EQ(view.messages.size(), 2u);
    EXPECT_EQ(state.lastHazureCount, 1);
    EXPECT_EQ(view.summaries, 1);
    EXPECT_EQ(view.commandState, DrillView::CommandState::Idle);
}

TEST_F(Drill, StopInTheMiddleForgetsTheDrill)
{
    useDictionary({miyage, gakkou, sensei});
    state.noRandom = 1;
    state.timerOn = 1;
    state.timeReload = 6;
    start(3);
    answer("x");
    state.drawnCode = "11";
    view.answer = "typed";

    view.log.clear();
    flow.stopCommand();

    // No summary, nothing left to replay.
    EXPECT_EQ(view.log, (Lines{"timer:off", "question:", "kanji:", "answer:", "counter:Atari=0", "counter:Hazure=0",
                               "counter:Question=0", "counter:Time=0", "whitenPad", "disableReplayBoxes",
                               "state:Idle"}));
    for (const StringList *list : {&state.moAnswer, &state.moQuestion, &state.moPrevQuestion, &state.moError})
        EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(state.drawnCode, "");
    for (std::int32_t field : {state.questionTotal, state.askedCount, state.altMatched, state.hazureCount,
                               state.atariCount, state.lastHazureCount, state.replayIndex,
                               state.lastQuestionFile, state.timeLeft})
        EXPECT_EQ(field, 0);
    EXPECT_EQ(state.lastQuestionNum, 10);
}

// ---- Question selection across drills ---------------------------------------------

TEST_F(Drill, FileOrderAsksTheFirstLinesInOrder)
{
    useDictionary({miyage, gakkou, sensei, tomo});
    state.noRandom = 1;
    EXPECT_EQ(runDrill(3), (Lines{miyage, gakkou, sensei}));
}

TEST_F(Drill, SameQuestionsReplayTheLastDrill)
{
    useDictionary({miyage, gakkou, sensei, tomo, kazoku});
    random.values = {2, 7, 4, 1};
    const Lines first = runDrill(3);
    EXPECT_EQ(first, (Lines{sensei, kazoku, gakkou}));

    state.sameQuestion = 1;
    EXPECT_EQ(runDrill(3), first);
    EXPECT_EQ(state.moPrevQuestion.count(), 6);
    EXPECT_EQ(random.used, 4u);
}

TEST_F(Drill, MistakesOnlyAsksTheWrongLinesInOrder)
{
    useDictionary({miyage, gakkou, sensei, tomo});
    state.noRandom = 1;
    state.showResult = 0;
    start(4);
    for (const char *typed : {"みやげ", "x", "せんせい", "x"})
        answer(sjis(typed));
    ASSERT_EQ(state.lastHazureCount, 2);

    state.errorOnly = 1;
    start(state.lastHazureCount);
    EXPECT_EQ(state.entryLine, gakkou);
    answer("x");
    EXPECT_EQ(state.entryLine, tomo);
    answer(sjis("ともだち"));
    // The list of mistakes grows: a chain of such drills starts again from its first line.
    EXPECT_EQ(state.moError.lines(), (Lines{gakkou, tomo, gakkou}));
    EXPECT_EQ(state.moQuestion.lines(), Lines{sjis("学校")});
}

TEST_F(Drill, RandomOnTwoLinesAlternatesAndTheLastPickCarriesOver)
{
    useDictionary({miyage, gakkou});
    random.values = {0, 1, 1, 1, 0, 3, 2};
    // The first pick after start-up avoids line 0, the start value of the last pick.
    EXPECT_EQ(runDrill(3), (Lines{gakkou, miyage, gakkou}));
    EXPECT_EQ(state.lastPick, 1);

    state.noRandom = 1; // a file-order drill in between leaves the last pick alone
    EXPECT_EQ(runDrill(2), (Lines{miyage, gakkou}));
    EXPECT_EQ(state.lastPick, 1);

    state.noRandom = 0;
    random = ScriptedRandom{{1, 3, 0}};
    EXPECT_EQ(runDrill(1), Lines{miyage});
    EXPECT_EQ(random.used, 3u);
}

TEST_F(Drill, RandomOnOneLineAsksItEachTime)
{
    useDictionary({miyage});
    random.values = {5, 8};
    EXPECT_EQ(runDrill(2), (Lines{miyage, miyage}));
}

// ---- Failure paths -----------------------------------------------------------------

TEST_F(Drill, FirstDrawFailuresLeaveNothingDrawn)
{
    struct Row {
        const char *name;
        bool withFile;
        const char *message;
    };
    for (const Row &row : {Row{"missing_file", false, "Cannot open file "}, Row{"empty_file", true, "List index out of bounds (0)"}}) {
        SCOPED_TRACE(row.name);
        test::TempDir other;
        if (row.withFile)
            other.write("words.txt", "");
        state.dictPath = other.dir() + "words.txt";
        state.noRandom = 1;
        view.log.clear();
        try {
            flow.firstDraw();
            ADD_FAILURE() << "no error";
        } catch (const LibraryError &error) {
            EXPECT_EQ(std::string(error.what()).rfind(row.message, 0), 0u) << error.what();
        }
        EXPECT_EQ(state.askedCount, 0);
        EXPECT_EQ(state.replayIndex, 0);
        EXPECT_EQ(state.moPrevQuestion.count(), 0);
        EXPECT_TRUE(view.log.empty());
    }
}

TEST_F(Drill, NextQuestionFailingToReadTheFileKeepsTheDrillGoing)
{
    useDictionary({miyage, gakkou, sensei});
    state.noRandom = 1;
    start(3);
    std::filesystem::remove(dir.path() / "dictionary/jyukugo.txt");
    state.drawnCode = "12";

    EXPECT_THROW(answer(sjis("みやげ")), FileOpenError);
    // Cleared and counted, but still the previous question.
    EXPECT_EQ(state.drawnCode, "");
    EXPECT_EQ(view.answer, "");
    EXPECT_EQ(view.kanjiCaption, "");
    EXPECT_EQ(state.askedCount, 2);
    EXPECT_EQ(state.replayIndex, 2);
    EXPECT_EQ(view.counter(Counter::Question), "2");
    EXPECT_EQ(state.entryLine, miyage);
    EXPECT_EQ(state.answerText, sjis("みやげ"));
    EXPECT_EQ(state.moPrevQuestion.count(), 1);
    EXPECT_EQ(view.commandState, DrillView::CommandState::Running);

    EXPECT_THROW(answer(sjis("みやげ")), FileOpenError); // judged against the same question
    EXPECT_EQ(state.atariCount, 2);
    useDictionary({miyage, gakkou, sensei});
    answer(sjis("みやげ"));
    EXPECT_EQ(state.atariCount, 0); // the third Result ended the drill
    EXPECT_EQ(view.summaries, 1);
    EXPECT_EQ(state.lastHazureCount, 0);
}

// The box's text is emptied before the draw, its hint only by the next question: a draw
// that fails leaves the hint of the question that is still asked.
TEST_F(Drill, NextQuestionFailingInAWritingDrillKeepsTheHintOfTheQuestionAsked)
{
    useDictionary({miyage, gakkou});
    state.noRandom = 1;
    state.writeMode = 1;
    start(2);
    ASSERT_EQ(view.questionHint, sjis("みやげ"));
    std::filesystem::remove(dir.path() / "dictionary/jyukugo.txt");
    state.drawnCode = "110211";

    EXPECT_THROW(answer({}), FileOpenError);
    EXPECT_EQ(view.questionBox, "");
    EXPECT_EQ(view.questionHint, sjis("みやげ"));
    EXPECT_EQ(state.questionText, sjis("みやげ"));
}

TEST_F(Drill, FileOrderPastTheEndReportsTheIndexUntilTheDrillEnds)
{
    useDictionary({miyage, gakkou});
    state.noRandom = 1;
    state.showResult = 0;
    start(4);
    answer(sjis("みやげ"));
    try {
        answer(sjis("がっこう"));
        FAIL() << "no error";
    } catch (const ListIndexError &error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (2)");
    }
    EXPECT_THROW(answer(sjis("がっこう")), ListIndexError);
    EXPECT_EQ(state.askedCount, 4);
    answer("x");
    EXPECT_EQ(view.summaries, 1);
    EXPECT_EQ(state.lastHazureCount, 1);
    EXPECT_EQ(state.moAnswer.lines(), Lines{sjis("がっこう")});
}

TEST_F(Drill, WhatIsStillBeingComposedIsJudgedAsTheAnswer)
{
    enum class Given { ResultCommand, TimeLimit };
    for (const Given given : {Given::ResultCommand, Given::TimeLimit}) {
        SCOPED_TRACE(given == Given::ResultCommand ? "Result command" : "time limit");
        useDictionary({gakkou, miyage});
        state.noRandom = 1;
        state.showResult = 0;
        state.timerOn = given == Given::TimeLimit ? 1 : 0;
        state.timeReload = 1;
        start(2);
        view.answer = sjis("が");
        view.composing = sjis("っこう");
        if (given == Given::ResultCommand)
            flow.resultCommand();
        else
            tick(2);
        EXPECT_EQ(state.atariCount, 1);
        EXPECT_EQ(state.hazureCount, 0);
        EXPECT_EQ(view.composing, "");
        answer(sjis("みやげ"));
    }
}

TEST_F(Drill, EveryQuestionAnsweredByTypingTakesTheFocusToTheAnswerBox)
{
    const struct {
        const char *name;
        std::int32_t yojiMode, writeMode;
        bool focused;
    } rows[] = {
        {"reading of compounds", 0, 0, true},
        {"reading of idioms", 1, 0, true},
        {"idiom from its meaning", 1, 1, true},
        {"compound drawn on the pad", 0, 1, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        useDictionary({sjis("一期一会=いちごいちえ*一度"), sjis("以心伝心=いしんでんしん*心")});
        state.noRandom = 1;
        state.showResult = 0;
        state.yojiMode = row.yojiMode;
        state.writeMode = row.writeMode;
        view.focusedAt.clear();
        start(2);
        answer("x");
        const Lines expected = row.writeMode == 1 ? Lines{sjis("一度"), sjis("心")} : Lines{sjis("一期一会"), sjis("以心伝心")};
        EXPECT_EQ(view.focusedAt, row.focused ? expected : Lines{});
        answer("x");
    }
}

} // namespace
