/*
 * Reads a workspace's roster through one query, used both for the full list and for a single
 * member. What is bound to the query's user filter decides which of the two it is. Both share one
 * row conversion, so an entry has the same shape in either answer.
 */
#include "rest/workspace/workspace_members.h"

#include "db/prepared_statement.h"
#include "db/sql.h"
#include "rest/json_body.h"

namespace qmh::service {
namespace {

// The display name falls back to the pool's name; `username` is the chosen sign-in name, else the pool's.
constexpr const char* kRoster =
    "SELECT m.user_id, m.role, u.email, COALESCE(u.display_name, u.name), COALESCE(u.preferred_username, u.username) "
    "FROM workspace_members m JOIN users u ON u.id = m.user_id WHERE m.workspace_id = ? AND (? IS NULL OR m.user_id = ?) "
    "ORDER BY m.created_at, m.rowid";

// Reads by position in kRoster. The display name can be null, when the user has neither name.
nlohmann::json entry_of(PreparedStatement& rows) {
  return {{"user_id", rows.getColumn(0).getString()},
          {"role", rows.getColumn(1).getString()},
          {"email", rows.getColumn(2).getString()},
          {"display_name", text_or_null(optional_text(rows.getColumn(3)))},
          {"username", rows.getColumn(4).getString()}};
}

}  // namespace

nlohmann::json workspace_members(SQLite::Database& db, const std::string& workspace_id) {
  PreparedStatement rows(db, kRoster);
  // Left empty on purpose: it binds as NULL, which makes "? IS NULL" true for every row and turns
  // the user filter off.
  std::optional<std::string> everyone;
  bind_all(rows, workspace_id, everyone, everyone);
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep()) list.push_back(entry_of(rows));
  return list;
}

nlohmann::json workspace_member(SQLite::Database& db, const std::string& workspace_id, const std::string& user_id) {
  PreparedStatement rows(db, kRoster);
  // The id is bound twice, once for the NULL test, which now fails, and once for the comparison.
  bind_all(rows, workspace_id, user_id, user_id);
  return rows.executeStep() ? entry_of(rows) : nlohmann::json();
}

}  // namespace qmh::service
