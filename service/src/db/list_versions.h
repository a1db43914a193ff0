#pragma once
// Every write to a table bumps a version per workspace and table, in the
// write's own transaction: triggers made from the schema at every start, so
// no route can forget one and a crash never leaves a version behind its rows.
// A list answer is unchanged while the versions of the tables it reads are.
#include <SQLiteCpp/Database.h>

#include <span>
#include <string>

#include "db/schema.h"

namespace qmh::service {

// The core's schema part holding the versions and the database's own id.
SchemaPart list_versions_schema();

// Tables that hold versions rather than data: no triggers, never emptied.
bool is_list_version_table(std::string_view table);

// Inside the caller's write transaction: migrations run without the
// triggers, which are then made afresh for every table the schema has.
void drop_list_version_triggers(SQLite::Database& db);
void make_list_version_triggers(SQLite::Database& db);

// A text that changes whenever a row of one of these tables changes in the
// workspace (or a row no workspace owns): the database's id, then each
// table's version. Never the same text twice within one database file.
std::string list_version(SQLite::Database& db, const std::string& workspace_id, std::span<const std::string> tables);

// Throws std::logic_error naming the first of these that is not a table with triggers.
void require_versioned_tables(SQLite::Database& db, std::span<const std::string> tables);

}  // namespace qmh::service
