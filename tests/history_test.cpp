#include "data/history.h"
#include "platform/cp932.h"
#include "quiz/drill_history.h"

#include "tests/support/folder_snapshot.h"
#include "tests/support/history_answers.h"
#include "tests/support/mount_namespace.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>

#include <spawn.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

using namespace fudemaru;
namespace fs = std::filesystem;

namespace fudemaru {
void PrintTo(HistoryProblem problem, std::ostream *out)
{
    constexpr const char *names[] = {"None", "Unreadable", "ReadOnly", "Damaged", "Newer", "Locked", "DiskFull"};
    *out << names[static_cast<int>(problem)];
}
} // namespace fudemaru

namespace {

// A connection of the test's own, as another program (or another instance) holds one.
struct Closer {
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
using RawDb = std::unique_ptr<sqlite3, Closer>;

RawDb rawOpen(const fs::path &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    return RawDb(db);
}

void rawExec(const RawDb &db, const char *sql)
{
    ASSERT_EQ(sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db.get());
}

std::int64_t rawInteger(const RawDb &db, const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    std::int64_t value = -1;
    if (sqlite3_prepare_v2(db.get(), sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

std::string blobAt(sqlite3_stmt *statement, int column)
{
    const void *data = sqlite3_column_blob(statement, column);
    return data ? std::string(static_cast<const char *>(data), static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

// The review table as it stands in the file, read by SQLite alone.
std::vector<ReviewRecord> reviewsIn(const fs::path &path)
{
    const RawDb db = rawOpen(path);
    sqlite3_stmt *statement = nullptr;
    std::vector<ReviewRecord> rows;
    if (sqlite3_prepare_v2(db.get(),
                           "SELECT time, list, headword, reading, question, verdict, answer_ms, timed_out, typed,"
                           " strokes, strokes_fit, grade, typeof(headword), typeof(reading) FROM review ORDER BY id",
                           -1, &statement, nullptr)
        != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db.get()));
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ReviewRecord row;
        row.time = sqlite3_column_int64(statement, 0);
        row.word = {static_cast<WordList>(sqlite3_column_int(statement, 1)), blobAt(statement, 2), blobAt(statement, 3)};
        row.question = static_cast<QuestionType>(sqlite3_column_int(statement, 4));
        row.verdict = static_cast<ReviewVerdict>(sqlite3_column_int(statement, 5));
        row.answerMilliseconds = sqlite3_column_int64(statement, 6);
        row.timedOut = sqlite3_column_int(statement, 7) != 0;
        if (sqlite3_column_type(statement, 8) != SQLITE_NULL)
            row.typed = blobAt(statement, 8);
        if (sqlite3_column_type(statement, 9) != SQLITE_NULL)
            row.drawing = ReviewRecord::Drawing{sqlite3_column_int(statement, 9), sqlite3_column_int(statement, 10)};
        row.grade = sqlite3_column_int(statement, 11);
        EXPECT_EQ(blobAt(statement, 12), "blob");
        EXPECT_EQ(blobAt(statement, 13), "blob");
        rows.push_back(row);
    }
    sqlite3_finalize(statement);
    return rows;
}

// A history made by the program, holding the given answers (numbered as the writer
// numbers them), closed again.
void makeStore(const fs::path &path, int answers)
{
    HistoryOpen opened = HistoryFile::open(path.string());
    ASSERT_EQ(opened.problem, HistoryProblem::None);
    for (int i = 0; i < answers; ++i)
        ASSERT_TRUE(opened.file->record(test::numberedAnswer(i, 5), test::oneMoreRep));
}

std::string fileBytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// --- Opening ---

struct OpenCase {
    const char *name;
    // Puts something at the path; may return a connection that is held while opening.
    std::function<RawDb(const fs::path &path)> prepare;
    HistoryProblem expected;

    friend void PrintTo(const OpenCase &row, std::ostream *out) { *out << row.name; }
};

class HistoryOpenCase : public testing::TestWithParam<OpenCase> {};

// What is at the path decides the problem; a file that is refused is left exactly as it
// was, and no file is left beside it.
TEST_P(HistoryOpenCase, TellsTheProblemAndLeavesARefusedFileAlone)
{
    const OpenCase &row = GetParam();
    test::TempDir dir;
    const fs::path path = dir.path() / "history.sqlite";
    const RawDb holder = row.prepare(path);
    const test::FolderSnapshot before(dir.path());

    HistoryOpen opened = HistoryFile::open(path.string());
    EXPECT_EQ(opened.problem, row.expected);
    EXPECT_EQ(opened.file != nullptr, row.expected == HistoryProblem::None);
    if (row.expected != HistoryProblem::None) {
        before.expectUnchangedExcept();
        return;
    }
    const std::int64_t held = opened.file->reviewCount();
    ASSERT_TRUE(opened.file->record(test::numberedAnswer(100, 5), test::oneMoreRep));
    EXPECT_EQ(opened.file->reviewCount(), held + 1);
}

const OpenCase openCases[] = {
    {"NoFileIsCreated", [](const fs::path &) { return RawDb(); }, HistoryProblem::None},
    {"AnEmptyFileIsANewHistory",
     [](const fs::path &path) {
         std::ofstream{path};
         return RawDb();
     },
     HistoryProblem::None},
    {"AHistoryOfThisVersion",
     [](const fs::path &path) {
         makeStore(path, 3);
         return RawDb();
     },
     HistoryProblem::None},
    {"ALinkToAHistory",
     [](const fs::path &path) {
         makeStore(path.parent_path() / "elsewhere.sqlite", 3);
         fs::create_symlink("elsewhere.sqlite", path);
         return RawDb();
     },
     HistoryProblem::None},
    {"RandomBytesAreDamaged",
     [](const fs::path &path) {
         std::mt19937 random(27);
         std::string bytes(8192, '\0');
         for (char &byte : bytes)
             byte = static_cast<char>(random());
         std::ofstream(path, std::ios::binary) << bytes;
         return RawDb();
     },
     HistoryProblem::Damaged},
    {"APageOverwrittenIsDamaged",
     [](const fs::path &path) {
         makeStore(path, 40);
         std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
         file.seekp(4096); // the second page, the root of a table
         file << std::string(4096, '\x5a');
         return RawDb();
     },
     HistoryProblem::Damaged},
    {"ADatabaseOfSomethingElseIsDamaged",
     [](const fs::path &path) {
         rawExec(rawOpen(path), "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')");
         return RawDb();
     },
     HistoryProblem::Damaged},
    {"AVersionOneWithoutItsTablesIsDamaged",
     [](const fs::path &path) {
         rawExec(rawOpen(path), "CREATE TABLE review (x); PRAGMA user_version = 1");
         return RawDb();
     },
     HistoryProblem::Damaged},
    {"ANewerVersionIsLeftAsItIs",
     [](const fs::path &path) {
         makeStore(path, 3);
         rawExec(rawOpen(path), "PRAGMA user_version = 2");
         return RawDb();
     },
     HistoryProblem::Newer},
    {"AFolderIsUnreadable",
     [](const fs::path &path) {
         fs::create_directory(path);
         return RawDb();
     },
     HistoryProblem::Unreadable},
    {"AFifoIsUnreadableAndNeverWaitedOn",
     [](const fs::path &path) {
         ::mkfifo(path.c_str(), 0600);
         return RawDb();
     },
     HistoryProblem::Unreadable},
    {"ALockedNewFileIsLocked",
     [](const fs::path &path) {
         RawDb other = rawOpen(path);
         rawExec(other, "BEGIN EXCLUSIVE");
         return other;
     },
     HistoryProblem::Locked},
};

INSTANTIATE_TEST_SUITE_P(Cases, HistoryOpenCase, testing::ValuesIn(openCases),
                         [](const testing::TestParamInfo<OpenCase> &info) { return std::string(info.param.name); });

TEST(HistoryFile, AnEmptyFileBecomesVersionOneInWalMode)
{
    test::TempDir dir;
    const fs::path path = dir.write("history.sqlite", "");
    ASSERT_EQ(HistoryFile::open(path.string()).problem, HistoryProblem::None);
    const RawDb db = rawOpen(path);
    EXPECT_EQ(rawInteger(db, "PRAGMA user_version"), 1);
    EXPECT_EQ(rawInteger(db, "SELECT count(*) FROM sqlite_master WHERE name IN ('review', 'card')"), 2);
    EXPECT_EQ(fileBytes(path).substr(18, 2), std::string("\x02\x02", 2)) << "the header's WAL mark";
}

TEST(HistoryFile, EveryProblemHasALineThatNamesTheFile)
{
    // Whole Shift-JIS sentences, as the window shows them.
    for (HistoryProblem problem : {HistoryProblem::Unreadable, HistoryProblem::ReadOnly, HistoryProblem::Damaged,
                                   HistoryProblem::Newer, HistoryProblem::Locked, HistoryProblem::DiskFull}) {
        const std::string line = historyProblemLine(problem);
        EXPECT_NE(line.find("history.sqlite"), std::string::npos);
        EXPECT_EQ(line.substr(line.size() - 2), cp932::fromUtf8("。"));
    }
    EXPECT_EQ(historyProblemLine(HistoryProblem::None), "");
}

// --- Recording and reading back ---

TEST(HistoryFile, KeepsEveryFieldOfAnAnswerAndItsCard)
{
    test::TempDir dir;
    const fs::path path = dir.path() / "history.sqlite";
    ReviewRecord typed = test::numberedAnswer(7, 100);
    typed.time = 1'717'000'000'123;
    typed.word = {WordList::Idioms, cp932::fromUtf8("一期一会"), cp932::fromUtf8("いちごいちえ")};
    typed.question = QuestionType::Meaning;
    typed.verdict = ReviewVerdict::Accepted;
    typed.timedOut = true;
    typed.typed = cp932::fromUtf8("①～表");
    typed.grade = 2;
    ReviewRecord drawn = test::numberedAnswer(8, 100);
    drawn.question = QuestionType::Writing;
    drawn.typed.reset();
    drawn.drawing = ReviewRecord::Drawing{9, 7};
    drawn.grade = 4;
    ReviewRecord empty = drawn;
    empty.drawing.reset();
    empty.typed = ""; // typed nothing: an empty BLOB, not NULL
    empty.grade = 1;

    CardState first;
    first.phase = CardState::Phase::Review;
    first.stability = 3.25;
    first.difficulty = 6.5;
    first.due = 1'717'300'000;
    first.lastReview = 1'717'000'000;
    first.reps = 4;
    first.lapses = 1;
    {
        HistoryOpen opened = HistoryFile::open(path.string());
        ASSERT_EQ(opened.problem, HistoryProblem::None);
        HistoryFile &history = *opened.file;
        std::vector<std::optional<CardState>> seen;
        ASSERT_TRUE(history.record(typed, [&](const std::optional<CardState> &before) {
            seen.push_back(before);
            return first;
        }));
        CardState second = first;
        second.lapses = 2;
        ASSERT_TRUE(history.record(typed, [&](const std::optional<CardState> &before) {
            seen.push_back(before);
            return second;
        }));
        ASSERT_TRUE(history.record(drawn, test::oneMoreRep));
        ASSERT_TRUE(history.record(empty, test::oneMoreRep));
        EXPECT_EQ(seen, (std::vector<std::optional<CardState>>{std::nullopt, first}));
        EXPECT_EQ(history.card(typed.word), second);
    }
    // Read again from the file, by a new store and by SQLite alone.
    HistoryOpen opened = HistoryFile::open(path.string());
    ASSERT_EQ(opened.problem, HistoryProblem::None);
    HistoryFile &history = *opened.file;
    EXPECT_EQ(reviewsIn(path), (std::vector<ReviewRecord>{typed, typed, drawn, empty}));
    EXPECT_EQ(history.reviewCount(), 4);
    CardState second = first;
    second.lapses = 2;
    EXPECT_EQ(history.card(typed.word), second);
    EXPECT_EQ(history.card(drawn.word)->reps, 2);
    EXPECT_EQ(history.card(Word{WordList::Compounds, typed.word.headword, typed.word.reading}), std::nullopt)
        << "the same text in the other list is another word";
    const auto idioms = history.cards(WordList::Idioms);
    ASSERT_EQ(idioms.size(), 1u);
    EXPECT_EQ(idioms[0], std::make_pair(typed.word, second));
    const auto compounds = history.cards(WordList::Compounds);
    ASSERT_EQ(compounds.size(), 1u);
    EXPECT_EQ(compounds[0].first, drawn.word);
}

TEST(HistoryFile, AScheduleThatThrowsKeepsNothing)
{
    test::TempDir dir;
    HistoryOpen opened = HistoryFile::open(dir.dir() + "history.sqlite");
    ASSERT_EQ(opened.problem, HistoryProblem::None);
    HistoryFile &history = *opened.file;
    ASSERT_TRUE(history.record(test::numberedAnswer(0, 5), test::oneMoreRep));
    EXPECT_THROW(history.record(test::numberedAnswer(5, 5), [](const std::optional<CardState> &) -> CardState {
        throw std::runtime_error("no schedule");
    }),
                 std::runtime_error);
    EXPECT_EQ(history.reviewCount(), 1);
    EXPECT_EQ(history.card(test::numberedWord(0))->reps, 1);
    EXPECT_TRUE(history.record(test::numberedAnswer(10, 5), test::oneMoreRep)) << "no transaction was left open";
    EXPECT_EQ(history.card(test::numberedWord(0))->reps, 2);
}

// Another connection writing: the store still reads, an answer is refused as Locked once
// the wait is over, and kept once the other is done.
TEST(HistoryFile, AnAnswerWhileAnotherWritesIsLockedThenKept)
{
    test::TempDir dir;
    const fs::path path = dir.path() / "history.sqlite";
    makeStore(path, 2);
    HistoryOpen opened = HistoryFile::open(path.string());
    ASSERT_EQ(opened.problem, HistoryProblem::None);
    HistoryFile &history = *opened.file;

    const RawDb other = rawOpen(path);
    rawExec(other, "BEGIN IMMEDIATE; DELETE FROM card");
    EXPECT_FALSE(history.record(test::numberedAnswer(2, 5), test::oneMoreRep));
    EXPECT_EQ(history.problem(), HistoryProblem::Locked);
    EXPECT_EQ(history.reviewCount(), 2);
    EXPECT_EQ(history.card(test::numberedWord(0))->reps, 1) << "reads see what was committed";
    rawExec(other, "ROLLBACK");
    EXPECT_TRUE(history.record(test::numberedAnswer(2, 5), test::oneMoreRep));
    EXPECT_EQ(history.problem(), HistoryProblem::None);
    EXPECT_EQ(history.reviewCount(), 3);
}

// --- What needs a process of its own ---

// Runs body in a forked child and returns its exit status; 77 means skipped.
int inChild(const std::function<int()> &body)
{
    const pid_t child = ::fork();
    if (child == 0)
        std::_Exit(body());
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// A folder mounted read-only (in a mount namespace of the child's own): the history is
// read, nothing is recorded, and the file is as it was.
TEST(HistoryFile, OnAReadOnlyMountItIsKeptForReading)
{
    test::TempDir dir;
    const fs::path path = dir.path() / "history.sqlite";
    makeStore(path, 3);
    const test::FolderSnapshot before(dir.path());
    const int status = inChild([&] {
        if (!test::enterOwnMountNamespace()
            || ::mount(dir.path().c_str(), dir.path().c_str(), nullptr, MS_BIND, nullptr) != 0
            || ::mount(nullptr, dir.path().c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            return 77;
        HistoryOpen opened = HistoryFile::open(path.string());
        if (opened.problem != HistoryProblem::ReadOnly || !opened.file)
            return 1;
        if (opened.file->reviewCount() != 3 || opened.file->card(test::numberedWord(0))->reps != 1
            || opened.file->cards(WordList::Compounds).size() != 3)
            return 2;
        if (opened.file->record(test::numberedAnswer(3, 5), test::oneMoreRep)
            || opened.file->problem() != HistoryProblem::ReadOnly)
            return 3;
        return 0;
    });
    if (status == 77)
        GTEST_SKIP() << "no mount namespace can be made here";
    EXPECT_EQ(status, 0) << "1: not ReadOnly; 2: not read; 3: recorded";
    before.expectUnchangedExcept();
}

// A disk that fills up (the file size allowed, RLIMIT_FSIZE, with SIGXFSZ ignored, in a
// child): the answer that does not fit is refused as DiskFull, the store still reads,
// and the file keeps every earlier answer and opens clean.
TEST(HistoryFile, AFullDiskRefusesTheAnswerAndKeepsTheEarlierOnes)
{
    test::TempDir dir;
    const fs::path path = dir.path() / "history.sqlite";
    const int status = inChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        HistoryOpen opened = HistoryFile::open(path.string());
        if (!opened.file)
            return 1;
        HistoryFile &history = *opened.file;
        for (int i = 0; i < 5; ++i)
            if (!history.record(test::numberedAnswer(i, 5), test::oneMoreRep))
                return 1;
        struct stat log;
        if (::stat((path.string() + "-wal").c_str(), &log) != 0)
            return 1;
        const rlimit full{static_cast<rlim_t>(log.st_size), static_cast<rlim_t>(log.st_size)};
        if (::setrlimit(RLIMIT_FSIZE, &full) != 0)
            return 1;
        if (history.record(test::numberedAnswer(5, 5), test::oneMoreRep))
            return 2;
        if (history.problem() != HistoryProblem::DiskFull)
            return 10 + static_cast<int>(history.problem());
        if (history.reviewCount() != 5 || history.card(test::numberedWord(0))->reps != 1)
            return 4;
        return 0;
    });
    EXPECT_EQ(status, 0) << "1: no history; 2: recorded; 4: not read; 10 + the problem: not DiskFull";
    HistoryOpen opened = HistoryFile::open(path.string());
    ASSERT_EQ(opened.problem, HistoryProblem::None) << "the file is still a sound history";
    EXPECT_EQ(opened.file->reviewCount(), 5);
    EXPECT_EQ(reviewsIn(path).back(), test::numberedAnswer(4, 5));
    EXPECT_TRUE(opened.file->record(test::numberedAnswer(5, 5), test::oneMoreRep));
}

// The writer helper (tests/support/history_writer.cpp) as a child process, its stdin
// and stdout through pipes.
class Writer {
public:
    Writer(const fs::path &history, long first, long count, long words)
    {
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        const std::string args[] = {FUDEMARU_HISTORY_WRITER, history.string(), std::to_string(first),
                                    std::to_string(count), std::to_string(words)};
        char *argv[] = {const_cast<char *>(args[0].c_str()), const_cast<char *>(args[1].c_str()),
                        const_cast<char *>(args[2].c_str()), const_cast<char *>(args[3].c_str()),
                        const_cast<char *>(args[4].c_str()), nullptr};
        const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        go_ = in[1];
        out_ = out[0];
        if (failed != 0)
            throw std::runtime_error("cannot start the history writer");
    }
    ~Writer()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            wait();
        }
        ::close(go_);
        ::close(out_);
    }

    // Lets it record once it has opened the history (at once, or when it gets there).
    void go() { [[maybe_unused]] const auto sent = ::write(go_, "g", 1); }

    // Whether it has opened the history and waits to be let go; false when it ended.
    bool ready()
    {
        ready_ = true;
        return nextLine() == "ready";
    }

    // The next answer kept (its number), past the "ready" line; -1 once it has ended.
    long nextAnswer()
    {
        if (!ready_ && !ready())
            return -1;
        const std::optional<std::string> line = nextLine();
        return line ? std::stol(*line) : -1;
    }

    void kill() { ::kill(pid_, SIGKILL); }

    // The exit status, or 128 + the signal that ended it.
    int wait()
    {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    std::optional<std::string> nextLine()
    {
        std::string line;
        char byte;
        while (::read(out_, &byte, 1) == 1) {
            if (byte == '\n')
                return line;
            line += byte;
        }
        return std::nullopt;
    }

    pid_t pid_ = -1;
    int go_ = -1;
    int out_ = -1;
    bool ready_ = false;
};

// How many answers of each number the file holds, and whether every card counts exactly
// the answers about its word (no answer without its card, no card step lost).
std::map<std::int64_t, int> answersIn(const fs::path &path, long words)
{
    std::map<std::int64_t, int> byNumber;
    std::map<std::string, int> byWord;
    for (const ReviewRecord &row : reviewsIn(path)) {
        ++byNumber[row.time];
        ++byWord[row.word.headword];
    }
    HistoryOpen opened = HistoryFile::open(path.string());
    EXPECT_EQ(opened.problem, HistoryProblem::None);
    if (opened.file)
        for (long w = 0; w < words; ++w) {
            const auto card = opened.file->card(test::numberedWord(w));
            EXPECT_EQ(card ? card->reps : 0, byWord[test::numberedWord(w).headword]) << "word " << w;
        }
    return byNumber;
}

// Killed with SIGKILL at random moments (seeded) through 200 answers: after every kill
// the history opens clean, and every answer whose record call returned is in it.
TEST(HistoryFile, AKilledProcessLosesNoAnswerThatWasKept)
{
    test::TempDir dir;
    const fs::path path = dir.path() / "history.sqlite";
    constexpr long total = 200, words = 7;
    std::mt19937 random(20240527);
    std::set<long> printed;
    long next = 0;
    int rounds = 0;
    while (next < total) {
        Writer writer(path, next, total - next, words);
        writer.go();
        // Kill after 0 to 40 lines: while it opens (even creating the file), or halfway
        // through an answer; a round that ends first has exited by itself.
        const long linesBeforeKill = std::uniform_int_distribution<long>(0, 40)(random);
        for (long seen = 0; seen < linesBeforeKill; ++seen) {
            const long line = writer.nextAnswer();
            if (line < 0)
                break;
            printed.insert(line);
            next = line + 1;
        }
        writer.kill();
        for (long line; (line = writer.nextAnswer()) >= 0; next = line + 1)
            printed.insert(line);
        const int status = writer.wait();
        ASSERT_TRUE(status == 0 || status == 128 + SIGKILL) << "the writer failed: " << status;
        ++rounds;
        ASSERT_LT(rounds, 500) << "no progress";
    }
    EXPECT_GE(rounds, 5);
    const auto kept = answersIn(path, words);
    for (const long answer : printed)
        EXPECT_EQ(kept.count(answer), 1u) << "answer " << answer << " was printed, then lost";
    EXPECT_EQ(printed.size(), static_cast<std::size_t>(total));
}

// Two instances answering about the same words at once: every answer of both is kept,
// and each card counts the answers of both.
TEST(HistoryFile, TwoInstancesAnsweringAtOnceKeepEveryAnswer)
{
    test::TempDir dir;
    const fs::path path = dir.path() / "history.sqlite";
    constexpr long each = 300, words = 3;
    // One after the other up to their first answer: an open that meets the other's
    // making of the file waits for it only so long, which a loaded machine can use up.
    Writer first(path, 0, each, words);
    ASSERT_TRUE(first.ready());
    Writer second(path, each, each, words);
    ASSERT_TRUE(second.ready());
    first.go();
    second.go();
    long lines = 0;
    while (first.nextAnswer() >= 0)
        ++lines;
    while (second.nextAnswer() >= 0)
        ++lines;
    EXPECT_EQ(first.wait(), 0);
    EXPECT_EQ(second.wait(), 0);
    EXPECT_EQ(lines, 2 * each);
    const auto kept = answersIn(path, words);
    EXPECT_EQ(kept.size(), static_cast<std::size_t>(2 * each));
    EXPECT_TRUE(std::all_of(kept.begin(), kept.end(), [](const auto &entry) { return entry.second == 1; }));
}

// A second start that meets the file while the first instance makes it only delays the
// answers: none is lost and the learner is told of nothing.
TEST(HistoryFile, AnswersWaitForAFileAnotherInstanceIsMaking)
{
    test::TempDir dir;
    const std::string path = dir.dir() + "history.sqlite";
    std::vector<std::string> told;
    std::int64_t steadyMs = 0;
    DrillHistory history(path, {[] { return std::int64_t{1'799'056'800'000}; }, [&steadyMs] { return steadyMs; }},
                         [&told](const std::string &line) { told.push_back(line); });
    const auto answer = [&history, &steadyMs](const char *headword) {
        JudgedAnswer a;
        a.word = {WordList::Compounds, cp932::fromUtf8(headword), cp932::fromUtf8("よみ")};
        a.right = true;
        a.typed = a.word.reading;
        a.expectedSize = 2;
        history.questionShown();
        steadyMs += 5'000;
        history.answered(a);
    };
    {
        RawDb other = rawOpen(path);
        rawExec(other, "BEGIN EXCLUSIVE");
        answer("学校");
        rawExec(other, "ROLLBACK");
    }
    answer("時間");
    EXPECT_TRUE(told.empty());
    const KnownCards &cards = history.cards(WordList::Compounds);
    EXPECT_EQ(cards.size(), 2u);
}

} // namespace
