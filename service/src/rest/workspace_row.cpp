/*
 * Builds the WHERE clause that ties a row to both its id and its workspace, and answers existence
 * checks with it.
 */
#include "rest/workspace_row.h"

namespace qmh::service {

// The alias "i" gives "WHERE i.id = ? AND i.workspace_id = ?"; without one the columns stand bare.
// The SELECT must not have a WHERE of its own.
std::string workspace_row_sql(const RowSelect& select) {
  std::string prefix = select.alias.empty() ? std::string() : std::string(select.alias) + ".";
  return select.select + " WHERE " + prefix + "id = ? AND " + prefix + "workspace_id = ?";
}

bool workspace_has(SQLite::Database& db, std::string_view table, const std::string& workspace_id,
                   const std::string& id) {
  // A table name cannot be a bound parameter, so it is joined into the text.
  SQLite::Statement row(db, workspace_row_sql("SELECT 1 FROM " + std::string(table)));
  row.bind(1, id);
  row.bind(2, workspace_id);
  return row.executeStep();
}

void require_workspace_row(SQLite::Database& db, std::string_view table, const std::string& workspace_id,
                           const std::string& id, const std::string& missing) {
  if (!workspace_has(db, table, workspace_id, id)) throw ApiError::not_found(missing);
}

}  // namespace qmh::service
