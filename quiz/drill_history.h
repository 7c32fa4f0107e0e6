#pragma once

#include "data/history.h"
#include "quiz/answer_recorder.h"
#include "quiz/question_pool.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <functional>
#include <memory>
#include <string>

namespace fudemaru {

struct DrillState;

// The clocks a drill's history reads: the time of day (milliseconds since 1970-01-01
// UTC) for when an answer was given, and a steady clock (milliseconds, any origin) for how
// long it took. Tests hand in clocks they advance.
struct DrillClock {
    std::function<std::int64_t()> utcMs;
    std::function<std::int64_t()> steadyMs;
};

// The learner's history as a drill uses it: the file (history.sqlite in the program
// folder) opened when first needed, each answer recorded with the card the scheduler
// gives the word, and the cards of a list for choosing a drill's words. A file that cannot
// be opened or written is told of once (`tell`, a Shift-JIS line), and the drill goes on
// without it.
class DrillHistory : public AnswerRecorder {
public:
    DrillHistory(std::string cp932Path, DrillClock clock, std::function<void(const std::string &)> tell);
    ~DrillHistory() override;

    // Every word of the list the history knows, with its card; none without a history.
    // Valid until the next call.
    const KnownCards &cards(WordList list);
    // The file for reading what it holds, with why it cannot be read when it is null (null
    // and None while there is no history yet). Before a drill has opened the file, one
    // opened for reading alone; what it could not open is told of to a drill only.
    struct Reading {
        HistoryFile *file = nullptr;
        HistoryProblem problem = HistoryProblem::None;
    };
    Reading forReading();
    // Now, in seconds since 1970 (UTC), and the end of the learner's local day.
    std::int64_t nowSeconds() const;
    std::int64_t endOfToday() const;

    void questionShown() override;
    // Records the answer, and first those not written yet; an answer the file could not
    // take (another instance writing, a full disk) waits for the next one, or for the end.
    void answered(const JudgedAnswer &answer) override;

private:
    // The file, opened on the first call; null when it cannot be used for this. Why it
    // could not be opened is told once, to the first drill that asks.
    HistoryFile *file(bool forWriting);
    void open();
    void tellOnce(const std::string &message);
    void writeUnwritten();

    std::string path_;
    DrillClock clock_;
    std::function<void(const std::string &)> tell_;
    bool opened_ = false;
    bool told_ = false;
    std::unique_ptr<HistoryFile> file_;
    std::unique_ptr<HistoryFile> reader_; // for reading, until a drill opens file_
    bool writable_ = false;
    HistoryProblem openProblem_ = HistoryProblem::None;
    std::int64_t shownAt_ = 0;
    std::deque<ReviewRecord> unwritten_; // answers kept here until the file takes them
    // The cards of each list as last read, with the file's othersChanges() then, kept up
    // to date with this instance's own answers: a drill's words are counted and chosen
    // from them without reading every card again.
    struct ReadCards {
        KnownCards cards;
        std::int64_t othersChanges = -1;
    };
    std::optional<ReadCards> read_[2];
};

// The clocks of the system.
DrillClock systemClock();

// The words of the drill state's list (dictPath, read afresh) that a drill with the
// options may ask: their school grades from the program folder's table
// (dictionary/kanji-grades.dat; without it every kanji counts as secondary school), their
// cards from the history, due by the end of today, weakest by the scheduler's chance of
// recall now. FileOpenError when the list cannot be read.
QuestionPool drillPool(DrillState &state, const DrillOptions &options, DrillHistory &history);

} // namespace fudemaru
