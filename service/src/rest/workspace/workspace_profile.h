#pragma once
// The workspace profile record, as every workspace and logo route answers it.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <string>

namespace qmh::service {

// 404 when the workspace does not exist.
nlohmann::json workspace_profile(SQLite::Database& db, const std::string& workspace_id);

}  // namespace qmh::service
