// What a drill tells of its answers for the history: the grade each answer gives the
// scheduler, the pools of words of some grades or in the order of what is due or weak, and
// the answers the drill flow reports.
#include "platform/cp932.h"
#include "quiz/answer_grade.h"
#include "quiz/drill_flow.h"
#include "quiz/drill_history.h"
#include "quiz/entry.h"
#include "quiz/question_pool.h"
#include "tests/support/fake_drill_view.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using namespace fudemaru;

namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

TEST(AnswerGrade, FollowsTheRulesInTheirOrder)
{
    const auto answer = [](bool right, std::int64_t ms) {
        JudgedAnswer a;
        a.right = right;
        a.answerMs = ms;
        a.expectedSize = 4; // quick within 1.5 s + 4 x 0.6 s = 3.9 s typed, 3.5 s drawn
        return a;
    };
    const auto with = [](JudgedAnswer a, auto change) {
        change(a);
        return a;
    };
    const struct {
        const char *name;
        JudgedAnswer answer;
        Grade grade;
    } rows[] = {
        {"wrong", answer(false, 1000), Grade::Again},
        {"right, but the time ran out", with(answer(true, 1000), [](auto &a) { a.timedOut = true; }), Grade::Again},
        {"wrong, then accepted", with(answer(false, 9000), [](auto &a) { a.accepted = true; }), Grade::Hard},
        {"accepted after the time ran out", with(answer(false, 9000), [](auto &a) { a.accepted = a.timedOut = true; }),
         Grade::Again},
        {"a drawing only the tolerant rules took, quickly",
         with(answer(true, 500), [](auto &a) { a.onlyTolerant = true; a.strokes = JudgedAnswer::Strokes{4, 4}; }),
         Grade::Hard},
        {"typed within the quick time", answer(true, 3900), Grade::Easy},
        {"typed just beyond it", answer(true, 3901), Grade::Good},
        {"drawn within the quick time", with(answer(true, 3500), [](auto &a) { a.strokes = JudgedAnswer::Strokes{4, 4}; }),
         Grade::Easy},
        {"drawn just beyond it", with(answer(true, 3501), [](auto &a) { a.strokes = JudgedAnswer::Strokes{4, 4}; }),
         Grade::Good},
    };
    for (const auto &row : rows)
        EXPECT_EQ(gradeOf(row.answer), row.grade) << row.name;
}

// Four compounds of grades 1, 2, 3 and secondary school; 学校 and 時間 asked before.
class Pool : public testing::Test {
protected:
    const std::vector<std::string> lines{sjis("学校=がっこう*1"), sjis("時間=じかん*2"), sjis("感謝=かんしゃ*3"),
                                         sjis("憂鬱=ゆううつ*4")};
    const std::map<std::string, int> grades{{sjis("学校"), 1}, {sjis("時間"), 2}, {sjis("感謝"), 3},
                                            {sjis("憂鬱"), GradeRange::secondary}};
    KnownCards cards;

    void SetUp() override
    {
        cards[wordOf(WordList::Compounds, lines[0])] = card(500, 0.9);
        cards[wordOf(WordList::Compounds, lines[1])] = card(100, 0.4);
        cards[wordOf(WordList::Compounds, lines[3])] = card(2000, 0.7);
    }

    // A card due at `due` whose chance of recall is `recall` (kept as its stability).
    static CardState card(std::int64_t due, double recall)
    {
        CardState c;
        c.phase = CardState::Phase::Review;
        c.due = due;
        c.stability = recall;
        return c;
    }

    QuestionPool pool(DrillOrder order, GradeRange range = {}, std::int64_t dueBy = 1000,
                      std::optional<std::vector<Word>> words = std::nullopt)
    {
        DrillOptions options;
        options.order = order;
        options.range = range;
        options.words = std::move(words);
        return questionPool(
            lines, options, [&](std::string_view headword) { return grades.at(std::string(headword)); }, cards, dueBy,
            [](const CardState &c) { return c.stability; });
    }

