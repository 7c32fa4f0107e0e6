#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace fudemaru {

// A prepared SQLite statement, finalized with its owner. Values go in only as bound
// parameters (numbered from 1); columns are numbered from 0.
class Statement {
public:
    Statement() = default;
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    // Prepares sql, kept for many runs; the SQLite result code.
    int prepare(sqlite3 *db, std::string_view sql);

    void bind(int index, std::int64_t value) { sqlite3_bind_int64(statement_, index, value); }
    void bind(int index, double value) { sqlite3_bind_double(statement_, index, value); }
    // Bytes as a BLOB, kept as they are; an empty string is an empty BLOB, not NULL.
    void bindBytes(int index, std::string_view bytes);
    void bindNull(int index) { sqlite3_bind_null(statement_, index); }

    // The next row: SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return sqlite3_step(statement_); }
    // Ready to run again, its parameters cleared.
    void reset();

    std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
    double real(int column) const { return sqlite3_column_double(statement_, column); }
    std::string bytes(int column) const;
    bool isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

private:
    sqlite3_stmt *statement_ = nullptr;
};

// Resets a statement when the scope ends, so that no finished read keeps its snapshot
// of the file (which would hold off checkpoints and hide later answers).
class Running {
public:
    explicit Running(Statement &statement) : statement_(statement) {}
    Running(const Running &) = delete;
    Running &operator=(const Running &) = delete;
    ~Running() { statement_.reset(); }

private:
    Statement &statement_;
};

// Runs a statement without parameters or rows to the end; the SQLite result code.
int execute(sqlite3 *db, std::string_view sql);

} // namespace fudemaru
