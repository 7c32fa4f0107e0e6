#include "data/history.h"

#include "data/history_schema.h"
#include "data/sqlite_statement.h"
#include "platform/cp932.h"
#include "platform/learner_file.h"
#include "platform/text_file.h"

#include <cerrno>
#include <cstdio>

#include <sys/resource.h>
#include <sys/statvfs.h>

namespace fudemaru {

// The columns of a review as reviewAt() reads them.
constexpr std::string_view reviewColumns =
    "time, list, headword, reading, question, verdict, answer_ms, timed_out, typed, strokes, strokes_fit, grade";

// Every statement the store runs, prepared once when it opens.
class HistoryStatements {
public:
    int prepare(sqlite3 *db)
    {
        const std::string selectReviews = "SELECT " + std::string(reviewColumns) + " FROM review";
        const std::string lastWrongSql = selectReviews + " WHERE verdict = 1 ORDER BY time DESC, id DESC LIMIT ?1";
        const std::string containingSql =
            selectReviews + " WHERE list = ?1 AND instr(headword, ?2) > 0 ORDER BY time DESC, id DESC";
        const std::pair<Statement *, const char *> all[] = {
            {&begin, "BEGIN IMMEDIATE"},
            {&commit, "COMMIT"},
            {&readCard, "SELECT phase, stability, difficulty, due, last_review, reps, lapses FROM card"
                        " WHERE list = ?1 AND headword = ?2 AND reading = ?3"},
            {&writeCard, "INSERT OR REPLACE INTO card (list, headword, reading, phase, stability, difficulty, due,"
                         " last_review, reps, lapses) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"},
            {&writeReview, "INSERT INTO review (time, list, headword, reading, question, verdict, answer_ms,"
                           " timed_out, typed, strokes, strokes_fit, grade)"
                           " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)"},
            {&listCards, "SELECT headword, reading, phase, stability, difficulty, due, last_review, reps, lapses"
                         " FROM card WHERE list = ?1"},
            {&countReviews, "SELECT count(*) FROM review"},
            {&tallies, "SELECT time, verdict, answer_ms FROM review"},
            {&lastWrong, lastWrongSql.c_str()},
            {&containing, containingSql.c_str()},
            {&dataVersion, "PRAGMA data_version"},
        };
        for (const auto &[statement, sql] : all)
            if (const int code = statement->prepare(db, sql); code != SQLITE_OK)
                return code;
        return SQLITE_OK;
    }