    std::vector<std::string> headwords(const QuestionPool &p) const
    {
        std::vector<std::string> words;
        for (const std::string &line : p.lines)
            words.push_back(cp932::toUtf8(splitEntry(line).headword));
        return words;
    }
};

TEST_F(Pool, TakesTheWordsOfItsGradesInTheOrderAsked)
{
    GradeRange primary;
    primary.set(GradeRange::secondary, false);
    GradeRange firstTwo;
    for (int grade = 3; grade <= GradeRange::secondary; ++grade)
        firstTwo.set(grade, false);
    const struct {
        const char *name;
        DrillOrder order;
        GradeRange range;
        std::vector<std::string> words;
        std::size_t qualifying, due;
    } rows[] = {
        {"usual, every grade", DrillOrder::Usual, {}, {"学校", "時間", "感謝", "憂鬱"}, 4, 2},
        {"usual, primary school", DrillOrder::Usual, primary, {"学校", "時間", "感謝"}, 3, 2},
        {"due: the most overdue first, then those never asked", DrillOrder::Due, {}, {"時間", "学校", "感謝"}, 4, 2},
        {"due, grades 1 and 2", DrillOrder::Due, firstTwo, {"時間", "学校"}, 2, 2},
        {"weak: the lowest chance of recall first, asked words only", DrillOrder::Weak, {}, {"時間", "憂鬱", "学校"}, 4, 2},
        {"weak, primary school", DrillOrder::Weak, primary, {"時間", "学校"}, 3, 2},
    };
    for (const auto &row : rows) {
        const QuestionPool p = pool(row.order, row.range);
        EXPECT_EQ(headwords(p), row.words) << row.name;
        EXPECT_EQ(p.qualifying, row.qualifying) << row.name;
        EXPECT_EQ(p.due, row.due) << row.name;
    }
    // Only the mistakes journal's words, in the order asked; a word of another list or no
    // longer in this one is not asked.
    const auto compound = [](const char *headword, const char *reading, WordList list = WordList::Compounds) {
        return Word{list, sjis(headword), sjis(reading)};
    };
    const std::vector<Word> journal{compound("学校", "がっこう"), compound("憂鬱", "ゆううつ"), compound("感謝", "かんしゃ"),
                                    compound("時間", "じかん", WordList::Idioms), compound("無い", "ない")};
    EXPECT_EQ(headwords(pool(DrillOrder::Weak, {}, 1000, journal)), (std::vector<std::string>{"憂鬱", "学校"}));
    EXPECT_EQ(headwords(pool(DrillOrder::Due, {}, 1000, journal)), (std::vector<std::string>{"学校", "感謝"}));
    EXPECT_EQ(pool(DrillOrder::Due, {}, 99).due, 0u);
    EXPECT_EQ(headwords(pool(DrillOrder::Due, {}, 99)), (std::vector<std::string>{"感謝"}));
}

// What the drill flow reports of each answer.
class RecordedDrill : public testing::Test, public AnswerRecorder {
protected:
    test::TempDir dir;
    DrillState state;
    test::FakeDrillView view;
    DrillFlow flow{state, view, [] { return 0; }};
    int shown = 0;
    std::vector<JudgedAnswer> answers;

    void questionShown() override { ++shown; }
    void answered(const JudgedAnswer &answer) override { answers.push_back(answer); }

    void SetUp() override
    {
        state.appDir = dir.dir();
        state.setStartValues();
        state.showResult = 1;
        flow.setRecorder(this);
    }

    void startOver(const char *file, const std::vector<std::string> &lines, std::int32_t yoji, std::int32_t write)
    {
        std::string text;
        for (const std::string &line : lines)
            text += line + "\r\n";
        dir.write(std::string("dictionary/") + file, text);
        state.dictPath = dir.dir() + "dictionary/" + file;
        state.yojiMode = yoji;
        state.writeMode = write;
        state.noRandom = 1;
        state.questionTotal = static_cast<std::int32_t>(lines.size());
        flow.start(drillOptions(state, DrillOrder::Usual, {}), std::nullopt);
    }
};

