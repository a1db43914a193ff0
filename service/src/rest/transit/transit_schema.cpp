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

constexpr const char* kMigrations[] = {kLocationsAndMovements};

}  // namespace

SchemaPart transit_schema() { return {"transit", kMigrations}; }

}  // namespace qmh::service
