#include "rest/transit/transit_schema.h"

namespace qmh::service {
namespace {

// Places units go when they leave sellable stock (a repair bench, a van),
// and every move between the store's stock ("INVENTORY") and those places.
constexpr const char* kLocationsAndMovements = R"sql(
CREATE TABLE transit_locations (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  is_builtin INTEGER NOT NULL DEFAULT 0,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE UNIQUE INDEX transit_locations_one_name ON transit_locations(workspace_id, name COLLATE NOCASE);
CREATE TABLE transit_movements (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  product_id TEXT NOT NULL,
  source TEXT NOT NULL,
  destination TEXT NOT NULL,
  quantity INTEGER NOT NULL CHECK (quantity > 0),
  serials TEXT,
  actor TEXT NOT NULL,
  created_at TEXT NOT NULL
);
CREATE INDEX transit_movements_by_product ON transit_movements(product_id);
)sql";

// What each location holds per product and store, kept beside the movements
// so a move checks and changes it in one transaction; movements name their
// store. The one built-in location is Repair: the earlier built-ins stay as
// ordinary locations.
constexpr const char* kBalancesAndStores = R"sql(
CREATE TABLE transit_balances (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  product_id TEXT NOT NULL,
  transit_location_id TEXT NOT NULL REFERENCES transit_locations(id) ON DELETE CASCADE,
  location_id TEXT REFERENCES locations(id) ON DELETE CASCADE,
  in_transit_quantity INTEGER NOT NULL CHECK (in_transit_quantity > 0),
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE UNIQUE INDEX transit_balances_one_row ON transit_balances(product_id, transit_location_id, IFNULL(location_id, ''));
CREATE INDEX transit_balances_by_store ON transit_balances(workspace_id, location_id);
ALTER TABLE transit_movements ADD COLUMN location_id TEXT;
UPDATE transit_movements SET location_id = (SELECT id FROM locations l WHERE l.workspace_id = transit_movements.workspace_id
  ORDER BY l.is_primary DESC, l.rowid LIMIT 1);
CREATE INDEX transit_movements_by_store ON transit_movements(workspace_id, location_id, created_at);
UPDATE transit_locations SET is_builtin = 0 WHERE is_builtin = 1;
INSERT INTO transit_balances (id, workspace_id, product_id, transit_location_id, location_id, in_transit_quantity, created_at, updated_at)
  SELECT lower(hex(randomblob(16))), workspace_id, product_id, destination, location_id, SUM(quantity), MIN(created_at), MAX(created_at)
  FROM transit_movements WHERE source = 'INVENTORY' GROUP BY workspace_id, product_id, destination, location_id;
)sql";

constexpr const char* kMigrations[] = {kLocationsAndMovements, kBalancesAndStores};

}  // namespace

SchemaPart transit_schema() { return {"transit", kMigrations}; }

}  // namespace qmh::service
