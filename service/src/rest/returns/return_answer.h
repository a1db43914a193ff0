#pragma once
// A stored return as the suite reads it, with the representative the
// representatives' figures read.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <nlohmann/json.hpp>
#include <string>

namespace qmh::service {

// The columns return_of reads, in its order.
extern const char* const kReturnColumns;

nlohmann::json return_of(SQLite::Statement& row);

// Of the same row, what the representatives' figures read: whose return it
// is, of which invoice, when, and its units at their price.
nlohmann::json return_activity_of(SQLite::Statement& row);

// 404 "Return not found." unless the return is one of the workspace's.
nlohmann::json return_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id);

}  // namespace qmh::service
