#include "rest/customers/customers_schema.h"

namespace qmh::service {
namespace {

// Customers belong to the workspace, not to one store. Invoices keep a
// snapshot of their customer, so nothing refers to these rows.
constexpr const char* kCustomers = R"sql(
CREATE TABLE customers (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  company TEXT,
  email TEXT,
  phone TEXT,
  city TEXT,
  state TEXT,
  address TEXT,
  status TEXT NOT NULL DEFAULT 'ACTIVE' CHECK (status IN ('ACTIVE', 'INACTIVE')),
  row_version INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE INDEX customers_by_name ON customers(workspace_id, name COLLATE NOCASE, id);
CREATE INDEX customers_by_email ON customers(workspace_id, email COLLATE NOCASE);
)sql";

// The older screens keep internal notes on a customer.
constexpr const char* kCustomerNotes = "ALTER TABLE customers ADD COLUMN notes TEXT;";

constexpr const char* kMigrations[] = {kCustomers, kCustomerNotes};

}  // namespace

SchemaPart customers_schema() { return {"customers", kMigrations}; }

}  // namespace qmh::service
