#pragma once
// The database schema as an ordered list of migrations; PRAGMA user_version
// counts the ones applied. A domain adds its tables by appending a migration.
#include <SQLiteCpp/Database.h>

namespace qmh::service {

// Applies the missing migrations inside the caller's write transaction and
// tells whether the file was new (user_version 0), so it needs seeding.
bool migrate(SQLite::Database& db);

// Empties every table of the schema, inside the caller's write transaction.
void clear_all_tables(SQLite::Database& db);

}  // namespace qmh::service
