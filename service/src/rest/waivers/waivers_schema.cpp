#include "rest/waivers/waivers_schema.h"

namespace qmh::service {

namespace {

// A waiver keeps a snapshot of its customer and invoice, and is never
// deleted: voided ones stay on record. `sequence` numbers a workspace's
// waivers; `details` is a JSON object of texts.
constexpr const char* kWaivers = R"sql(
CREATE TABLE waivers (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  sequence INTEGER NOT NULL,
  waiver_number TEXT NOT NULL,
  template_id TEXT NOT NULL,
  language TEXT NOT NULL CHECK (language IN ('en', 'es')),
  status TEXT NOT NULL DEFAULT 'pending' CHECK (status IN ('pending', 'signed', 'voided')),
  invoice_id TEXT,
  snapshot_invoice_number TEXT,
  snapshot_customer_name TEXT NOT NULL,
  snapshot_customer_email TEXT,
  snapshot_customer_phone TEXT,
  snapshot_address TEXT,
  details TEXT NOT NULL DEFAULT '{}',
  signer_name TEXT,
  signed_at TEXT,
  signature_method TEXT CHECK (signature_method IN ('on_screen', 'paper')),
  signature_image TEXT,
  void_reason TEXT,
  created_by_name TEXT,
  row_version INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE UNIQUE INDEX waivers_one_sequence ON waivers(workspace_id, sequence);
CREATE UNIQUE INDEX waivers_one_number ON waivers(workspace_id, waiver_number);
CREATE INDEX waivers_newest_first ON waivers(workspace_id, created_at DESC, sequence DESC);
CREATE INDEX waivers_by_invoice ON waivers(invoice_id);
)sql";

constexpr const char* kMigrations[] = {kWaivers};

}  // namespace

SchemaPart waivers_schema() { return {"waivers", kMigrations}; }

}  // namespace qmh::service
