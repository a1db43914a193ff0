#pragma once
// Transit rows as both generations of the app read them: every record
// carries the suite's names (id, tenant_inventory_id) and the older screens'
// (location_id or movement_id, product_id) side by side.
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <nlohmann/json.hpp>

#include <string>

namespace qmh::service {

inline constexpr const char* kInventoryEndpoint = "INVENTORY";

inline constexpr const char* kLocationColumns = "id, workspace_id, name, is_builtin, created_at, updated_at";
inline constexpr const char* kBalanceColumns =
    "id, workspace_id, product_id, transit_location_id, location_id, in_transit_quantity, created_at, updated_at";
inline constexpr const char* kMovementColumns =
    "id, workspace_id, product_id, source, destination, quantity, actor, serials, location_id, created_at";

nlohmann::json transit_location_of(SQLite::Statement& row);
nlohmann::json transit_balance_of(SQLite::Statement& row);
nlohmann::json transit_movement_of(SQLite::Statement& row);

// One location of the workspace; 404 when it has none with this id.
nlohmann::json transit_location(SQLite::Database& db, const std::string& workspace_id, const std::string& id);

// Every workspace has one built-in Repair location; one made after the sample data gets it here.
void ensure_repair_location(SQLite::Database& db, const std::string& workspace_id, const std::string& now);

}  // namespace qmh::service
