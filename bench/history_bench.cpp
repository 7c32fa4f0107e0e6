// The history on a learner's disk after years of drills: 100,000 answers over 20,000
// words. Recording one answer (the median and the worst of a few thousand, the worst
// including the checkpoints that WAL mode runs now and then; the aim is a median of 5 ms
// and never more than 50 ms), the same answer's transaction under each synchronous
// setting (what FULL costs over NORMAL), reading every card of a list, and opening the
// file (which checks its pages). The file is in the system's temporary folder; set
// TMPDIR to measure another disk.
//   history_bench [benchmark flags]
#include "bench/bench_folder.h"
#include "bench/synthetic_dictionary.h"
#include "platform/text_file.h"
#include "data/history.h"
#include "quiz/drill_history.h"
#include "quiz/question_pool.h"
#include "quiz/selection.h"
#include "platform/cp932.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace fudemaru;
namespace fs = std::filesystem;

constexpr int storedReviews = 100'000;
constexpr int storedWords = 20'000;

Word wordNumber(int n)
{
    return {WordList::Compounds, cp932::fromUtf8("熟語") + std::to_string(n), cp932::fromUtf8("じゅくご") + std::to_string(n)};
}

ReviewRecord answerAbout(int word, std::int64_t time)
{
    ReviewRecord review;
    review.time = time;
    review.word = wordNumber(word);
    review.answerMilliseconds = 4200;
    review.typed = cp932::fromUtf8("じゅくご");
    review.grade = 3;
    return review;
}

CardState later(const std::optional<CardState> &before)
{
    CardState card = before.value_or(CardState{});
    card.phase = CardState::Phase::Review;
    card.stability += 1.5;
    card.difficulty = 5;
    card.due += 86'400;
    ++card.reps;
    return card;
}