TEST_F(RecordedDrill, EveryAnswerIsToldWithItsWordTypeAndVerdict)
{
    startOver("jyukugo.txt", {sjis("学校=がっこう*1102"), sjis("時間=じかん*0211")}, 0, 0);
    EXPECT_EQ(shown, 1);
    view.answer = sjis("がっこう");
    flow.resultCommand();
    view.answer = sjis("じこく");
    flow.timerTick(); // the time limit ran out: the answer is judged as it stands
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(answers[0].word, (Word{WordList::Compounds, sjis("学校"), sjis("がっこう")}));
    EXPECT_EQ(answers[0].type, QuestionType::Reading);
    EXPECT_TRUE(answers[0].right);
    EXPECT_EQ(answers[0].typed, sjis("がっこう"));
    EXPECT_EQ(answers[0].expectedSize, 4u);
    EXPECT_FALSE(answers[0].timedOut);
    EXPECT_FALSE(answers[0].strokes);
    EXPECT_FALSE(answers[1].right);
    EXPECT_TRUE(answers[1].timedOut);
    EXPECT_EQ(answers[1].typed, sjis("じこく"));
}

TEST_F(RecordedDrill, ADrawingIsToldWithItsStrokesAndWhetherItWasAccepted)
{
    startOver("jyukugo.txt", {sjis("土産=みやげ*0211"), sjis("十=じゅう*1102")}, 0, 1);
    state.drawnCode = "0211"; // as stored
    state.drawnPaths = {{{10, 10}, {10, 60}}, {{20, 30}, {60, 30}}};
    flow.resultCommand();
    view.acceptInSelfGrading = true;
    state.drawnCode = "02";
    state.drawnPaths = {{{10, 10}, {10, 60}}};
    flow.resultCommand();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].type, QuestionType::Writing);
    EXPECT_TRUE(answers[0].right);
    EXPECT_TRUE(answers[0].typed.empty());
    ASSERT_TRUE(answers[0].strokes);
    EXPECT_EQ(answers[0].strokes->drawn, 2);
    EXPECT_EQ(answers[0].strokes->fitting, 2);
    EXPECT_EQ(answers[0].expectedSize, 2u);
    EXPECT_FALSE(answers[0].accepted);
    EXPECT_EQ(answers[1].word, (Word{WordList::Compounds, sjis("十"), sjis("じゅう")}));
    EXPECT_FALSE(answers[1].right);
    EXPECT_TRUE(answers[1].accepted);
    EXPECT_EQ(answers[1].strokes->drawn, 1);
    EXPECT_EQ(answers[1].strokes->fitting, 0);
    EXPECT_EQ(gradeOf(answers[1]), Grade::Hard);
}

TEST_F(RecordedDrill, AnIdiomFromItsMeaningIsToldAsAMeaningQuestion)
{
    startOver("yoji.txt", {sjis("一期一会=いちごいちえ*一生に一度")}, 1, 1);
    view.answer = sjis("一期一会");
    flow.resultCommand();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].word, (Word{WordList::Idioms, sjis("一期一会"), sjis("いちごいちえ")}));
    EXPECT_EQ(answers[0].type, QuestionType::Meaning);
    EXPECT_TRUE(answers[0].right);
}

TEST_F(RecordedDrill, APoolInOrderIsAskedInItsOrder)
{
    dir.write("dictionary/jyukugo.txt", sjis("学校=がっこう*1\r\n"));
    state.dictPath = dir.dir() + "dictionary/jyukugo.txt";
    state.questionTotal = 2;
    flow.start(drillOptions(state, DrillOrder::Due, {}),
               DrillState::Pool{{sjis("時間=じかん*2"), sjis("感謝=かんしゃ*3")}, true});
    EXPECT_EQ(state.questionText, sjis("時間"));
    view.answer = sjis("じかん");
    flow.resultCommand();
    EXPECT_EQ(state.questionText, sjis("感謝"));
    EXPECT_EQ(answers.at(0).word.headword, sjis("時間"));
}

} // namespace

