#include "rest/stock/stock_movements_schema.h"

namespace qmh::service {
namespace {

// One row per change of a product's units at one location. The product's and
// location's names are kept as they were, so the trail reads the same after
// a rename or a deletion; `seq` runs across all workspaces.
constexpr const char* kStockMovements = R"sql(
CREATE TABLE stock_movements (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  product_id TEXT NOT NULL,
  location_id TEXT,
  reason TEXT NOT NULL,
  delta INTEGER NOT NULL,
  quantity_before INTEGER NOT NULL,
  quantity_after INTEGER NOT NULL,
  total_after INTEGER NOT NULL,
  reorder_point INTEGER,
  product_name TEXT NOT NULL,
  sku TEXT NOT NULL,
  location_name TEXT NOT NULL,
  reference_label TEXT,
  actor_name TEXT,
  note TEXT,
  created_at TEXT NOT NULL
);
CREATE INDEX stock_movements_newest_first ON stock_movements(workspace_id, seq DESC);
CREATE INDEX stock_movements_by_location ON stock_movements(workspace_id, location_id, seq DESC);
)sql";

constexpr const char* kMigrations[] = {kStockMovements};

}  // namespace

SchemaPart stock_movements_schema() { return {"stock_movements", kMigrations}; }

}  // namespace qmh::service
