/*
 * Sums transit balances per product in one grouped query, with a placeholder for each id. An empty
 * list returns before any SQL is built, and products whose sum is not positive are left out, so
 * callers must read a missing id as zero.
 */
#include "rest/stock/transit_holdings.h"

#include <SQLiteCpp/Statement.h>

#include "db/sql.h"

namespace qmh::service {

std::map<std::string, std::int64_t> units_in_transit(SQLite::Database& db, const std::vector<std::string>& product_ids) {
  std::map<std::string, std::int64_t> units;
  if (product_ids.empty()) return units;
  SQLite::Statement rows(db, "SELECT product_id, SUM(in_transit_quantity) FROM transit_balances WHERE product_id IN (" +
                                 placeholders(product_ids.size()) + ") GROUP BY product_id");
  bind_list(rows, product_ids);
  while (rows.executeStep())
    if (std::int64_t held = rows.getColumn(1).getInt64(); held > 0) units[rows.getColumn(0).getString()] = held;
  return units;
}

}  // namespace qmh::service