namespace {

// The drill's history over a real file, under clocks the test moves on.
class History : public testing::Test {
protected:
    test::TempDir dir;
    std::int64_t utcMs = 1'799'056'800'000; // 2027-01-04 10:00 UTC
    std::int64_t steadyMs = 5'000;
    std::vector<std::string> told;
    DrillHistory history{dir.dir() + "history.sqlite", {[this] { return utcMs; }, [this] { return steadyMs; }},
                         [this](const std::string &line) { told.push_back(line); }};

    static JudgedAnswer typedAnswer(const char *headword, bool right)
    {
        JudgedAnswer a;
        a.word = {WordList::Compounds, sjis(headword), sjis("よみ")};
        a.right = right;
        a.typed = sjis("よみ");
        a.expectedSize = 2;
        return a;
    }
};

TEST_F(History, AnAnswerIsKeptWithItsTimeAndTheCardItsGradeGives)
{
    history.questionShown();
    steadyMs += 2'000; // quick for two characters: Easy
    history.answered(typedAnswer("学校", true));
    history.questionShown();
    steadyMs += 9'000;
    history.answered(typedAnswer("時間", true)); // Good
    EXPECT_TRUE(told.empty());

    const KnownCards cards = history.cards(WordList::Compounds);
    ASSERT_EQ(cards.size(), 2u);
    const CardState easy = cards.at({WordList::Compounds, sjis("学校"), sjis("よみ")});
    const CardState good = cards.at({WordList::Compounds, sjis("時間"), sjis("よみ")});
    EXPECT_EQ(easy, schedule(CardState{}, Grade::Easy, utcMs / 1000));
    EXPECT_EQ(good, schedule(CardState{}, Grade::Good, utcMs / 1000));

    HistoryOpen file = HistoryFile::open(dir.dir() + "history.sqlite");
    ASSERT_TRUE(file.file);
    EXPECT_EQ(file.file->reviewCount(), 2);
}

TEST_F(History, AnAnswerTheFileCannotTakeWaitsForTheNext)
{
    history.cards(WordList::Compounds); // opened
    {
        // Another instance holds the file in a write for longer than the wait allows.
        HistoryOpen other = HistoryFile::open(dir.dir() + "history.sqlite");
        ASSERT_TRUE(other.file);
        ReviewRecord review;
        review.word = {WordList::Compounds, sjis("他"), sjis("た")};
        ASSERT_TRUE(other.file->record(review, [&](const std::optional<CardState> &) {
            history.questionShown();
            history.answered(typedAnswer("学校", true)); // kept waiting past the wait: not written yet
            return CardState{};
        }));
    }
    EXPECT_TRUE(told.empty()); // a delay, not a loss
    history.questionShown();
    history.answered(typedAnswer("時間", false));
    const KnownCards cards = history.cards(WordList::Compounds);
    EXPECT_EQ(cards.count({WordList::Compounds, sjis("学校"), sjis("よみ")}), 1u);
    EXPECT_EQ(cards.count({WordList::Compounds, sjis("時間"), sjis("よみ")}), 1u);
}

} // namespace

namespace {

TEST_F(History, TheCardsReadAreThoseOfEveryInstance)
{
    EXPECT_TRUE(history.cards(WordList::Compounds).empty());
    history.questionShown();
    history.answered(typedAnswer("学校", true));
    EXPECT_EQ(history.cards(WordList::Compounds).size(), 1u); // its own answer

    HistoryOpen other = HistoryFile::open(dir.dir() + "history.sqlite");
    ASSERT_TRUE(other.file);
    ReviewRecord review;
    review.word = {WordList::Compounds, sjis("時間"), sjis("じかん")};
    ASSERT_TRUE(other.file->record(review, [](const std::optional<CardState> &) { return CardState{}; }));
    EXPECT_EQ(history.cards(WordList::Compounds).size(), 2u); // and another instance's
    EXPECT_TRUE(history.cards(WordList::Idioms).empty());
}

} // namespace
