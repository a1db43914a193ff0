#include "rest/location_check.h"

#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/api_error.h"

namespace qmh::service {

void require_location(SQLite::Database& db, const std::string& workspace_id, const std::string& location_id) {
  SQLite::Statement row(db, "SELECT 1 FROM locations WHERE id = ? AND workspace_id = ?");
  bind_all(row, location_id, workspace_id);
  if (!row.executeStep()) throw ApiError::invalid_field("location_id", "names no location of this workspace.");
}

}  // namespace qmh::service
