#include "quiz/progress.h"

#include "platform/cp932.h"

#include <algorithm>
#include <ctime>

namespace fudemaru {

std::int64_t localDayStart(std::int64_t seconds, int days)
{
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_mday += days;
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

namespace {

// Days in a row with an answer, walking back from today (or from yesterday while today
// has none), over the answers' times in seconds.
int streakOf(std::vector<std::int64_t> times, std::int64_t nowSeconds)
{
    std::sort(times.begin(), times.end(), std::greater<>());
    std::int64_t end = localDayStart(nowSeconds, 1), start = localDayStart(nowSeconds);
    std::size_t next = 0;
    // Whether an answer lies in [start, end), passing those after it (a clock put back
    // can leave answers in the future).
    const auto answered = [&] {
        while (next < times.size() && times[next] >= end)
            ++next;
        return next < times.size() && times[next] >= start;
    };
    const auto dayBefore = [&] {
        end = start;
        start = localDayStart(start, -1);
    };
    if (!answered())
        dayBefore();
    int streak = 0;
    while (answered()) {
        ++streak;
        dayBefore();
    }
    return streak;
}

} // namespace

ProgressFigures progressFigures(const std::vector<AnswerTally> &tallies, const std::vector<std::pair<Word, CardState>> &cards,
                                std::int64_t nowSeconds)
{
    constexpr int days = ProgressFigures::days;
    ProgressFigures f;
    f.answers = static_cast<std::int64_t>(tallies.size());
    f.today = localDayStart(nowSeconds);
    // The starts of the days from 29 days ago to 30 days on, and of the day after.
    std::vector<std::int64_t> starts;
    for (int day = 1 - days; day <= days; ++day)
        starts.push_back(localDayStart(nowSeconds, day));
    const std::int64_t tomorrow = starts[days];
    // Which of the days a time lies in, counted from the first; -1 before it.
    const auto dayOf = [&starts](std::int64_t seconds) {
        return static_cast<int>(std::upper_bound(starts.begin(), starts.end(), seconds) - starts.begin()) - 1;
    };

    std::vector<std::int64_t> times;
    times.reserve(tallies.size());
    for (const AnswerTally &tally : tallies) {
        const std::int64_t seconds = tally.time / 1000;
        times.push_back(seconds);
        const int day = dayOf(seconds);
        if (day < 0 || day >= days)
            continue;
        DayAnswers &answers = f.lastDays[static_cast<std::size_t>(day)];
        (tally.verdict == ReviewVerdict::Wrong ? answers.wrong : answers.right) += 1;
        answers.milliseconds += tally.answerMilliseconds;
    }
    f.answersToday = f.lastDays[days - 1].answers();
    f.streak = streakOf(std::move(times), nowSeconds);

    for (const auto &[word, card] : cards) {
        ++f.wordsSeen;
        f.wordsLearned += card.stability >= learnedStability;
        if (card.due < tomorrow) {
            ++f.dueToday;
            ++f.dueDays[0];
        } else if (const int day = dayOf(card.due) - (days - 1); day < days) {
            ++f.dueDays[static_cast<std::size_t>(day)];
        }
    }
    return f;
}

Progress readProgress(HistoryFile *history, HistoryProblem problem, std::int64_t nowSeconds)
{
    Progress progress;
    if (!history) {
        progress.problem = problem;
        return progress;
    }
    if (history->reviewCount() < 0) {
        progress.problem = history->problem();
        return progress;
    }
    std::vector<std::pair<Word, CardState>> cards = history->cards(WordList::Compounds);
    for (auto &card : history->cards(WordList::Idioms))
        cards.push_back(std::move(card));
    progress.figures = progressFigures(history->tallies(), cards, nowSeconds);
    progress.grid = kanjiGrid(std::move(cards), nowSeconds);
    progress.journal = history->lastWrong(journalLength);
    return progress;
}

std::vector<JournalDrill> journalDrills(const std::vector<ReviewRecord> &journal)
{
    std::vector<JournalDrill> drills;
    for (const ReviewRecord &mistake : journal) {
        auto drill = std::find_if(drills.begin(), drills.end(), [&mistake](const JournalDrill &d) {
            return d.list == mistake.word.list && d.type == mistake.question;
        });
        if (drill == drills.end())
            drill = drills.insert(drills.end(), JournalDrill{mistake.word.list, mistake.question, {}});
        if (std::find(drill->words.begin(), drill->words.end(), mistake.word) == drill->words.end())
            drill->words.push_back(mistake.word);
    }
    return drills;
}

std::string progressProblemLine(HistoryProblem problem)
{
    const char *line = "";
    switch (problem) {
    case HistoryProblem::None:
    case HistoryProblem::ReadOnly:
        break;
    case HistoryProblem::Unreadable:
        line = "学習の記録 (history.sqlite) を読めないため、表示できません。";
        break;
    case HistoryProblem::Damaged:
        line = "学習の記録 (history.sqlite) が壊れているため、表示できません。ファイルはそのまま残しています。";
        break;
    case HistoryProblem::Newer:
        line = "学習の記録 (history.sqlite) は新しい版の Fudemaru で作られたため、表示できません。"
               "ファイルはそのまま残しています。";
        break;
    case HistoryProblem::Locked:
        line = "学習の記録 (history.sqlite) をほかの Fudemaru が使っているため、いまは表示できません。";
        break;
    case HistoryProblem::DiskFull:
        line = "ディスクがいっぱいで学習の記録 (history.sqlite) を作れないため、表示できません。";
        break;
    }
    return cp932::fromUtf8(line);
}

std::string emptyProgressLine()
{
    return cp932::fromUtf8("まだ記録がありません。ドリルで解答すると、ここにグラフと漢字表ができていきます。");
}

} // namespace fudemaru
