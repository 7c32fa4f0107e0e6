#include "data/sqlite_statement.h"

namespace fudemaru {

int Statement::prepare(sqlite3 *db, std::string_view sql)
{
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement_,
                              nullptr);
}

void Statement::bindBytes(int index, std::string_view bytes)
{
    // A null pointer would bind NULL: an empty string still gets one to point at.
    static const char none = 0;
    sqlite3_bind_blob64(statement_, index, bytes.empty() ? &none : bytes.data(), bytes.size(), SQLITE_TRANSIENT);
}

void Statement::reset()
{
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

std::string Statement::bytes(int column) const
{
    const void *data = sqlite3_column_blob(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    return data ? std::string(static_cast<const char *>(data), static_cast<std::size_t>(size)) : std::string();
}

int execute(sqlite3 *db, std::string_view sql)
{
    Statement statement;
    int code = statement.prepare(db, sql);
    if (code != SQLITE_OK)
        return code;
    while ((code = statement.step()) == SQLITE_ROW) {
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

} // namespace fudemaru
