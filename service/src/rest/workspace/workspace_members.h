#pragma once
// A workspace's roster as the members routes answer it: user id, role,
// e-mail, display name and the name the user signs in with.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <string>

namespace qmh::service {

// Every member, in the order they joined.
nlohmann::json workspace_members(SQLite::Database& db, const std::string& workspace_id);

// One member's entry; null when the user is not a member.
nlohmann::json workspace_member(SQLite::Database& db, const std::string& workspace_id, const std::string& user_id);

}  // namespace qmh::service
