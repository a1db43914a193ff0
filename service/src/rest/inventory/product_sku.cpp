/*
 * Answers whether a SKU is taken, ignoring letter case, and proposes the next numbered one; both
 * functions only read, so the caller must insert.
 */
#include "rest/inventory/product_sku.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "db/sql.h"

namespace qmh::service {

bool sku_in_use(SQLite::Database& db, const std::string& workspace_id, const std::string& sku,
                const std::string& except_id) {
  SQLite::Statement row(db, "SELECT 1 FROM products WHERE workspace_id = ? AND sku = ? COLLATE NOCASE AND id <> ?");
  bind_all(row, workspace_id, sku, except_id);
  return row.executeStep();
}

std::string generated_sku(SQLite::Database& db, const std::string& workspace_id) {
  SQLite::Statement rows(db, "SELECT substr(sku, 5) FROM products WHERE workspace_id = ? AND sku GLOB 'QMH-[0-9]*'");
  bind_all(rows, workspace_id);
  long long highest = 0;
  while (rows.executeStep()) {
    std::string digits = rows.getColumn(0).getString();
    // The GLOB checks only the first digit, so "12A" gets this far; the length limit keeps stoll
    // in range.
    if (digits.empty() || digits.size() > 15 || digits.find_first_not_of("0123456789") != std::string::npos)
      continue;
    highest = std::max(highest, std::stoll(digits));
  }
  std::string number = std::to_string(highest + 1);
  // Pads but never cuts: 884 gives QMH-0885, 12345 gives QMH-12346.
  return "QMH-" + std::string(number.size() < 4 ? 4 - number.size() : 0, '0') + number;
}

}  // namespace qmh::service
