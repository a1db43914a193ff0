/*
 * Checks a name in two steps: the body's text is cleaned and measured first, then compared with
 * the stored names of one table.
 */
#include "rest/accounting/tracker_names.h"

#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/accounting/tracker_records.h"
#include "rest/json_body.h"
#include "text/utf8.h"

namespace qmh::service {

std::string tracker_name(const nlohmann::json& body) {
  auto name = body.find("name");
  // The type is tested before get_ref, which throws on a non-string.
  if (name == body.end() || !name->is_string() || trimmed(name->get_ref<const std::string&>()).empty())
    throw tracker_invalid("name", "Name is required");
  std::string text = trimmed(name->get_ref<const std::string&>());
  if (character_count(text) > 120) throw tracker_invalid("name", "The name can be at most 120 characters.");
  return text;
}

void require_free_name(SQLite::Database& db, const char* table, const std::string& workspace_id, const std::string& name,
                       const std::string& id, const char* taken_message) {
  // A table name can't be bound as a parameter, hence the concatenation. NOCASE folds only ASCII
  // letters, so "É" and "é" count as different.
  SQLite::Statement taken(db, std::string("SELECT 1 FROM ") + table + " WHERE workspace_id = ? AND name = ? COLLATE NOCASE AND id <> ?");
  bind_all(taken, workspace_id, name, id);
  if (taken.executeStep()) throw ApiError::conflict("name_taken", taken_message);
}

}  // namespace qmh::service
