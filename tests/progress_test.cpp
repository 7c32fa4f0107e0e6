// The figures of the learner's progress: answers by local day, the streak, what is due,
// the kanji grid by grade and the mistakes journal's drills; the history's queries they
// read.
#include "data/history.h"
#include "data/kanji_grades.h"
#include "platform/cp932.h"
#include "quiz/fsrs.h"
#include "quiz/kanji_progress.h"
#include "quiz/progress.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ctime>

namespace fudemaru {
namespace {

std::string sjis(const char *utf8) { return cp932::fromUtf8(utf8); }

constexpr std::int64_t hour = 3600, day = 24 * hour;

// Local time in the zone given while the fixture lives.
class LocalZone {
public:
    explicit LocalZone(const char *zone)
    {
        if (const char *old = std::getenv("TZ"))
            old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~LocalZone()
    {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

// 2027-01-04 15:00 in Japan (06:00 UTC).
constexpr std::int64_t now = 1'799'042'400;
// 2027-01-04 00:00 in Japan.
constexpr std::int64_t todayJst = now - 15 * hour;

AnswerTally tally(std::int64_t seconds, ReviewVerdict verdict = ReviewVerdict::Right, std::int64_t ms = 1000)
{
    return {seconds * 1000, verdict, ms};
}

CardState card(double stability, std::int64_t due, std::int64_t lastReview = now)
{
    CardState c;
    c.phase = CardState::Phase::Review;
    c.stability = stability;
    c.due = due;
    c.lastReview = lastReview;
    c.reps = 1;
    return c;
}

std::pair<Word, CardState> word(const char *headword, CardState c, WordList list = WordList::Compounds)
{
    return {Word{list, sjis(headword), sjis("よみ")}, c};
}

TEST(ProgressFigures, CountAnswersByTheLearnersLocalDay)
{
    const LocalZone japan("Asia/Tokyo");
    ASSERT_EQ(localDayStart(now), todayJst);
    const std::vector<AnswerTally> tallies{
        tally(todayJst + 10 * hour, ReviewVerdict::Right, 3000),
        tally(todayJst + 11 * hour, ReviewVerdict::Wrong, 5000),
        tally(todayJst + 12 * hour, ReviewVerdict::Accepted, 4000), // counted right, as the drill did
        tally(todayJst - 60),                                        // 23:59 yesterday
        tally(todayJst - 29 * day),                                  // the first day of the chart
        tally(todayJst - 29 * day - 1),                              // before it
        tally(now + 2 * hour),                                       // later today (a clock put back)
    };
    const ProgressFigures f = progressFigures(tallies, {}, now);
    EXPECT_EQ(f.answers, 7);
    EXPECT_EQ(f.today, todayJst);
    const DayAnswers &today = f.lastDays[29];
    EXPECT_EQ(today.right, 3);
    EXPECT_EQ(today.wrong, 1);
    EXPECT_EQ(today.milliseconds, 13000);
    EXPECT_EQ(f.answersToday, 4);
    EXPECT_EQ(f.lastDays[28].answers(), 1);
    EXPECT_EQ(f.lastDays[0].answers(), 1);
    int charted = 0;
    for (const DayAnswers &d : f.lastDays)
        charted += d.answers();
    EXPECT_EQ(charted, 6);
}

TEST(ProgressFigures, AStreakIsTheRunOfDaysWithAnAnswerUpToToday)
{
    const LocalZone japan("Asia/Tokyo");
    const struct {
        const char *name;
        std::vector<std::int64_t> daysAgo; // an answer at 20:00 on each (0: 10:00 today)
        int streak;
    } rows[] = {
        {"no answer", {}, 0},
        {"only today", {0}, 1},
        {"today and the two days before", {0, 1, 2, 2}, 3},
        {"up to yesterday, none today yet", {1, 2}, 2},
        {"a gap of a day ends it", {0, 1, 3, 4}, 2},
        {"the last answer two days ago", {2, 3}, 0},
        {"a long run", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                        27, 28, 29, 30, 31, 32, 33, 34},
         35},
    };
    for (const auto &row : rows) {
        std::vector<AnswerTally> tallies;
        for (const std::int64_t ago : row.daysAgo)
            tallies.push_back(tally(ago == 0 ? todayJst + 10 * hour : todayJst - ago * day + 20 * hour));
        EXPECT_EQ(progressFigures(tallies, {}, now).streak, row.streak) << row.name;
    }
    // Days of 23 and 25 hours, where summer time begins and ends, are one day each.
    const LocalZone newYork("America/New_York");
    const std::int64_t afterSpring = 1'773'662'400; // 2026-03-16 08:00 in New York; summer time began on the 8th
    std::vector<AnswerTally> daily;
    for (int ago = 0; ago < 10; ++ago)
        daily.push_back(tally(localDayStart(afterSpring, -ago) + 30 * 60));
    EXPECT_EQ(progressFigures(daily, {}, afterSpring).streak, 10);
}

TEST(ProgressFigures, CountWordsSeenLearnedAndDueByDay)
{
    const LocalZone japan("Asia/Tokyo");
    const std::int64_t tomorrow = todayJst + day;
    const std::vector<std::pair<Word, CardState>> cards{
        word("一", card(20.9, todayJst - 3 * day)),      // overdue: due today
        word("二", card(21, tomorrow - 1)),               // learned, due tonight
        word("三", card(40, tomorrow)),                   // tomorrow
        word("四", card(1, tomorrow + 28 * day + hour)),  // the last day of the chart
        word("五", card(100, tomorrow + 29 * day)),       // beyond it
        word("五", card(1, tomorrow + 5 * hour), WordList::Idioms),
    };
    const ProgressFigures f = progressFigures({}, cards, now);
    EXPECT_EQ(f.wordsSeen, 6);
    EXPECT_EQ(f.wordsLearned, 3);
    EXPECT_EQ(f.dueToday, 2);
    EXPECT_EQ(f.dueDays[0], 2);
    EXPECT_EQ(f.dueDays[1], 2);
    EXPECT_EQ(f.dueDays[29], 1);
    int charted = 0;
    for (const int d : f.dueDays)
        charted += d;
    EXPECT_EQ(charted, 5);
}

TEST(KanjiGrid, HoldsEveryJoyoKanjiByGrade)
{
    const KanjiGrid grid = kanjiGrid({}, now);
    ASSERT_EQ(grid.cells.size(), 2136u);
    const int perGrade[] = {80, 160, 200, 202, 193, 191, 1110};
    ASSERT_EQ(grid.grades.size(), 7u);
    for (std::size_t g = 0; g < 7; ++g) {
        EXPECT_EQ(grid.grades[g].grade, static_cast<int>(g + 1));
        EXPECT_EQ(grid.grades[g].kanji, perGrade[g]) << "grade " << g + 1;
    }
    EXPECT_EQ(grid.cells.front().kanji->kanji, sjis("一"));
    EXPECT_EQ(grid.cells.front().kanji->grade, 1);
    EXPECT_EQ(grid.cells.back().kanji->grade, secondaryGrade);
    EXPECT_EQ(grid.seen, 0);
}

const KanjiCell &cellOf(const KanjiGrid &grid, const char *kanji)
{
    const std::string bytes = sjis(kanji);
    for (const KanjiCell &cell : grid.cells)
        if (cell.kanji->kanji == bytes)
            return cell;
    throw std::invalid_argument(kanji);
}

TEST(KanjiGrid, ColoursEachKanjiByTheMeanRecallOfItsWords)
{
    // Answered just now: a chance of recall of 1; `stability` days ago: 0.9.
    const std::vector<std::pair<Word, CardState>> cards{
        word("学校", card(10, 0, now)),
        word("学生", card(10, 0, now - 10 * day)),
        word("人々", card(10, 0, now - 40 * day)),
        word("一石二鳥", card(10, 0, now), WordList::Idioms),
        word("人人", card(10, 0, now)), // a kanji twice in a word counts once
    };
    const KanjiGrid grid = kanjiGrid(cards, now);
    EXPECT_DOUBLE_EQ(cellOf(grid, "学").recall, 0.95);
    EXPECT_EQ(cellOf(grid, "学").words.size(), 2u);
    EXPECT_TRUE(cellOf(grid, "学").known());
    EXPECT_DOUBLE_EQ(cellOf(grid, "校").recall, 1.0);
    EXPECT_EQ(cellOf(grid, "人").words.size(), 2u);
    EXPECT_FALSE(cellOf(grid, "人").known());
    EXPECT_TRUE(cellOf(grid, "鳥").asked());
    EXPECT_FALSE(cellOf(grid, "山").asked());
    EXPECT_EQ(grid.seen, 8); // 学 校 生 人 一 石 二 鳥
    EXPECT_EQ(grid.known, 7);
    EXPECT_EQ(grid.grades[0].seen, 7); // all but 鳥, of grade 2
}

class HistoryQueries : public testing::Test {
protected:
    test::TempDir dir;
    std::unique_ptr<HistoryFile> history;

    void SetUp() override
    {
        HistoryOpen opened = HistoryFile::open(dir.dir() + "history.sqlite");
        ASSERT_EQ(opened.problem, HistoryProblem::None);
        history = std::move(opened.file);
    }

    void answer(std::int64_t seconds, const std::string &headword, ReviewVerdict verdict)
    {
        ReviewRecord review;
        review.time = seconds * 1000;
        review.word = Word{WordList::Compounds, headword, sjis("よみ")};
        review.verdict = verdict;
        review.typed = sjis("こたえ");
        ASSERT_TRUE(history->record(review, [](const std::optional<CardState> &) { return card(5, now + day); }));
    }
};

TEST_F(HistoryQueries, TheJournalIsTheLastMistakesNewestFirst)
{
    for (int i = 0; i < journalLength + 5; ++i)
        answer(now - 1000 + i, sjis("誤") + std::to_string(i), ReviewVerdict::Wrong);
    answer(now + 1, sjis("正"), ReviewVerdict::Right);
    answer(now + 2, sjis("認"), ReviewVerdict::Accepted);
    answer(now - 5000, sjis("昔"), ReviewVerdict::Wrong); // kept last, answered first (a clock put back)
    const std::vector<ReviewRecord> journal = history->lastWrong(journalLength);
    ASSERT_EQ(journal.size(), static_cast<std::size_t>(journalLength));
    EXPECT_EQ(journal.front().word.headword, sjis("誤") + "104");
    EXPECT_EQ(journal.back().word.headword, sjis("誤") + "5");
    EXPECT_EQ(journal.front().typed, sjis("こたえ"));

    const std::vector<AnswerTally> tallies = history->tallies();
    EXPECT_EQ(tallies.size(), static_cast<std::size_t>(journalLength + 8));
}

TEST_F(HistoryQueries, ACellListsOnlyTheWordsThatHoldItsKanji)
{
    // 0x81 0x8A is ♀; followed by "w" its trail byte and "w" read as the two bytes of 学.
    const std::string straddling = sjis("♀") + "w";
    ASSERT_EQ(straddling.find(sjis("学")), 1u);
    answer(now - 30, sjis("学校"), ReviewVerdict::Wrong);
    answer(now - 20, sjis("学校"), ReviewVerdict::Right);
    answer(now - 10, straddling, ReviewVerdict::Right);
    answer(now - 5, sjis("学生"), ReviewVerdict::Accepted);
    const std::vector<std::pair<Word, CardState>> cards{
        {Word{WordList::Compounds, sjis("学校"), sjis("よみ")}, card(5, now + day, now - 20)},
        {Word{WordList::Compounds, sjis("学生"), sjis("よみ")}, card(5, now + day, now - 5 * day)},
        {Word{WordList::Compounds, straddling, sjis("よみ")}, card(5, now + day, now - 10)},
    };
    const KanjiGrid grid = kanjiGrid(cards, now);
    const std::vector<CellWord> words = cellWords(grid, cellOf(grid, "学"), *history, now);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].word.headword, sjis("学生")); // the weaker first
    EXPECT_EQ(words[0].lastAnswers, (std::vector<ReviewVerdict>{ReviewVerdict::Accepted}));
    EXPECT_EQ(words[1].word.headword, sjis("学校"));
    EXPECT_EQ(words[1].lastAnswers, (std::vector<ReviewVerdict>{ReviewVerdict::Right, ReviewVerdict::Wrong}));
}

TEST(HistoryForReading, MakesNothingAndTellsWhatItCannotRead)
{
    test::TempDir dir;
    const std::string path = dir.dir() + "history.sqlite";
    const auto opened = [&path] { return HistoryFile::open(path, HistoryUse::Reading); };
    EXPECT_EQ(opened().problem, HistoryProblem::None);
    EXPECT_FALSE(opened().file);
    EXPECT_FALSE(std::filesystem::exists(path)); // a missing history is not made
    dir.write("history.sqlite", "");
    EXPECT_EQ(opened().problem, HistoryProblem::None); // an empty file holds no history yet
    EXPECT_FALSE(opened().file);
    dir.write("history.sqlite", std::string(4096, 'x'));
    EXPECT_EQ(opened().problem, HistoryProblem::Damaged);
    EXPECT_EQ(std::filesystem::file_size(path), 4096u);
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_EQ(opened().problem, HistoryProblem::Unreadable);
    std::filesystem::remove(path);

    ASSERT_EQ(HistoryFile::open(path).problem, HistoryProblem::None);
    HistoryOpen reading = opened();
    ASSERT_TRUE(reading.file);
    EXPECT_EQ(reading.file->reviewCount(), 0);
    EXPECT_FALSE(reading.file->record(ReviewRecord{}, [](const std::optional<CardState> &) { return CardState{}; }));
}

TEST(JournalDrills, OneForEachListAndQuestionTypeWithEachWordOnce)
{
    const auto mistake = [](const char *headword, QuestionType type, WordList list = WordList::Compounds) {
        ReviewRecord r;
        r.word = Word{list, sjis(headword), sjis("よみ")};
        r.question = type;
        r.verdict = ReviewVerdict::Wrong;
        return r;
    };
    const std::vector<ReviewRecord> journal{
        mistake("学校", QuestionType::Writing),
        mistake("時間", QuestionType::Reading),
        mistake("学校", QuestionType::Reading),
        mistake("時間", QuestionType::Reading),
        mistake("一石二鳥", QuestionType::Meaning, WordList::Idioms),
        mistake("学校", QuestionType::Writing),
    };
    const std::vector<JournalDrill> drills = journalDrills(journal);
    ASSERT_EQ(drills.size(), 3u);
    EXPECT_EQ(drills[0].type, QuestionType::Writing);
    EXPECT_EQ(drills[0].words.size(), 1u);
    EXPECT_EQ(drills[1].type, QuestionType::Reading);
    ASSERT_EQ(drills[1].words.size(), 2u);
    EXPECT_EQ(drills[1].words[0].headword, sjis("時間"));
    EXPECT_EQ(drills[1].words[1].headword, sjis("学校"));
    EXPECT_EQ(drills[2].list, WordList::Idioms);
    EXPECT_TRUE(journalDrills({}).empty());
}

TEST(Progress, AHistoryThatCannotBeReadShowsWhyAndNothingElse)
{
    for (const HistoryProblem problem : {HistoryProblem::Unreadable, HistoryProblem::Damaged, HistoryProblem::Newer,
                                         HistoryProblem::Locked, HistoryProblem::DiskFull}) {
        const Progress progress = readProgress(nullptr, problem, now);
        EXPECT_EQ(progress.problem, problem);
        EXPECT_NE(progressProblemLine(problem).find(sjis("表示できません")), std::string::npos);
        EXPECT_EQ(progress.figures.answers, 0);
        EXPECT_TRUE(progress.grid.cells.empty());
    }
}

} // namespace
} // namespace fudemaru
