/*
 * Reads roles from request bodies and membership rows, and refuses forbidden changes by throwing
 * an ApiError; a check that returns has no objection. The grant and manage checks compare roles
 * alone. The last-owner check also counts rows, so it has to run before the change is written.
 */
#include "rest/workspace/member_rules.h"

#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/api_error.h"

namespace qmh::service {

Role required_role(const nlohmann::json& body) {
  auto it = body.find("role");
  std::optional<Role> role;
  // A missing role, one that is not text and an unknown name all leave `role` empty and end in the
  // same error.
  if (it != body.end() && it->is_string()) role = role_from_text(it->get<std::string>());
  if (!role) throw ApiError::invalid_field("role", "must be one of owner, admin, accountant, staff, read_only.");
  return *role;
}

std::optional<Role> member_role(SQLite::Database& db, const std::string& workspace_id, const std::string& user_id) {
  SQLite::Statement row(db, "SELECT role FROM workspace_members WHERE workspace_id = ? AND user_id = ?");
  bind_all(row, workspace_id, user_id);
  if (!row.executeStep()) return std::nullopt;
  return role_from_text(row.getColumn(0).getString());
}

void require_may_grant(Role caller, Role granted) {
  if (granted == Role::owner && caller != Role::owner)
    throw ApiError::forbidden("Only an owner can make another member an owner.");
}

void require_may_manage(Role caller, Role current) {
  if (current == Role::owner && caller != Role::owner)
    throw ApiError::forbidden("Only an owner can change or remove an owner.");
}

void refuse_losing_last_owner(SQLite::Database& db, const std::string& workspace_id, Role current,
                              std::optional<Role> next) {
  // An empty `next` does not equal Role::owner, so a removal goes on to the count.
  if (current != Role::owner || next == Role::owner) return;
  SQLite::Statement owners(db, "SELECT COUNT(*) FROM workspace_members WHERE workspace_id = ? AND role = 'owner'");
  bind_all(owners, workspace_id);
  owners.executeStep();
  // The count still includes the member being changed: 1 means nobody would remain, 2 leaves one
  // owner.
  if (owners.getColumn(0).getInt64() <= 1)
    throw ApiError::conflict("last_owner", "A workspace needs at least one owner. Make another member an owner first.");
}

}  // namespace qmh::service
