#include "rest/returns/returns_schema.h"

namespace qmh::service {
namespace {

// A return keeps snapshots of its invoice, customer and line, and takes the
// invoice's store and representative. `sequence` numbers a workspace's
// returns across years. Money is whole cents. The classic columns hold what
// the older screens send apart from the suite's labelled notes.
constexpr const char* kReturns = R"sql(
CREATE TABLE returns (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  location_id TEXT,
  sequence INTEGER NOT NULL,
  return_number TEXT NOT NULL,
  status TEXT NOT NULL CHECK (status IN ('received', 'pending-inspection', 'restock-candidate', 'needs-repair',
                                         'damaged', 'return-complete', 'hold')),
  action_type TEXT NOT NULL CHECK (action_type IN ('return', 'exchange')),
  notes TEXT,
  invoice_id TEXT NOT NULL,
  representative_id TEXT,
  snapshot_invoice_number TEXT,
  snapshot_invoice_date TEXT,
  snapshot_customer_name TEXT,
  snapshot_customer_email TEXT,
  snapshot_customer_phone TEXT,
  snapshot_customer_address TEXT,
  tenant_inventory_id TEXT,
  snapshot_product_name TEXT NOT NULL,
  snapshot_unit_price_cents INTEGER NOT NULL,
  purchased_quantity INTEGER NOT NULL,
  returned_quantity INTEGER NOT NULL CHECK (returned_quantity > 0),
  replacement_product_id TEXT,
  replacement_product_name TEXT,
  replacement_sku TEXT,
  replacement_quantity INTEGER,
  replacement_unit_price_cents INTEGER,
  return_reason TEXT,
  condition_notes TEXT,
  internal_notes TEXT,
  created_by_name TEXT,
  updated_by_name TEXT,
  row_version INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE UNIQUE INDEX returns_one_sequence ON returns(workspace_id, sequence);
CREATE UNIQUE INDEX returns_one_number ON returns(workspace_id, return_number);
CREATE INDEX returns_by_location ON returns(workspace_id, location_id, created_at DESC, sequence DESC);
CREATE INDEX returns_by_invoice ON returns(invoice_id, tenant_inventory_id);
)sql";

// The workspace's newest returns first (the older page's recent receipts) without sorting every return.
constexpr const char* kNewestFirst = R"sql(
CREATE INDEX returns_newest_first ON returns(workspace_id, created_at DESC, sequence DESC);
)sql";

constexpr const char* kMigrations[] = {kReturns, kNewestFirst};

}  // namespace

SchemaPart returns_schema() { return {"returns", kMigrations}; }

}  // namespace qmh::service
