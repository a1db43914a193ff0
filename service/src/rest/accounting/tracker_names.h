#pragma once
// Names of the tracker's accounts and categories: trimmed, required, and
// unique in the workspace ignoring letter case (409 `name_taken`).
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <string>

namespace qmh::service {

// The body's `name`, trimmed: 422 when blank or longer than 120 characters.
std::string tracker_name(const nlohmann::json& body);

// 409 with `taken_message` when another row of `table` (a name written in code) than `id` has the name.
void require_free_name(SQLite::Database& db, const char* table, const std::string& workspace_id, const std::string& name,
                       const std::string& id, const char* taken_message);

}  // namespace qmh::service
