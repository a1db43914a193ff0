#pragma once
// The rules every change to a workspace's people keeps, whichever route
// makes it: admins manage, only an owner makes, changes or removes an
// owner, and a workspace never loses its last owner.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "rest/roles.h"

namespace qmh::service {

// The "role" member of a body: 422 unless it is one of the five roles.
Role required_role(const nlohmann::json& body);

// The user's role in the workspace; nothing when not a member.
std::optional<Role> member_role(SQLite::Database& db, const std::string& workspace_id, const std::string& user_id);

// 403 unless a caller of this role may give the role `granted`.
void require_may_grant(Role caller, Role granted);

// 403 unless a caller of this role may change or remove a member of the role `current`.
void require_may_manage(Role caller, Role current);

// 409 "last_owner" when a member of the role `current` becoming `next` (nothing: removed) leaves
// the workspace without an owner.
void refuse_losing_last_owner(SQLite::Database& db, const std::string& workspace_id, Role current,
                              std::optional<Role> next);

}  // namespace qmh::service
