#pragma once
// A waiver as every waiver route answers it.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <nlohmann/json.hpp>

#include <string>

namespace qmh::service {

// The columns waiver_of reads, in its order.
extern const char* const kWaiverColumns;

nlohmann::json waiver_of(SQLite::Statement& row);

// 404 when the workspace has no such waiver.
nlohmann::json waiver_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id);

}  // namespace qmh::service
