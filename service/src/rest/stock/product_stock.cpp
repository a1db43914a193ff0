/*
 * Reads and writes the units a product has at one location, with an absent location standing for
 * the row whose location_id is NULL. A request's location is settled by stock_location(), and its
 * result is what the other functions take. They open no transaction themselves, so a caller that
 * reads and then sets units needs one around both.
 */
#include "rest/stock/product_stock.h"

#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/location_check.h"

namespace qmh::service {
namespace {

// Matches the row of a location, or the row without location when none is given.
constexpr const char* kSameLocation = "IFNULL(location_id, '') = IFNULL(?, '')";

}  // namespace

std::optional<std::string> stock_location(SQLite::Database& db, const std::string& workspace_id,
                                          const std::optional<std::string>& named) {
  if (named) {
    require_location(db, workspace_id, *named);
    return named;
  }
  SQLite::Statement primary(db, "SELECT id FROM locations WHERE workspace_id = ? AND is_primary = 1");
  bind_all(primary, workspace_id);
  if (primary.executeStep()) return primary.getColumn(0).getString();
  return std::nullopt;
}

std::int64_t units_at(SQLite::Database& db, const std::string& product_id,
                      const std::optional<std::string>& location_id) {
  // Both sides turn NULL into an empty string, since a plain "= NULL" matches no row in SQL. A
  // missing row counts as 0 units.
  SQLite::Statement row(db, std::string("SELECT quantity FROM product_stock WHERE product_id = ? AND ") + kSameLocation);
  bind_all(row, product_id, location_id);
  return row.executeStep() ? row.getColumn(0).getInt64() : 0;
}

std::int64_t units_elsewhere(SQLite::Database& db, const std::string& product_id,
                             const std::optional<std::string>& location_id) {
  // NOT binds more loosely than "=" in SQLite, so it negates the whole comparison. With 4 units at
  // A, 3 at B and 2 without location, the answer for A is 5. SUM over no rows is NULL, hence the
  // outer IFNULL.
  SQLite::Statement row(db, std::string("SELECT IFNULL(SUM(quantity), 0) FROM product_stock "
                                        "WHERE product_id = ? AND NOT ") + kSameLocation);
  bind_all(row, product_id, location_id);
  row.executeStep();
  return row.getColumn(0).getInt64();
}

void set_units(SQLite::Database& db, const std::string& product_id, const std::optional<std::string>& location_id,
               std::int64_t quantity, const std::optional<std::optional<std::string>>& bin) {
  // Without a bin the column is assigned to itself and keeps its value. A bin that is given but
  // empty inside writes NULL and so clears it.
  SQLite::Statement update(db, std::string("UPDATE product_stock SET quantity = ?, bin_location = ") +
                                   (bin ? "?" : "bin_location") + " WHERE product_id = ? AND " + kSameLocation);
  if (bin)
    bind_all(update, quantity, *bin, product_id, location_id);
  else
    bind_all(update, quantity, product_id, location_id);
  // SQLite counts a matched row even when its values stay the same, so zero means there is no row
  // yet and one is inserted.
  if (update.exec() > 0) return;
  execute(db, "INSERT INTO product_stock (product_id, location_id, quantity, bin_location) VALUES (?, ?, ?, ?)",
          product_id, location_id, quantity, bin ? *bin : std::nullopt);
}

}  // namespace qmh::service
