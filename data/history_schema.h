#pragma once

struct sqlite3;

namespace fudemaru {

// The schema version this program writes, kept in PRAGMA user_version.
int historySchemaVersion();

// Brings the open history from `version` (its user_version, older than
// historySchemaVersion()) up to date, one step per version, inside the write
// transaction the caller holds. A file at version 0 must hold nothing yet: a database
// of something else is not made into a history. The SQLite result code; SQLITE_NOTADB
// for a file at version 0 that holds something.
int migrateHistory(sqlite3 *db, int version);

} // namespace fudemaru
