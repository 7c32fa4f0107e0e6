#pragma once

#include "data/card.h"
#include "data/word.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;

namespace fudemaru {

class HistoryStatements;
class Statement;

// How it was judged: Accepted is wrong made right by 正解にする.
enum class ReviewVerdict : std::int32_t { Right = 0, Wrong = 1, Accepted = 2 };

// One judged answer, a row of the history's review table.
struct ReviewRecord {
    struct Drawing {
        std::int32_t strokes = 0; // strokes drawn
        std::int32_t fitting = 0; // how many of them fit

        bool operator==(const Drawing &) const = default;
    };

    std::int64_t time = 0; // when it was judged: milliseconds since 1970-01-01 UTC
    Word word;
    QuestionType question = QuestionType::Reading;
    ReviewVerdict verdict = ReviewVerdict::Right;
    std::int64_t answerMilliseconds = 0; // from the question shown to the answer
    bool timedOut = false;               // the time limit ran out
    std::optional<std::string> typed;    // a typed answer as typed, Shift-JIS
    std::optional<Drawing> drawing;      // a drawn answer
    std::int32_t grade = 1;              // what the scheduler was given, 1 (again) to 4 (easy)

    bool operator==(const ReviewRecord &) const = default;
};

// What the learner's progress counts of an answer: when, how it was judged, how long it
// took.
struct AnswerTally {
    std::int64_t time = 0; // milliseconds since 1970-01-01 UTC
    ReviewVerdict verdict = ReviewVerdict::Right;
    std::int64_t answerMilliseconds = 0;
};

// Why the history cannot be opened, or can only be read, or why an answer was not kept.
enum class HistoryProblem {
    None,
    Unreadable, // not a file that can be opened (a folder, no access, an input/output error)
    ReadOnly,   // kept for reading; nothing is recorded
    Damaged,    // not a history, or a damaged one: never written, never deleted
    Newer,      // made by a newer version of the program: left as it is
    Locked,     // another instance of the program held it beyond historyBusyMilliseconds
    DiskFull,   // the disk (or the file size allowed) is full; what was kept stays
};

// The line that tells the learner what happened and what is kept, Shift-JIS; empty for
// None.
std::string historyProblemLine(HistoryProblem problem);

// How long a call waits for another instance that is writing the history before it
// gives up with Locked. The other instance holds the file for one answer's transaction,
// a few milliseconds (bench/history_bench measures it); the wait is the GUI thread's, so
// it stays well under a second that the learner would notice as a frozen window.
constexpr int historyBusyMilliseconds = 500;

class HistoryFile;

// What the history is opened for.
enum class HistoryUse {
    Answers, // keeping answers: made when missing, brought up to date, its pages checked
    Reading, // only reading it: nothing is made or changed, and the pages are not checked
             // first (the reads find damage in the pages they read)
};

struct HistoryOpen {
    std::unique_ptr<HistoryFile> file; // none unless the problem is None or ReadOnly
    HistoryProblem problem = HistoryProblem::None;
};

// The learner's history, history.sqlite: every judged answer (table review) and where
// each word stands (table card), in SQLite, written in WAL mode, one transaction per
// answer. The file is opened only by open(); a second instance of the program may hold
// it open at the same time, and the answers of both are kept.
class HistoryFile {
public:
    // Opens the history at the program path (Shift-JIS), creating it when missing and
    // bringing an older schema up to date. The path is checked through the door of the
    // learner's files first: anything but a regular file is Unreadable, and never waited
    // on. A Damaged or Newer file is closed again without a byte written. For reading, a
    // file that holds no history yet gives no store and None.
    static HistoryOpen open(std::string_view cp932Path, HistoryUse use = HistoryUse::Answers);

    ~HistoryFile();
    HistoryFile(const HistoryFile &) = delete;
    HistoryFile &operator=(const HistoryFile &) = delete;

    // The scheduler's step for one answer: the card before it (none for a word never
    // answered) to the card after it.
    using Schedule = std::function<CardState(const std::optional<CardState> &before)>;

    // Keeps one answer: in one transaction that holds off every other writer, reads the
    // word's card, calls schedule, and writes the review row and the new card. False when
    // nothing was kept (problem() says why; the store still reads where it can). An
    // exception from schedule leaves the history as it was and goes on to the caller.
    bool record(const ReviewRecord &review, const Schedule &schedule);

    // The word's card; none for a word never answered, or when it cannot be read.
    std::optional<CardState> card(const Word &word);
    // Every card of a list, in no particular order; what could be read.
    std::vector<std::pair<Word, CardState>> cards(WordList list);
    // How many answers the history holds; -1 when it cannot be read.
    std::int64_t reviewCount();
    // Every answer's tally, in no particular order; what could be read.
    std::vector<AnswerTally> tallies();
    // The last `count` answers judged wrong (not those made right later), the newest
    // first: by time, and in the order they were kept for the same time.
    std::vector<ReviewRecord> lastWrong(int count);
    // The answers about words of the list whose headword holds these bytes anywhere (the
    // caller tells a kanji from a byte pair that straddles two characters), the newest
    // first.
    std::vector<ReviewRecord> answersContaining(WordList list, std::string_view bytes);
    // A number that changes whenever another connection (another instance of the program)
    // has changed the file since it was last asked, and not for this one's own answers;
    // -1 when it cannot be told. What was read earlier is still true while it stays.
    std::int64_t othersChanges();

    // Why the last call that failed did; ReadOnly from the start for a store kept for
    // reading; None again after an answer is kept.
    HistoryProblem problem() const { return problem_; }

private:
    HistoryFile(sqlite3 *db, bool writable);
    HistoryProblem fail(int code);
    // The answers the statement gives, each row in the columns of a review; what could be
    // read.
    std::vector<ReviewRecord> reviews(Statement &statement);
    // The one integer the statement gives; -1 when it gives none.
    std::int64_t oneInteger(Statement &statement);

    sqlite3 *db_;
    std::unique_ptr<HistoryStatements> statements_;
    bool writable_;
    HistoryProblem problem_ = HistoryProblem::None;
};

} // namespace fudemaru
