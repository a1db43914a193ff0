/*
 * Builds the JSON record of one workspace from a single row. Columns are read by position, so the
 * SELECT list, the optional field names and the fixed numbers after them must change together.
 * Each call queries again, so a route that calls it after its UPDATE answers the new values.
 */
#include "rest/workspace/workspace_profile.h"

#include <SQLiteCpp/Statement.h>

#include "db/prepared_statement.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/json_body.h"

namespace qmh::service {

nlohmann::json workspace_profile(SQLite::Database& db, const std::string& workspace_id) {
  PreparedStatement row(db,
                        "SELECT id, name, slug, business_name, address_line1, address_line2, city, "
                        "state, postal_code, phone, email, tax_id, logo_key IS NOT NULL, "
                        "row_version, created_at, updated_at FROM workspaces WHERE id = ?");
  bind_all(row, workspace_id);
  if (!row.executeStep()) throw ApiError::not_found("No such workspace.");
  nlohmann::json profile = {{"id", row.getColumn(0).getString()},
                            {"name", row.getColumn(1).getString()},
                            {"slug", row.getColumn(2).getString()}};
  const char* optional_fields[] = {"business_name", "address_line1", "address_line2", "city",
                                   "state",         "postal_code",   "phone",         "email",
                                   "tax_id"};
  int column = 3;
  // Runs from column 3, business_name, to column 11, tax_id; has_logo follows at 12. NULL columns
  // become JSON nulls.
  for (const char* field : optional_fields) profile[field] = text_or_null(optional_text(row.getColumn(column++)));
  // Tells only whether a logo is set; its storage key is not part of the record.
  profile["has_logo"] = row.getColumn(12).getInt() != 0;
  profile["row_version"] = row.getColumn(13).getInt64();
  profile["created_at"] = row.getColumn(14).getString();
  profile["updated_at"] = row.getColumn(15).getString();
  return profile;
}

}  // namespace qmh::service
