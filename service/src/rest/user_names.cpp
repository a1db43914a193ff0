/*
 * Finds the name to show for a user id: the first non-null of three columns, or nothing when the
 * id is unknown.
 */
#include "rest/user_names.h"

#include <SQLiteCpp/Statement.h>

#include "db/sql.h"

namespace qmh::service {

std::optional<std::string> user_display_name(SQLite::Database& db, const std::string& user_id) {
  SQLite::Statement row(db, "SELECT COALESCE(display_name, name, username) FROM users WHERE id = ?");
  row.bind(1, user_id);
  return row.executeStep() ? optional_text(row.getColumn(0)) : std::nullopt;
}

}  // namespace qmh::service
