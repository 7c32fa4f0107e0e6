#pragma once

#include "data/history.h"
#include "quiz/kanji_progress.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fudemaru {

// A word counts as learned once the scheduler expects it to be recalled with a chance of
// 90% three weeks after its last review.
inline constexpr double learnedStability = 21; // days

// How many wrong answers the mistakes journal lists.
inline constexpr int journalLength = 100;

// The start (seconds since 1970-01-01 UTC) of the learner's local day that lies `days`
// after the one holding `seconds` (before it for a negative count), by the C library's
// local time, so that a day of a change to or from summer time has its real length.
std::int64_t localDayStart(std::int64_t seconds, int days = 0);

// The answers of one local day. An answer wrong at first and then accepted counts as
// right, as the drill counted it.
struct DayAnswers {
    int right = 0;
    int wrong = 0;
    std::int64_t milliseconds = 0; // the time the day's answers took, together

    int answers() const { return right + wrong; }
};

// The figures of the learner's progress at one moment.
struct ProgressFigures {
    static constexpr int days = 30; // the charts' span, before and after today

    std::int64_t answers = 0; // every answer the history holds
    int wordsSeen = 0;        // words asked at least once
    int wordsLearned = 0;     // of them, those of a stability of learnedStability or more
    int dueToday = 0;         // words due by the end of today, those overdue among them
    int answersToday = 0;
    // Days in a row with at least one answer, up to today; a streak that reached
    // yesterday still stands while today has no answer yet.
    int streak = 0;
    std::int64_t today = 0; // the start of today
    std::array<DayAnswers, days> lastDays{}; // 29 days ago first, today last
    std::array<int, days> dueDays{};         // words due each day from today on; today's with those overdue
};

// The figures from every answer's tally and every word's card, at nowSeconds.
ProgressFigures progressFigures(const std::vector<AnswerTally> &tallies, const std::vector<std::pair<Word, CardState>> &cards,
                                std::int64_t nowSeconds);

// What the progress window shows, read from the history at once.
struct Progress {
    // Why nothing can be shown (then nothing else is read); None when it can.
    HistoryProblem problem = HistoryProblem::None;
    ProgressFigures figures;
    KanjiGrid grid;
    std::vector<ReviewRecord> journal; // the last journalLength wrong answers, the newest first
};

// Reads the progress from the history at nowSeconds; without one, none for `problem`
// (None: there is no history yet).
Progress readProgress(HistoryFile *history, HistoryProblem problem, std::int64_t nowSeconds);

// A drill of the mistakes journal's words of one list asked one way, as a drill asks
// only one.
struct JournalDrill {
    WordList list = WordList::Compounds;
    QuestionType type = QuestionType::Reading;
    std::vector<Word> words; // each once, in the order of its newest mistake
};

// The drills the journal's mistakes make, one for each list and question type among
// them, in the order of each one's newest mistake.
std::vector<JournalDrill> journalDrills(const std::vector<ReviewRecord> &journal);

// The line that says why the history cannot be shown, Shift-JIS.
std::string progressProblemLine(HistoryProblem problem);

// The line a window without any answer yet shows instead, Shift-JIS.
std::string emptyProgressLine();

} // namespace fudemaru
