/*
 * Nets the recorded movements per product: units leaving INVENTORY add, units returning subtract,
 * and moves between two transit locations count 0, so 5 out and 2 back give 3.
 */
#include "rest/transit/transit_holdings.h"

#include <SQLiteCpp/Statement.h>

#include "db/sql.h"

namespace qmh::service {

std::map<std::string, std::int64_t> units_in_transit(SQLite::Database& db, const std::vector<std::string>& product_ids) {
  std::map<std::string, std::int64_t> units;
  if (product_ids.empty()) return units;
  SQLite::Statement rows(db,
                         "SELECT product_id, SUM(CASE WHEN source = ?1 THEN quantity WHEN destination = ?1 "
                         "THEN -quantity ELSE 0 END) FROM transit_movements WHERE product_id IN (" +
                             placeholders(product_ids.size()) + ") GROUP BY product_id");
  // ?1 is the endpoint; the ids follow it.
  rows.bind(1, kInventoryEndpoint);
  // Parameter 1 is taken by the endpoint, so the increment before each bind puts the first id at
  // 2.
  int index = 1;
  for (const auto& id : product_ids) rows.bind(++index, id);
  while (rows.executeStep())
    if (std::int64_t held = rows.getColumn(1).getInt64(); held > 0) units[rows.getColumn(0).getString()] = held;
  return units;
}

}  // namespace qmh::service
