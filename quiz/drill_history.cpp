#include "quiz/drill_history.h"

#include "data/history.h"
#include "platform/text_file.h"
#include "quiz/drill_state.h"
#include "quiz/fsrs.h"

#include <chrono>
#include <ctime>

namespace fudemaru {

DrillClock systemClock()
{
    using namespace std::chrono;
    return {[] { return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count(); },
            [] { return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count(); }};
}

DrillHistory::DrillHistory(std::string cp932Path, DrillClock clock, std::function<void(const std::string &)> tell)
    : path_(std::move(cp932Path))
    , clock_(std::move(clock))
    , tell_(std::move(tell))
{
}

DrillHistory::~DrillHistory()
{
    writeUnwritten();
}

std::int64_t DrillHistory::nowSeconds() const
{
    return clock_.utcMs() / 1000;
}

std::int64_t DrillHistory::endOfToday() const
{
    const std::time_t now = static_cast<std::time_t>(nowSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    local.tm_hour = 23;
    local.tm_min = 59;
    local.tm_sec = 59;
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

void DrillHistory::tellOnce(const std::string &message)
{
    if (told_ || message.empty())
        return;
    told_ = true;
    tell_(message);
}

void DrillHistory::open()
{
    if (opened_)
        return;
    HistoryOpen opening = HistoryFile::open(path_);
    // Another instance making the file (or changing its schema) at that moment only
    // delays the opening: it is tried again at the next answer, which waits till then.
    openProblem_ = opening.problem;
    if (opening.problem == HistoryProblem::Locked)
        return;
    opened_ = true;
    reader_.reset();
    file_ = std::move(opening.file);
    writable_ = opening.problem == HistoryProblem::None;
}

HistoryFile *DrillHistory::file(bool forWriting)
{
    open();
    if (openProblem_ != HistoryProblem::Locked)
        tellOnce(historyProblemLine(openProblem_));
    return forWriting && !writable_ ? nullptr : file_.get();
}

DrillHistory::Reading DrillHistory::forReading()
{
    if (opened_)
        return {file_.get(), openProblem_};
    // Before a drill has opened the file: a connection for reading, which neither makes
    // the file nor checks its pages first (over a long history the check takes longer
    // than the progress window may; bench/progress_bench).
    if (!reader_) {
        HistoryOpen opening = HistoryFile::open(path_, HistoryUse::Reading);
        if (!opening.file)
            return {nullptr, opening.problem};
        reader_ = std::move(opening.file);
    }
    return {reader_.get(), HistoryProblem::None};
}

const KnownCards &DrillHistory::cards(WordList list)
{
    static const KnownCards none;
    HistoryFile *history = file(false);
    if (!history)
        return none;
    std::optional<ReadCards> &read = read_[static_cast<std::size_t>(list)];
    const std::int64_t changes = history->othersChanges();
    if (!read || changes < 0 || changes != read->othersChanges) {
        std::vector<std::pair<Word, CardState>> cards = history->cards(list);
        read = ReadCards{};
        read->cards.reserve(cards.size());
        for (auto &[word, card] : cards)
            read->cards.emplace(std::move(word), card);
        read->othersChanges = changes;
    }
    return read->cards;
}

void DrillHistory::questionShown()
{
    shownAt_ = clock_.steadyMs();
}

void DrillHistory::answered(const JudgedAnswer &judged)
{
    JudgedAnswer answer = judged;
    answer.answerMs = std::max<std::int64_t>(0, clock_.steadyMs() - shownAt_);
    const Grade grade = gradeOf(answer);
    const std::int64_t nowMs = clock_.utcMs();
    ReviewRecord review;
    review.time = nowMs;
    review.word = answer.word;
    review.question = answer.type;
    review.verdict = answer.right ? ReviewVerdict::Right : answer.accepted ? ReviewVerdict::Accepted : ReviewVerdict::Wrong;
    review.answerMilliseconds = answer.answerMs;
    review.timedOut = answer.timedOut;
    if (answer.strokes)
        review.drawing = ReviewRecord::Drawing{answer.strokes->drawn, answer.strokes->fitting};
    else
        review.typed = answer.typed;
    review.grade = static_cast<std::int32_t>(grade);
    unwritten_.push_back(std::move(review));
    writeUnwritten();
}

void DrillHistory::writeUnwritten()
{
    // Nothing to write opens nothing: the progress window alone leaves the file unopened.
    if (unwritten_.empty())
        return;
    HistoryFile *history = file(true);
    // A history that cannot take answers keeps none of them; one another instance is
    // making keeps them for the next try.
    if (!history && openProblem_ != HistoryProblem::Locked)
        unwritten_.clear();
    while (history && !unwritten_.empty()) {
        const ReviewRecord &review = unwritten_.front();
        CardState after;
        const bool kept = history->record(review, [&review, &after](const std::optional<CardState> &before) {
            after = schedule(before.value_or(CardState{}), static_cast<Grade>(review.grade), review.time / 1000);
            return after;
        });
        if (!kept) {
            // Another instance answering at that moment only delays the answer; anything
            // else the learner hears of, once.
            if (history->problem() != HistoryProblem::Locked)
                tellOnce(historyProblemLine(history->problem()));
            return;
        }
        if (std::optional<ReadCards> &read = read_[static_cast<std::size_t>(review.word.list)])
            read->cards.insert_or_assign(review.word, after);
        unwritten_.pop_front();
    }
}

QuestionPool drillPool(DrillState &state, const DrillOptions &options, DrillHistory &history)
{
    std::vector<std::string> lines = loadLines(state.dictPath);
    const KanjiGrades *grades = state.kanjiGrades.get(state.appDir + "dictionary/kanji-grades.dat");
    const std::int64_t now = history.nowSeconds();
    return questionPool(
        std::move(lines), options, [grades](std::string_view headword) { return grades ? grades->wordGrade(headword) : secondaryGrade; },
        history.cards(options.list), history.endOfToday(), [now](const CardState &card) { return retrievability(card, now); });
}

} // namespace fudemaru