    Statement begin, commit, readCard, writeCard, writeReview, listCards, countReviews, tallies, lastWrong, containing,
        dataVersion;
};

namespace {

// The card in the columns of `statement` from `first` on: phase, stability, difficulty,
// due, last_review, reps, lapses.
CardState cardAt(const Statement &statement, int first)
{
    CardState card;
    card.phase = static_cast<CardState::Phase>(statement.integer(first));
    card.stability = statement.real(first + 1);
    card.difficulty = statement.real(first + 2);
    card.due = statement.integer(first + 3);
    card.lastReview = statement.integer(first + 4);
    card.reps = static_cast<std::int32_t>(statement.integer(first + 5));
    card.lapses = static_cast<std::int32_t>(statement.integer(first + 6));
    return card;
}

// The review in the columns of `statement`, as reviewColumns names them.
ReviewRecord reviewAt(const Statement &s)
{
    ReviewRecord review;
    review.time = s.integer(0);
    review.word = Word{static_cast<WordList>(s.integer(1)), s.bytes(2), s.bytes(3)};
    review.question = static_cast<QuestionType>(s.integer(4));
    review.verdict = static_cast<ReviewVerdict>(s.integer(5));
    review.answerMilliseconds = s.integer(6);
    review.timedOut = s.integer(7) != 0;
    if (!s.isNull(8))
        review.typed = s.bytes(8);
    if (!s.isNull(9))
        review.drawing = ReviewRecord::Drawing{static_cast<std::int32_t>(s.integer(9)), static_cast<std::int32_t>(s.integer(10))};
    review.grade = static_cast<std::int32_t>(s.integer(11));
    return review;
}

void bindWord(Statement &statement, const Word &word)
{
    statement.bind(1, static_cast<std::int64_t>(word.list));
    statement.bindBytes(2, word.headword);
    statement.bindBytes(3, word.reading);
}

bool fileSizeLimited()
{
    rlimit limit;
    return ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

// What a SQLite result code (extended) means to the learner.
HistoryProblem problemOf(int code)
{
    switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_ERROR: // a table or column of ours is missing
        return HistoryProblem::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return HistoryProblem::Locked;
    case SQLITE_FULL:
        return HistoryProblem::DiskFull;
    case SQLITE_READONLY:
        return HistoryProblem::ReadOnly;
    case SQLITE_IOERR:
        // SQLite tells a full disk (ENOSPC) as SQLITE_FULL, but a write refused beyond the
        // file size this process may write (EFBIG) as a write error, its errno lost.
        return code == SQLITE_IOERR_WRITE && fileSizeLimited() ? HistoryProblem::DiskFull : HistoryProblem::Unreadable;
    default:
        return HistoryProblem::Unreadable;
    }
}

// SQLite's name for a file on a read-only file system, opened as immutable: there the
// -shm file of WAL mode cannot be made, and nothing can change the file anyway.
std::string immutableUri(const std::filesystem::path &path)
{
    std::string uri = "file:";
    for (const unsigned char byte : path.native()) {
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')
                           || byte == '/' || byte == '.' || byte == '-' || byte == '_' || byte == '~';
        if (plain) {
            uri += static_cast<char>(byte);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            uri += escaped;
        }
    }
    return uri + "?immutable=1";
}

bool onReadOnlyFileSystem(const std::filesystem::path &path)
{
    struct statvfs info;
    return ::statvfs(path.c_str(), &info) == 0 && (info.f_flag & ST_RDONLY) != 0;
}

// The file's schema version, read without writing a byte; the SQLite result code.
int readVersion(sqlite3 *db, int &version)
{
    Statement statement;
    int code = statement.prepare(db, "PRAGMA user_version");
    if (code != SQLITE_OK || (code = statement.step()) != SQLITE_ROW)
        return code;
    version = static_cast<int>(statement.integer(0));
    return SQLITE_OK;
}

// SQLite's own check of the file's pages and indexes; SQLITE_CORRUPT when it finds
// damage. It reads the whole file once (bench/history_bench measures it).
int checkPages(sqlite3 *db)
{
    Statement statement;
    int code = statement.prepare(db, "PRAGMA quick_check(1)");
    if (code != SQLITE_OK || (code = statement.step()) != SQLITE_ROW)
        return code;
    return statement.bytes(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

// Brings an older file up to date in one write transaction, reading the version again
// inside it: another instance may have done it meanwhile.
int migrate(sqlite3 *db)
{
    int code = execute(db, "BEGIN IMMEDIATE");
    if (code != SQLITE_OK)
        return code;
    int version = 0;
    code = readVersion(db, version);
    if (code == SQLITE_OK && version < historySchemaVersion())
        code = migrateHistory(db, version);
    if (code == SQLITE_OK)
        code = execute(db, "COMMIT");
    if (code != SQLITE_OK && !sqlite3_get_autocommit(db))
        execute(db, "ROLLBACK");
    return code;
}

// WAL: a reader never waits for the other instance's writer, and one answer is one
// append to the log. synchronous = FULL syncs the log at every commit, so an answer
// whose record call returned survives a power cut as well as a killed process; it costs
// one fsync per answer (bench/history_bench measures it against NORMAL).
// The switch to WAL needs the file to itself for a moment: a second instance that opens a
// new history at the same time and is still reading it makes the switch answer with the
// old mode, so it is asked again, for as long as a busy file is waited for.
int setWriteMode(sqlite3 *db)
{
    constexpr int pauseMilliseconds = 10;
    for (int waited = 0;; waited += pauseMilliseconds) {
        Statement mode;
        int code = mode.prepare(db, "PRAGMA journal_mode = WAL");
        if (code != SQLITE_OK || (code = mode.step()) != SQLITE_ROW)
            return code;
        if (mode.bytes(0) == "wal")
            break;
        if (waited >= historyBusyMilliseconds)
            return SQLITE_BUSY; // another instance kept the old journal open
        sqlite3_sleep(pauseMilliseconds);
    }
    return execute(db, "PRAGMA synchronous = FULL");
}

HistoryOpen refused(sqlite3 *db, HistoryProblem problem)
{
    sqlite3_close_v2(db);
    return {nullptr, problem};
}

} // namespace

std::string historyProblemLine(HistoryProblem problem)
{
    const char *line = "";
    switch (problem) {
    case HistoryProblem::None: break;
    case HistoryProblem::Unreadable:
        line = "学習の記録 (history.sqlite) を読み書きできないため、今回の解答は記録しません。";
        break;
    case HistoryProblem::ReadOnly:
        line = "学習の記録 (history.sqlite) に書き込めないため、今回の解答は記録しません。これまでの記録は読むことができます。";
        break;
    case HistoryProblem::Damaged:
        line = "学習の記録 (history.sqlite) が壊れているため、今回の解答は記録しません。ファイルはそのまま残しています。";
        break;
    case HistoryProblem::Newer:
        line = "学習の記録 (history.sqlite) は新しい版の Fudemaru で作られたため、今回の解答は記録しません。"
               "ファイルはそのまま残しています。";
        break;
    case HistoryProblem::Locked:
        line = "学習の記録 (history.sqlite) をほかの Fudemaru が使っているため、今回の解答は記録しません。"
               "これまでの記録はそのまま残しています。";
        break;
    case HistoryProblem::DiskFull:
        line = "ディスクがいっぱいで学習の記録 (history.sqlite) に書き込めないため、今回の解答は記録しません。"
               "これまでの記録はそのまま残しています。";
        break;
    }
    return cp932::fromUtf8(line);
}

HistoryOpen HistoryFile::open(std::string_view cp932Path, HistoryUse use)
{
    const std::filesystem::path path = nativePath(cp932Path);
    const bool reading = use == HistoryUse::Reading;
    bool writable = !reading;
    // Through the door first: it makes a missing file, and refuses a folder, a FIFO or a
    // device without waiting. Closed before SQLite opens the file: closing any descriptor
    // of a file drops the process's POSIX locks on it, SQLite's among them.
    {
        errno = 0;
        if (reading) {
            if (!openLearnerFileAt(path, OpenFor::Reading)) {
                const int why = errno;
                return {nullptr, why == ENOENT ? HistoryProblem::None : HistoryProblem::Unreadable};
            }
        } else if (!openLearnerFileAt(path, OpenFor::Appending)) {
            const int why = errno;
            if (why == ENOSPC || why == EDQUOT)
                return {nullptr, HistoryProblem::DiskFull};
            if (!openLearnerFileAt(path, OpenFor::Reading))
                return {nullptr, HistoryProblem::Unreadable};
            writable = false;
        }
    }
    sqlite3 *db = nullptr;
    int code;
    if (writable || !onReadOnlyFileSystem(path))
        code = sqlite3_open_v2(path.c_str(), &db, writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr);
    else
        code = sqlite3_open_v2(immutableUri(path).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (code != SQLITE_OK)
        return refused(db, problemOf(code));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, historyBusyMilliseconds);

    int version = 0;
    code = readVersion(db, version);
    if (code == SQLITE_OK && version > 0 && !reading)
        code = checkPages(db);
    if (code != SQLITE_OK)
        return refused(db, problemOf(code));
    if (version > historySchemaVersion())
        return refused(db, HistoryProblem::Newer);
    if (reading && version == 0)
        return refused(db, HistoryProblem::None); // nothing kept yet
    if (!writable && version < historySchemaVersion())
        return refused(db, HistoryProblem::Unreadable); // no history to read yet, and none can be made
    if (writable && version < historySchemaVersion() && (code = migrate(db)) != SQLITE_OK)
        return refused(db, code == SQLITE_NOTADB ? HistoryProblem::Damaged : problemOf(code));
    // The statements find the tables and columns they name, or the file is not ours;
    // nothing is changed before that is known.
    std::unique_ptr<HistoryFile> file(new HistoryFile(db, writable));
    if ((code = file->statements_->prepare(db)) != SQLITE_OK)
        return {nullptr, problemOf(code)}; // the file's destructor closes it
    if (writable && (code = setWriteMode(db)) != SQLITE_OK)
        return {nullptr, problemOf(code)};
    const HistoryProblem problem = file->problem_;
    return {std::move(file), problem};
}

HistoryFile::HistoryFile(sqlite3 *db, bool writable)
    : db_(db), statements_(std::make_unique<HistoryStatements>()), writable_(writable),
      problem_(writable ? HistoryProblem::None : HistoryProblem::ReadOnly)
{
}

HistoryFile::~HistoryFile()
{
    statements_.reset();
    sqlite3_close_v2(db_);
}

HistoryProblem HistoryFile::fail(int code)
{
    problem_ = problemOf(code);
    // Damage found while writing: nothing more is written into it.
    if (problem_ == HistoryProblem::Damaged)
        writable_ = false;
    return problem_;
}

bool HistoryFile::record(const ReviewRecord &review, const Schedule &schedule)
{
    if (!writable_) {
        if (problem_ == HistoryProblem::None)
            problem_ = HistoryProblem::ReadOnly;
        return false;
    }
    HistoryStatements &s = *statements_;
    int code;
    {
        Running run(s.begin);
        if ((code = s.begin.step()) != SQLITE_DONE)
            return fail(code), false;
    }
    // Whatever leaves before the commit, an exception from schedule among it, undoes
    // the transaction.
    struct Undo {
        sqlite3 *db;
        ~Undo()
        {
            if (!sqlite3_get_autocommit(db))
                execute(db, "ROLLBACK");
        }
    } undo{db_};

    std::optional<CardState> before;
    {
        Running run(s.readCard);
        bindWord(s.readCard, review.word);
        code = s.readCard.step();
        if (code == SQLITE_ROW)
            before = cardAt(s.readCard, 0);
        else if (code != SQLITE_DONE)
            return fail(code), false;
    }
    const CardState after = schedule(before);
    {
        Statement &w = s.writeReview;
        Running run(w);
        w.bind(1, review.time);
        w.bind(2, static_cast<std::int64_t>(review.word.list));
        w.bindBytes(3, review.word.headword);
        w.bindBytes(4, review.word.reading);
        w.bind(5, static_cast<std::int64_t>(review.question));
        w.bind(6, static_cast<std::int64_t>(review.verdict));
        w.bind(7, review.answerMilliseconds);
        w.bind(8, std::int64_t{review.timedOut});
        if (review.typed)
            w.bindBytes(9, *review.typed);
        if (review.drawing) {
            w.bind(10, std::int64_t{review.drawing->strokes});
            w.bind(11, std::int64_t{review.drawing->fitting});
        }
        w.bind(12, std::int64_t{review.grade});
        if ((code = w.step()) != SQLITE_DONE)
            return fail(code), false;
    }
    {
        Statement &w = s.writeCard;
        Running run(w);
        bindWord(w, review.word);
        w.bind(4, static_cast<std::int64_t>(after.phase));
        w.bind(5, after.stability);
        w.bind(6, after.difficulty);
        w.bind(7, after.due);
        w.bind(8, after.lastReview);
        w.bind(9, std::int64_t{after.reps});
        w.bind(10, std::int64_t{after.lapses});
        if ((code = w.step()) != SQLITE_DONE)
            return fail(code), false;
    }
    {
        Running run(s.commit);
        if ((code = s.commit.step()) != SQLITE_DONE)
            return fail(code), false;
    }
    problem_ = HistoryProblem::None;
    return true;
}

std::optional<CardState> HistoryFile::card(const Word &word)
{
    Statement &r = statements_->readCard;
    Running run(r);
    bindWord(r, word);
    const int code = r.step();
    if (code == SQLITE_ROW)
        return cardAt(r, 0);
    if (code != SQLITE_DONE)
        fail(code);
    return std::nullopt;
}

std::vector<std::pair<Word, CardState>> HistoryFile::cards(WordList list)
{
    std::vector<std::pair<Word, CardState>> found;
    Statement &r = statements_->listCards;
    Running run(r);
    r.bind(1, static_cast<std::int64_t>(list));
    int code;
    while ((code = r.step()) == SQLITE_ROW)
        found.emplace_back(Word{list, r.bytes(0), r.bytes(1)}, cardAt(r, 2));
    if (code != SQLITE_DONE)
        fail(code);
    return found;
}

std::vector<AnswerTally> HistoryFile::tallies()
{
    std::vector<AnswerTally> found;
    Statement &r = statements_->tallies;
    Running run(r);
    int code;
    while ((code = r.step()) == SQLITE_ROW)
        found.push_back({r.integer(0), static_cast<ReviewVerdict>(r.integer(1)), r.integer(2)});
    if (code != SQLITE_DONE)
        fail(code);
    return found;
}

std::vector<ReviewRecord> HistoryFile::reviews(Statement &statement)
{
    std::vector<ReviewRecord> found;
    int code;
    while ((code = statement.step()) == SQLITE_ROW)
        found.push_back(reviewAt(statement));
    if (code != SQLITE_DONE)
        fail(code);
    return found;
}

std::vector<ReviewRecord> HistoryFile::lastWrong(int count)
{
    Statement &r = statements_->lastWrong;
    Running run(r);
    r.bind(1, std::int64_t{count});
    return reviews(r);
}

std::vector<ReviewRecord> HistoryFile::answersContaining(WordList list, std::string_view bytes)
{
    Statement &r = statements_->containing;
    Running run(r);
    r.bind(1, static_cast<std::int64_t>(list));
    r.bindBytes(2, bytes);
    return reviews(r);
}

std::int64_t HistoryFile::oneInteger(Statement &statement)
{
    Running run(statement);
    const int code = statement.step();
    if (code == SQLITE_ROW)
        return statement.integer(0);
    fail(code);
    return -1;
}

std::int64_t HistoryFile::othersChanges()
{
    return oneInteger(statements_->dataVersion);
}

std::int64_t HistoryFile::reviewCount()
{
    return oneInteger(statements_->countReviews);
}

} // namespace fudemaru