void exec(sqlite3 *db, const char *sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// A store of storedReviews answers over storedWords words, made once in the folder: the
// program creates it, then the rows go in in one transaction (recording them one by one
// would take minutes of syncs).
fs::path makeStore(const fs::path &folder, const std::function<Word(int)> &wordOf)
{
    {
        const fs::path file = folder / "history.sqlite";
        if (HistoryFile::open(file.string()).problem != HistoryProblem::None)
            throw std::runtime_error("cannot create the history");
        sqlite3 *db = nullptr;
        sqlite3_open(file.c_str(), &db);
        exec(db, "BEGIN");
        sqlite3_stmt *review = nullptr, *card = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO review (time, list, headword, reading, question, verdict, answer_ms, timed_out,"
                           " typed, strokes, strokes_fit, grade) VALUES (?1, 0, ?2, ?3, 0, 0, 4200, 0, ?3, NULL, NULL, 3)",
                           -1, &review, nullptr);
        sqlite3_prepare_v2(db,
                           "INSERT OR REPLACE INTO card VALUES (0, ?1, ?2, 2, 12.5, 5.0, ?3, ?3, 5, 0)", -1, &card,
                           nullptr);
        std::mt19937 random(1);
        for (int i = 0; i < storedReviews; ++i) {
            const Word word = wordOf(i < storedWords ? i : static_cast<int>(random() % storedWords));
            sqlite3_bind_int64(review, 1, 1'600'000'000'000 + std::int64_t{i} * 60'000);
            sqlite3_bind_blob(review, 2, word.headword.data(), static_cast<int>(word.headword.size()), SQLITE_STATIC);
            sqlite3_bind_blob(review, 3, word.reading.data(), static_cast<int>(word.reading.size()), SQLITE_STATIC);
            sqlite3_step(review);
            sqlite3_reset(review);
            sqlite3_bind_blob(card, 1, word.headword.data(), static_cast<int>(word.headword.size()), SQLITE_STATIC);
            sqlite3_bind_blob(card, 2, word.reading.data(), static_cast<int>(word.reading.size()), SQLITE_STATIC);
            sqlite3_bind_int64(card, 3, 1'600'000'000 + i);
            sqlite3_step(card);
            sqlite3_reset(card);
        }
        sqlite3_finalize(review);
        sqlite3_finalize(card);
        exec(db, "COMMIT");
        sqlite3_close(db);
        return file;
    }
}

const fs::path &storePath()
{
    static const BenchFolder folder("fudemaru-history-bench");
    static const fs::path path = makeStore(folder.path, wordNumber);
    return path;
}

// One record call per iteration, each timed; the median and the worst in milliseconds.
void RecordOneAnswer(benchmark::State &state)
{
    HistoryOpen opened = HistoryFile::open(storePath().string());
    if (!opened.file)
        return state.SkipWithError("the history does not open");
    std::mt19937 random(2);
    std::vector<double> times;
    std::int64_t time = 1'700'000'000'000;
    for (auto _ : state) {
        const ReviewRecord review = answerAbout(static_cast<int>(random() % storedWords), ++time);
        const auto start = std::chrono::steady_clock::now();
        const bool kept = opened.file->record(review, later);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!kept)
            return state.SkipWithError("an answer was not kept");
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["max_ms"] = times.back();
}
BENCHMARK(RecordOneAnswer)->Iterations(3000)->Unit(benchmark::kMillisecond);

// The transaction of one answer on a connection of its own, under synchronous NORMAL (0)
// or FULL (1): what syncing the log at every commit costs on this disk.
void AnswerTransactionBySync(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open(storePath().c_str(), &db);
    exec(db, state.range(0) ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    sqlite3_stmt *read = nullptr, *review = nullptr, *card = nullptr;
    sqlite3_prepare_v2(db, "SELECT reps FROM card WHERE list = 0 AND headword = ?1 AND reading = ?2", -1, &read, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO review (time, list, headword, reading, question, verdict, answer_ms, timed_out,"
                       " typed, grade) VALUES (0, 0, ?1, ?2, 0, 0, 4200, 0, ?2, 3)",
                       -1, &review, nullptr);
    sqlite3_prepare_v2(db, "UPDATE card SET reps = reps + 1 WHERE list = 0 AND headword = ?1 AND reading = ?2", -1,
                       &card, nullptr);
    std::mt19937 random(3);
    for (auto _ : state) {
        const Word word = wordNumber(static_cast<int>(random() % storedWords));
        exec(db, "BEGIN IMMEDIATE");
        for (sqlite3_stmt *statement : {read, review, card}) {
            sqlite3_bind_blob(statement, 1, word.headword.data(), static_cast<int>(word.headword.size()), SQLITE_STATIC);
            sqlite3_bind_blob(statement, 2, word.reading.data(), static_cast<int>(word.reading.size()), SQLITE_STATIC);
            while (sqlite3_step(statement) == SQLITE_ROW) {
            }
            sqlite3_reset(statement);
        }
        exec(db, "COMMIT");
    }
    for (sqlite3_stmt *statement : {read, review, card})
        sqlite3_finalize(statement);
    sqlite3_close(db);
}
BENCHMARK(AnswerTransactionBySync)->Arg(0)->Arg(1)->Iterations(3000)->Unit(benchmark::kMillisecond);

void ReadCardsOfAList(benchmark::State &state)
{
    HistoryOpen opened = HistoryFile::open(storePath().string());
    if (!opened.file)
        return state.SkipWithError("the history does not open");
    for (auto _ : state)
        benchmark::DoNotOptimize(opened.file->cards(WordList::Compounds));
}
BENCHMARK(ReadCardsOfAList)->Unit(benchmark::kMillisecond);

void OpenTheHistory(benchmark::State &state)
{
    storePath();
    for (auto _ : state)
        benchmark::DoNotOptimize(HistoryFile::open(storePath().string()));
}
BENCHMARK(OpenTheHistory)->Unit(benchmark::kMillisecond);

// A program folder with the large word list of the other benchmarks, the shipped grade
// table, and a history of storedReviews answers over the list's first storedWords lines.
struct LargeFolder {
    LargeFolder()
    {
        fs::create_directories(folder.path / "dictionary");
        fs::copy_file(FUDEMARU_KANJI_GRADES, folder.path / "dictionary/kanji-grades.dat");
        const std::string list = fudemaru::bench::makeDictionary();
        std::ofstream(folder.path / "dictionary/jyukugo.txt", std::ios::binary)
            .write(list.data(), static_cast<std::streamsize>(list.size()));
        lines = splitLines(list);
        makeStore(folder.path, [this](int n) { return wordOf(WordList::Compounds, lines[static_cast<std::size_t>(n)]); });
    }
    BenchFolder folder{"fudemaru-history-bench"};
    std::vector<std::string> lines;
};

// The start of a drill of grades 1 to 6 in the 復習 order over the large list: the pool of
// its words from the list, the grades and the history's cards (opened already, as the
// question-settings dialog has counted them), then the first and the next question drawn
// from it. The aim is 50 ms.
void DrawDueQuestionsByGrade(benchmark::State &state)
{
    static const LargeFolder large;
    DrillState drill;
    drill.appDir = large.folder.path.string() + "/";
    drill.dictPath = drill.appDir + "dictionary/jyukugo.txt";
    DrillHistory history(drill.appDir + "history.sqlite", systemClock(), [](const std::string &) {});
    DrillOptions options;
    options.order = DrillOrder::Due;
    options.range.set(GradeRange::secondary, false);
    history.cards(WordList::Compounds);
    const auto random = [] { return 1; };
    for (auto _ : state) {
        QuestionPool pool = drillPool(drill, options, history);
        drill.pool = DrillState::Pool{std::move(pool.lines), true};
        benchmark::DoNotOptimize(chooseEntryLine(drill, 0, random));
        benchmark::DoNotOptimize(chooseEntryLine(drill, 1, random));
    }
}
BENCHMARK(DrawDueQuestionsByGrade)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
