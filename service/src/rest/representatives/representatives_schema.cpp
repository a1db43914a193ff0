#include "rest/representatives/representatives_schema.h"

namespace qmh::service {
namespace {

// Targets are whole cents, rates percent. A term holds from its month until
// the next term's; invoices and returns keep a representative's id after the
// representative is deleted.
constexpr const char* kRepresentatives = R"sql(
CREATE TABLE representatives (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  email TEXT,
  phone TEXT,
  notes TEXT,
  role TEXT NOT NULL,
  is_active INTEGER NOT NULL DEFAULT 1,
  commission_rate REAL NOT NULL DEFAULT 0 CHECK (commission_rate BETWEEN 0 AND 100),
  monthly_target_cents INTEGER NOT NULL DEFAULT 0 CHECK (monthly_target_cents >= 0),
  row_version INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE UNIQUE INDEX representatives_one_email ON representatives(workspace_id, email COLLATE NOCASE);
CREATE INDEX representatives_by_name ON representatives(workspace_id, name COLLATE NOCASE, id);
CREATE TABLE representative_terms (
  representative_id TEXT NOT NULL REFERENCES representatives(id) ON DELETE CASCADE,
  effective_month TEXT NOT NULL,
  monthly_target_cents INTEGER NOT NULL CHECK (monthly_target_cents >= 0),
  commission_rate REAL NOT NULL CHECK (commission_rate BETWEEN 0 AND 100),
  PRIMARY KEY (representative_id, effective_month)
);
)sql";

constexpr const char* kMigrations[] = {kRepresentatives};

}  // namespace

SchemaPart representatives_schema() { return {"representatives", kMigrations}; }

}  // namespace qmh::service
