/*
 * Turns transit rows into the JSON that the routes answer with, and makes sure a workspace has its
 * built-in Repair location. The row readers take columns by position, so they work only on queries
 * that select the matching column list from the header, in that order. transit_location joins such
 * a query with its reader for a single record. Adding or moving a column means changing the list
 * and the reader together.
 */
#include "rest/transit/transit_records.h"

#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/json_body.h"
#include "rest/workspace_row.h"

namespace qmh::service {

nlohmann::json transit_location_of(SQLite::Statement& row) {
  std::string id = row.getColumn(0).getString();
  return {{"id", id},
          {"location_id", id},
          {"tenant_id", row.getColumn(1).getString()},
          {"name", row.getColumn(2).getString()},
          {"is_builtin", row.getColumn(3).getInt() != 0},
          {"created_at", row.getColumn(4).getString()},
          {"updated_at", row.getColumn(5).getString()}};
}

// Here location_id is the store, null when the row names none; the place holding the units is
// transit_location_id. In a location's own record, location_id repeats the location's id instead.
nlohmann::json transit_balance_of(SQLite::Statement& row) {
  std::string product = row.getColumn(2).getString();
  return {{"id", row.getColumn(0).getString()},
          {"tenant_id", row.getColumn(1).getString()},
          {"tenant_inventory_id", product},
          {"product_id", product},
          {"transit_location_id", row.getColumn(3).getString()},
          {"location_id", text_or_null(optional_text(row.getColumn(4)))},
          {"in_transit_quantity", row.getColumn(5).getInt64()},
          {"created_at", row.getColumn(6).getString()},
          {"updated_at", row.getColumn(7).getString()}};
}

// The positions follow kMovementColumns, which differs from the table's own order: actor is 6,
// serials 7 and the store 8.
nlohmann::json transit_movement_of(SQLite::Statement& row) {
  std::string id = row.getColumn(0).getString();
  std::string product = row.getColumn(2).getString();
  auto serials = optional_text(row.getColumn(7));
  return {{"id", id},
          {"movement_id", id},
          {"tenant_id", row.getColumn(1).getString()},
          {"tenant_inventory_id", product},
          {"product_id", product},
          {"source", row.getColumn(3).getString()},
          {"destination", row.getColumn(4).getString()},
          {"quantity", row.getColumn(5).getInt64()},
          {"actor", row.getColumn(6).getString()},
          {"serials", serials ? nlohmann::json::parse(*serials, nullptr, false) : nlohmann::json()},
          {"location_id", text_or_null(optional_text(row.getColumn(8)))},
          {"created_at", row.getColumn(9).getString()}};
}

nlohmann::json transit_location(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  return read_workspace_row(db, std::string("SELECT ") + kLocationColumns + " FROM transit_locations", workspace_id, id,
                            "Transit location not found.", transit_location_of);
}

// Calling this again changes nothing once a built-in row exists. It reads before it writes, so the
// list route wraps it in a write transaction.
void ensure_repair_location(SQLite::Database& db, const std::string& workspace_id, const std::string& now) {
  SQLite::Statement builtin(db, "SELECT 1 FROM transit_locations WHERE workspace_id = ? AND is_builtin = 1");
  bind_all(builtin, workspace_id);
  if (builtin.executeStep()) return;
  // A location already named Repair becomes the built-in one rather than a second Repair.
  if (execute(db, "UPDATE transit_locations SET is_builtin = 1 WHERE workspace_id = ? AND name = 'Repair' COLLATE NOCASE",
              workspace_id) > 0)
    return;
  execute(db,
          "INSERT INTO transit_locations (id, workspace_id, name, is_builtin, created_at, updated_at) "
          "VALUES (?, ?, 'Repair', 1, ?, ?)",
          random_uuid(), workspace_id, now, now);
}

}  // namespace qmh::service
