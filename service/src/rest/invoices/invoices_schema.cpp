/*
 * Defines the tables of the invoice domain as SQL scripts and hands them out as one schema part.
 * Lines and payments reference their invoice and are deleted with it, while the outbox and the PDF
 * links hold only its id and can outlast it. Deleting a workspace removes its invoices, and
 * deleting a store leaves its invoices with a NULL location_id. An invoice number is unique within
 * its workspace, and checks keep line quantities and payment amounts above zero.
 */
#include "rest/invoices/invoices_schema.h"

namespace qmh::service {
namespace {

// Money is whole cents. `stock_taken` says whether the lines' units left the
// invoice's store, so a cancel puts back exactly what an issue took.
constexpr const char* kInvoices = R"sql(
CREATE TABLE invoices (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  location_id TEXT REFERENCES locations(id) ON DELETE SET NULL,
  invoice_number TEXT NOT NULL,
  number_sequence INTEGER NOT NULL,
  status TEXT NOT NULL CHECK (status IN ('draft', 'sent', 'overdue', 'paid', 'cancelled')),
  customer_id TEXT,
  snapshot_customer_name TEXT NOT NULL DEFAULT '',
  snapshot_customer_email TEXT NOT NULL DEFAULT '',
  snapshot_customer_phone TEXT NOT NULL DEFAULT '',
  snapshot_customer_address TEXT NOT NULL DEFAULT '',
  representative_id TEXT,
  invoice_date TEXT NOT NULL,
  due_date TEXT NOT NULL,
  payment_terms TEXT,
  notes TEXT,
  subtotal_cents INTEGER NOT NULL DEFAULT 0,
  tax_cents INTEGER NOT NULL DEFAULT 0,
  total_cents INTEGER NOT NULL DEFAULT 0,
  delivery_fee_cents INTEGER NOT NULL DEFAULT 0,
  discount_cents INTEGER NOT NULL DEFAULT 0,
  installation_fee_cents INTEGER NOT NULL DEFAULT 0,
  fallback_tax_rate TEXT NOT NULL DEFAULT '0',
  print_delivery_packet INTEGER NOT NULL DEFAULT 0,
  show_msrp INTEGER NOT NULL DEFAULT 0,
  extended_warranty_years INTEGER,
  amount_paid_cents INTEGER NOT NULL DEFAULT 0,
  stock_taken INTEGER NOT NULL DEFAULT 0,
  sent_at TEXT,
  emailed_at TEXT,
  email_status TEXT,
  email_attempted_at TEXT,
  email_error TEXT,
  paid_at TEXT,
  row_version INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE UNIQUE INDEX invoices_one_number ON invoices(workspace_id, invoice_number);
CREATE INDEX invoices_by_sequence ON invoices(workspace_id, number_sequence);
CREATE INDEX invoices_by_location ON invoices(workspace_id, location_id, invoice_date, invoice_number);
CREATE TABLE invoice_lines (
  id TEXT PRIMARY KEY,
  invoice_id TEXT NOT NULL REFERENCES invoices(id) ON DELETE CASCADE,
  position INTEGER NOT NULL,
  tenant_inventory_id TEXT,
  snapshot_product_name TEXT NOT NULL,
  snapshot_unit_price_cents INTEGER NOT NULL,
  unit_price_cents INTEGER NOT NULL,
  quantity INTEGER NOT NULL CHECK (quantity > 0),
  subtotal_cents INTEGER NOT NULL,
  line_tax_cents INTEGER NOT NULL DEFAULT 0,
  serial_units TEXT NOT NULL DEFAULT '[]'
);
CREATE INDEX invoice_lines_by_invoice ON invoice_lines(invoice_id, position);
CREATE TABLE invoice_payments (
  id TEXT PRIMARY KEY,
  invoice_id TEXT NOT NULL REFERENCES invoices(id) ON DELETE CASCADE,
  amount_cents INTEGER NOT NULL CHECK (amount_cents > 0),
  paid_at TEXT NOT NULL,
  method TEXT,
  note TEXT,
  created_by TEXT,
  created_at TEXT NOT NULL
);
CREATE INDEX invoice_payments_by_invoice ON invoice_payments(invoice_id, created_at);
CREATE TABLE invoice_outbox (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  invoice_id TEXT NOT NULL,
  invoice_number TEXT NOT NULL,
  recipient TEXT NOT NULL,
  pdf_bytes INTEGER NOT NULL,
  pdf_attached INTEGER NOT NULL,
  sent_at TEXT NOT NULL
);
CREATE TABLE invoice_pdf_links (
  token TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  invoice_id TEXT NOT NULL,
  created_at TEXT NOT NULL
);
CREATE TABLE invoice_email_failures (
  position INTEGER PRIMARY KEY AUTOINCREMENT,
  reason TEXT NOT NULL
);
)sql";

// What the older screens send beyond the suite's fields: the discount as they
// typed it, the payment plan, the representative by name and each line's MSRP.
constexpr const char* kClassicFields = R"sql(
ALTER TABLE invoices ADD COLUMN discount_type TEXT;
ALTER TABLE invoices ADD COLUMN discount_value REAL;
ALTER TABLE invoices ADD COLUMN plan_term_months INTEGER;
ALTER TABLE invoices ADD COLUMN plan_down_payment_cents INTEGER;
ALTER TABLE invoices ADD COLUMN sales_rep_name TEXT;
ALTER TABLE invoices ADD COLUMN sales_rep_username TEXT;
ALTER TABLE invoices ADD COLUMN sales_rep_email TEXT;
ALTER TABLE invoice_lines ADD COLUMN msrp_cents INTEGER;
)sql";


// The invoice form's presets, one per trimmed name ignoring case. `value` is
// a tax zone's rate in thousandths of a percent, a custom item's price in cents.
constexpr const char* kPresets = R"sql(
CREATE TABLE invoice_tax_zones (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  value INTEGER NOT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE UNIQUE INDEX invoice_tax_zones_one_name ON invoice_tax_zones(workspace_id, name COLLATE NOCASE);
CREATE TABLE invoice_custom_items (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  value INTEGER NOT NULL,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE UNIQUE INDEX invoice_custom_items_one_name ON invoice_custom_items(workspace_id, name COLLATE NOCASE);
)sql";


// The order matters: kClassicFields alters tables that kInvoices creates, and its columns have no
// default, so rows written before it hold NULL there. Both kInvoices and kPresets reference
// `workspaces`, and kInvoices also `locations`, which other schema parts must supply. In the
// presets a tax rate of 8.25 percent is stored as 8250 and an item at 12.50 as 1250. NOCASE folds
// ASCII letters only, so "Zone" and "ZONE" collide while names differing in the case of an
// accented letter do not.
constexpr const char* kMigrations[] = {kInvoices, kClassicFields, kPresets};

}  // namespace

// The array has static storage, so it stays valid for as long as the program runs, even if the
// part merely refers to it. The cascades in these tables take effect only on connections where
// SQLite's foreign_keys setting is on.
SchemaPart invoices_schema() { return {"invoices", kMigrations}; }

}  // namespace qmh::service
