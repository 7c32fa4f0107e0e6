#include "tools/made-up-history/made_up_history.h"

#include "data/history.h"
#include "platform/cp932.h"
#include "platform/text_file.h"
#include "quiz/fsrs.h"
#include "quiz/progress.h"
#include "quiz/question_pool.h"

#include <sqlite3.h>

#include <map>
#include <random>
#include <stdexcept>

namespace fudemaru {

namespace {

void exec(sqlite3 *db, const char *sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
}

sqlite3_stmt *prepared(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    return statement;
}

void bindBytes(sqlite3_stmt *statement, int index, const std::string &bytes)
{
    sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
}

void run(sqlite3_stmt *statement)
{
    if (sqlite3_step(statement) != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(statement)));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

} // namespace

std::vector<Word> wordsOfList(const std::filesystem::path &listFile, WordList list)
{
    std::vector<Word> words;
    for (const std::string &line : loadLines(listFile.string()))
        if (!line.empty())
            words.push_back(wordOf(list, line));
    return words;
}

void writeMadeUpHistory(const std::filesystem::path &file, const std::vector<Word> &words, const MadeUpHistory &made)
{
    if (HistoryFile::open(file.string()).problem != HistoryProblem::None)
        throw std::runtime_error("cannot create the history " + file.string());
    sqlite3 *db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open the history " + file.string());
    exec(db, "BEGIN");
    sqlite3_stmt *review = prepared(db, "INSERT INTO review (time, list, headword, reading, question, verdict, answer_ms,"
                                        " timed_out, typed, strokes, strokes_fit, grade)"
                                        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 0, ?8, ?9, ?10, ?11)");
    std::mt19937 random(made.seed);
    std::uniform_real_distribution<double> chance(0, 1);
    std::map<Word, CardState> cards;
    std::vector<const Word *> seen;
    std::size_t fresh = 0;
    const std::int64_t nowSeconds = made.nowMs / 1000;
    for (int day = made.days - 1; day >= 0; --day) {
        const int count = static_cast<int>(made.perDay * (0.6 + 0.8 * chance(random)));
        // In the evening; today, in the time before now.
        const std::int64_t first = std::min((localDayStart(nowSeconds, -day) + 19 * 3600) * 1000,
                                            std::max(localDayStart(nowSeconds) * 1000, made.nowMs - count * 20'000));
        for (int i = 0; i < count; ++i) {
            const std::int64_t time = std::min(first + std::int64_t{i} * 20'000, made.nowMs);
            const bool meetNew = (seen.empty() || chance(random) < 0.35) && fresh < words.size();
            const Word &word = meetNew ? words[fresh++] : *seen[random() % seen.size()];
            if (meetNew)
                seen.push_back(&word);
            CardState &card = cards[word];
            const double recall = card.reps == 0 ? 0.7 : retrievability(card, time / 1000);
            const bool right = chance(random) < std::max(0.35, recall);
            const bool drawn = word.list == WordList::Compounds && chance(random) < 0.3;
            const auto answerMs = static_cast<std::int64_t>(1800 + 7000 * chance(random));
            const Grade grade = !right ? Grade::Again : answerMs < 3500 ? Grade::Easy : Grade::Good;
            card = schedule(card, grade, time / 1000);

            sqlite3_bind_int64(review, 1, time);
            sqlite3_bind_int64(review, 2, static_cast<std::int64_t>(word.list));
            bindBytes(review, 3, word.headword);
            bindBytes(review, 4, word.reading);
            const QuestionType type = drawn ? QuestionType::Writing : QuestionType::Reading;
            sqlite3_bind_int64(review, 5, static_cast<std::int64_t>(type));
            sqlite3_bind_int64(review, 6, static_cast<std::int64_t>(right ? ReviewVerdict::Right : ReviewVerdict::Wrong));
            sqlite3_bind_int64(review, 7, answerMs);
            // A wrong reading: its last kana put another way.
            const std::string last = word.reading.size() >= 2 ? word.reading.substr(word.reading.size() - 2) : "";
            const std::string other = cp932::fromUtf8(last == cp932::fromUtf8("う") ? "い" : "う");
            const std::string typed = right ? word.reading : word.reading.substr(0, word.reading.size() - last.size()) + other;
            if (drawn) {
                const auto strokes = static_cast<std::int64_t>(8 + random() % 12);
                sqlite3_bind_int64(review, 9, strokes);
                sqlite3_bind_int64(review, 10, right ? strokes : strokes - 1 - static_cast<std::int64_t>(random() % 3));
            } else {
                bindBytes(review, 8, typed);
            }
            sqlite3_bind_int64(review, 11, static_cast<std::int64_t>(grade));
            run(review);
        }
    }
    sqlite3_finalize(review);
    sqlite3_stmt *card = prepared(db, "INSERT INTO card (list, headword, reading, phase, stability, difficulty, due,"
                                      " last_review, reps, lapses) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    for (const auto &[word, state] : cards) {
        sqlite3_bind_int64(card, 1, static_cast<std::int64_t>(word.list));
        bindBytes(card, 2, word.headword);
        bindBytes(card, 3, word.reading);
        sqlite3_bind_int64(card, 4, static_cast<std::int64_t>(state.phase));
        sqlite3_bind_double(card, 5, state.stability);
        sqlite3_bind_double(card, 6, state.difficulty);
        sqlite3_bind_int64(card, 7, state.due);
        sqlite3_bind_int64(card, 8, state.lastReview);
        sqlite3_bind_int64(card, 9, state.reps);
        sqlite3_bind_int64(card, 10, state.lapses);
        run(card);
    }
    sqlite3_finalize(card);
    exec(db, "COMMIT");
    sqlite3_close(db);
}

} // namespace fudemaru
