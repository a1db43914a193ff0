/*
 * Decides whether a category is the workspace's fallback, and finds or creates that category. The
 * C++ test and the SQL query both go by the default mark and the trimmed name, so a change to one
 * belongs in the other.
 */
#include "rest/inventory/category_fallback.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <cctype>

#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/json_body.h"

namespace qmh::service {

bool is_fallback_category(const std::string& name, bool is_default) {
  std::string folded = trimmed(name);
  std::transform(folded.begin(), folded.end(), folded.begin(), [](unsigned char c) { return std::tolower(c); });
  return is_default || folded == "miscellaneous";
}

// A category marked as default wins over one that merely has the name, through the descending
// sort. It inserts a row when neither exists, so callers should expect a write.
std::string fallback_category(SQLite::Database& db, const std::string& workspace_id, const std::string& now_iso) {
  SQLite::Statement found(db, "SELECT id FROM categories WHERE workspace_id = ? AND "
                              "(is_default = 1 OR TRIM(name) = 'Miscellaneous' COLLATE NOCASE) ORDER BY is_default DESC LIMIT 1");
  bind_all(found, workspace_id);
  if (found.executeStep()) return found.getColumn(0).getString();
  std::string id = random_uuid();
  execute(db,
          "INSERT INTO categories (id, workspace_id, name, is_default, created_at, updated_at) "
          "VALUES (?, ?, 'Miscellaneous', 1, ?, ?)",
          id, workspace_id, now_iso, now_iso);
  return id;
}

}  // namespace qmh::service
