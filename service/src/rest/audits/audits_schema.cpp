/*
 * Holds the SQL that creates the audit tables and hands it out as a named schema part. An audit
 * owns its expected units, count entries and unexpected scans through cascading references.
 * Products and locations are stored as plain ids without a reference, so a snapshot does not
 * depend on those rows remaining.
 */
#include "rest/audits/audits_schema.h"

namespace qmh::service {
namespace {

// A count snapshots what a location held when it began: serial-numbered units
// one by one, other products as a count entry. Names are kept as they were,
// and counting never changes stock.
constexpr const char* kAudits = R"sql(
CREATE TABLE audits (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  sequence INTEGER NOT NULL,
  audit_number TEXT NOT NULL,
  scope TEXT NOT NULL CHECK (scope IN ('all', 'category')),
  category TEXT,
  location_id TEXT,
  status TEXT NOT NULL DEFAULT 'in_progress' CHECK (status IN ('in_progress', 'completed', 'cancelled')),
  started_at TEXT NOT NULL,
  completed_at TEXT,
  created_by TEXT,
  created_by_name TEXT
);
CREATE UNIQUE INDEX audits_one_number ON audits(workspace_id, sequence);
CREATE INDEX audits_newest_first ON audits(workspace_id, started_at DESC, id DESC);
CREATE TABLE audit_expected_units (
  id TEXT PRIMARY KEY,
  audit_id TEXT NOT NULL REFERENCES audits(id) ON DELETE CASCADE,
  position INTEGER NOT NULL,
  store_serial TEXT NOT NULL,
  product_id TEXT,
  sku TEXT,
  product_name TEXT,
  category TEXT,
  price_cents INTEGER,
  scanned_at TEXT,
  scanned_by TEXT,
  missing_marked_at TEXT,
  missing_marked_by TEXT
);
CREATE UNIQUE INDEX audit_units_by_serial ON audit_expected_units(audit_id, store_serial COLLATE NOCASE);
CREATE INDEX audit_units_in_order ON audit_expected_units(audit_id, position);
CREATE TABLE audit_counts (
  audit_id TEXT NOT NULL REFERENCES audits(id) ON DELETE CASCADE,
  position INTEGER NOT NULL,
  product_id TEXT NOT NULL,
  sku TEXT,
  barcode TEXT,
  product_name TEXT,
  category TEXT,
  expected_quantity INTEGER NOT NULL CHECK (expected_quantity >= 0),
  counted_quantity INTEGER CHECK (counted_quantity >= 0),
  serial_count INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (audit_id, product_id)
);
CREATE TABLE audit_unexpected_scans (
  audit_id TEXT NOT NULL REFERENCES audits(id) ON DELETE CASCADE,
  position INTEGER NOT NULL,
  code TEXT NOT NULL,
  scanned_at TEXT NOT NULL,
  scanned_by TEXT,
  PRIMARY KEY (audit_id, position)
);
)sql";

// The unique indexes and keys carry rules the store relies on: one sequence number per workspace,
// one unit per serial and audit whatever its case, and one count entry per product and audit.
constexpr const char* kMigrations[] = {kAudits};

}  // namespace

// kMigrations is at namespace scope, so it outlives the returned value even if that only points to
// it.
SchemaPart audits_schema() { return {"audits", kMigrations}; }

}  // namespace qmh::service
