#pragma once
// The database schema in parts, each with its own ordered migrations: the
// service's core and every REST domain. The table schema_versions counts the
// migrations applied of each part, so a part appends migrations without
// touching another's.
#include <SQLiteCpp/Database.h>

#include <span>

namespace qmh::service {

struct SchemaPart {
  const char* name;
  // Appended to, never edited: a file that has applied one keeps it.
  std::span<const char* const> migrations;
};

// Applies the missing migrations of the core and of these parts inside the
// caller's write transaction and tells whether the file was new, so it
// needs seeding.
bool migrate(SQLite::Database& db, std::span<const SchemaPart> domain_parts);

// Empties every table of the schema, inside the caller's write transaction.
void clear_all_tables(SQLite::Database& db);

}  // namespace qmh::service
