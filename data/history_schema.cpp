#include "data/history_schema.h"

#include "data/sqlite_statement.h"

#include <iterator>

namespace fudemaru {

namespace {

// Step N takes the schema from version N to N + 1 and says so in user_version. A new
// version is one more step at the end; a step is never changed once it has shipped.
// No STRICT tables: the file stays readable by SQLite tools older than 3.37.
constexpr const char *steps[] = {
    // 1: every judged answer, and each word's card.
    R"(
CREATE TABLE review (
    id INTEGER PRIMARY KEY,
    time INTEGER NOT NULL,        -- milliseconds since 1970-01-01 UTC
    list INTEGER NOT NULL CHECK (list IN (0, 1)),          -- 0 compounds, 1 idioms
    headword BLOB NOT NULL,       -- Shift-JIS
    reading BLOB NOT NULL,        -- Shift-JIS
    question INTEGER NOT NULL CHECK (question IN (0, 1, 2)), -- 0 reading, 1 writing, 2 meaning
    verdict INTEGER NOT NULL CHECK (verdict IN (0, 1, 2)),   -- 0 right, 1 wrong, 2 accepted
    answer_ms INTEGER NOT NULL,
    timed_out INTEGER NOT NULL CHECK (timed_out IN (0, 1)),
    typed BLOB,                   -- a typed answer, Shift-JIS; NULL for a drawing
    strokes INTEGER,              -- a drawing's strokes; NULL for a typed answer
    strokes_fit INTEGER,          -- how many of them fit
    grade INTEGER NOT NULL CHECK (grade BETWEEN 1 AND 4)
);
CREATE TABLE card (
    list INTEGER NOT NULL,
    headword BLOB NOT NULL,
    reading BLOB NOT NULL,
    phase INTEGER NOT NULL CHECK (phase BETWEEN 0 AND 3), -- new, learning, review, relearning
    stability REAL NOT NULL,      -- days
    difficulty REAL NOT NULL,
    due INTEGER NOT NULL,         -- seconds since 1970-01-01 UTC
    last_review INTEGER NOT NULL, -- seconds since 1970-01-01 UTC; 0 for never
    reps INTEGER NOT NULL,
    lapses INTEGER NOT NULL,
    PRIMARY KEY (list, headword, reading)
) WITHOUT ROWID;
PRAGMA user_version = 1;
)",
};

} // namespace

int historySchemaVersion()
{
    return static_cast<int>(std::size(steps));
}

int migrateHistory(sqlite3 *db, int version)
{
    if (version == 0) {
        Statement objects;
        int code = objects.prepare(db, "SELECT count(*) FROM sqlite_master");
        if (code != SQLITE_OK || (code = objects.step()) != SQLITE_ROW)
            return code;
        if (objects.integer(0) != 0)
            return SQLITE_NOTADB;
    }
    for (int step = version; step < historySchemaVersion(); ++step) {
        const int code = sqlite3_exec(db, steps[step], nullptr, nullptr, nullptr);
        if (code != SQLITE_OK)
            return code;
    }
    return SQLITE_OK;
}

} // namespace fudemaru
