#include "db/schema.h"

#include <SQLiteCpp/Statement.h>

#include <array>
#include <string>
#include <vector>

namespace qmh::service {
namespace {

constexpr const char* kIdentity = R"sql(
CREATE TABLE users (
  id TEXT PRIMARY KEY,
  username TEXT NOT NULL UNIQUE COLLATE NOCASE,
  preferred_username TEXT UNIQUE COLLATE NOCASE,
  email TEXT NOT NULL UNIQUE COLLATE NOCASE,
  email_verified INTEGER NOT NULL DEFAULT 0,
  name TEXT,
  display_name TEXT,
  status TEXT NOT NULL CHECK (status IN ('UNCONFIRMED', 'CONFIRMED', 'FORCE_CHANGE_PASSWORD')),
  srp_salt BLOB NOT NULL,
  srp_verifier BLOB NOT NULL,
  row_version INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE TABLE user_groups (
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  group_name TEXT NOT NULL,
  PRIMARY KEY (user_id, group_name)
);
CREATE TABLE verification_codes (
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  purpose TEXT NOT NULL CHECK (purpose IN ('sign_up', 'forgot_password')),
  code TEXT NOT NULL,
  expires_at INTEGER NOT NULL,
  failed_attempts INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (user_id, purpose)
);
-- Codes go here instead of e-mail; the test controls read them back.
CREATE TABLE outbox (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  destination TEXT NOT NULL,
  purpose TEXT NOT NULL,
  code TEXT NOT NULL,
  sent_at TEXT NOT NULL
);
-- Only a digest of each refresh token is kept.
CREATE TABLE refresh_tokens (
  token_hash BLOB PRIMARY KEY,
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  auth_time INTEGER NOT NULL,
  expires_at INTEGER NOT NULL,
  revoked_at INTEGER
);
CREATE INDEX refresh_tokens_by_user ON refresh_tokens(user_id);
)sql";

constexpr const char* kWorkspaces = R"sql(
CREATE TABLE workspaces (
  id TEXT PRIMARY KEY,
  name TEXT NOT NULL,
  slug TEXT NOT NULL UNIQUE,
  business_name TEXT,
  address_line1 TEXT,
  address_line2 TEXT,
  city TEXT,
  state TEXT,
  postal_code TEXT,
  phone TEXT,
  email TEXT,
  tax_id TEXT,
  logo_key TEXT,
  row_version INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE TABLE workspace_members (
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  role TEXT NOT NULL CHECK (role IN ('owner', 'admin', 'accountant', 'staff', 'read_only')),
  created_at TEXT NOT NULL,
  PRIMARY KEY (workspace_id, user_id)
);
CREATE INDEX workspace_members_by_user ON workspace_members(user_id);
-- The answer of the first request with a key, replayed for its repeats.
CREATE TABLE idempotency_keys (
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  scope TEXT NOT NULL,
  idempotency_key TEXT NOT NULL,
  request_hash BLOB NOT NULL,
  response_status INTEGER NOT NULL,
  response_body TEXT NOT NULL,
  created_at TEXT NOT NULL,
  PRIMARY KEY (user_id, scope, idempotency_key)
);
-- Objects uploaded through one-time upload addresses (workspace logos, product images).
CREATE TABLE stored_objects (
  object_key TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  upload_token_hash BLOB NOT NULL UNIQUE,
  content_type TEXT NOT NULL,
  max_length INTEGER NOT NULL,
  upload_expires_at INTEGER NOT NULL,
  data BLOB,
  uploaded_at TEXT
);
CREATE TABLE locations (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  address_line1 TEXT,
  city TEXT,
  state TEXT,
  postal_code TEXT,
  phone TEXT,
  is_primary INTEGER NOT NULL DEFAULT 0,
  archived_at TEXT,
  row_version INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE INDEX locations_by_workspace ON locations(workspace_id);
CREATE UNIQUE INDEX locations_one_primary ON locations(workspace_id) WHERE is_primary = 1;
)sql";

// Products and their stock, images and unit serials. Prices are whole cents.
constexpr const char* kInventory = R"sql(
CREATE TABLE categories (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  row_version INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE UNIQUE INDEX categories_one_name ON categories(workspace_id, name COLLATE NOCASE);
CREATE TABLE products (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  sku TEXT NOT NULL,
  name TEXT NOT NULL,
  sales_description TEXT,
  vendor_serial_number TEXT,
  model_number TEXT,
  brand TEXT,
  supplier TEXT,
  color TEXT,
  category_id TEXT REFERENCES categories(id) ON DELETE SET NULL,
  condition TEXT NOT NULL DEFAULT 'NEW'
    CHECK (condition IN ('NEW', 'OPEN_BOX', 'SCRATCH_DENT', 'USED', 'REFURBISHED')),
  price_cents INTEGER NOT NULL DEFAULT 0 CHECK (price_cents >= 0),
  cost_cents INTEGER CHECK (cost_cents >= 0),
  taxable INTEGER NOT NULL DEFAULT 1,
  reorder_point INTEGER NOT NULL DEFAULT 0 CHECK (reorder_point >= 0),
  upc TEXT,
  bin_location TEXT,
  row_version INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE UNIQUE INDEX products_one_sku ON products(workspace_id, sku);
-- The list's default order, so a page is read off the index instead of sorting the workspace.
CREATE INDEX products_by_name ON products(workspace_id, name COLLATE NOCASE, sku, id);
CREATE INDEX products_by_category ON products(category_id);
-- Units per location; a NULL location holds the units of a workspace without locations.
CREATE TABLE product_stock (
  product_id TEXT NOT NULL REFERENCES products(id) ON DELETE CASCADE,
  location_id TEXT REFERENCES locations(id) ON DELETE CASCADE,
  quantity INTEGER NOT NULL CHECK (quantity >= 0),
  bin_location TEXT
);
CREATE UNIQUE INDEX product_stock_one_row ON product_stock(product_id, IFNULL(location_id, ''));
-- A product's row at one location; without it the planner walks a location's every row per product.
CREATE INDEX product_stock_by_product ON product_stock(product_id, location_id);
CREATE INDEX product_stock_by_location ON product_stock(location_id);
-- object_key names the stand-in's own stored object; NULL for a catalogue's picture.
CREATE TABLE product_images (
  product_id TEXT NOT NULL REFERENCES products(id) ON DELETE CASCADE,
  position INTEGER NOT NULL,
  url TEXT NOT NULL,
  object_key TEXT,
  PRIMARY KEY (product_id, position)
);
-- Serials outlive their product, so a number once given is never given again.
CREATE TABLE product_serials (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  product_id TEXT NOT NULL,
  number INTEGER NOT NULL,
  store_serial TEXT NOT NULL,
  created_at TEXT NOT NULL,
  retired_at TEXT
);
CREATE UNIQUE INDEX product_serials_one_text ON product_serials(workspace_id, store_serial);
CREATE INDEX product_serials_by_product ON product_serials(product_id, number);
)sql";

// Wrong codes and passwords and sent codes are counted per user and action,
// not on the code, which every resend replaced with a fresh count. A refresh
// token remembers the sign-in it belongs to, which its tokens name as origin_jti.
constexpr const char* kAttemptLimits = R"sql(
CREATE TABLE attempt_counts (
  user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
  action TEXT NOT NULL,
  window_started_at INTEGER NOT NULL,
  attempts INTEGER NOT NULL,
  refused_until INTEGER,
  PRIMARY KEY (user_id, action)
);
ALTER TABLE verification_codes DROP COLUMN failed_attempts;
ALTER TABLE refresh_tokens ADD COLUMN origin_jti TEXT;
)sql";

// The summary and the category counts over a large workspace: each product
// keeps its units over all locations (kept by the triggers), and the indexes
// cover what those reads need, so neither visits a table row per product.
constexpr const char* kInventoryReads = R"sql(
ALTER TABLE products ADD COLUMN units_total INTEGER NOT NULL DEFAULT 0;
UPDATE products SET units_total = IFNULL((SELECT SUM(quantity) FROM product_stock WHERE product_id = products.id), 0);
CREATE TRIGGER product_stock_added AFTER INSERT ON product_stock BEGIN
  UPDATE products SET units_total = units_total + NEW.quantity WHERE id = NEW.product_id;
END;
CREATE TRIGGER product_stock_changed AFTER UPDATE OF product_id, quantity ON product_stock BEGIN
  UPDATE products SET units_total = units_total - OLD.quantity WHERE id = OLD.product_id;
  UPDATE products SET units_total = units_total + NEW.quantity WHERE id = NEW.product_id;
END;
CREATE TRIGGER product_stock_removed AFTER DELETE ON product_stock BEGIN
  UPDATE products SET units_total = units_total - OLD.quantity WHERE id = OLD.product_id;
END;
CREATE INDEX products_stock_summary ON products(workspace_id, units_total, reorder_point, price_cents);
DROP INDEX products_by_category;
CREATE INDEX products_by_category ON products(category_id, id);
DROP INDEX product_stock_by_product;
CREATE INDEX product_stock_by_product ON product_stock(product_id, location_id, quantity);
)sql";

constexpr std::array kMigrations = {kIdentity, kWorkspaces, kInventory, kAttemptLimits, kInventoryReads};

}  // namespace

bool migrate(SQLite::Database& db) {
  int version = db.execAndGet("PRAGMA user_version").getInt();
  for (std::size_t i = static_cast<std::size_t>(version); i < kMigrations.size(); ++i)
    db.exec(kMigrations[i]);
  if (static_cast<std::size_t>(version) != kMigrations.size())
    db.exec("PRAGMA user_version = " + std::to_string(kMigrations.size()));
  return version == 0;
}

void clear_all_tables(SQLite::Database& db) {
  // Order does not matter once foreign keys are checked at commit only.
  db.exec("PRAGMA defer_foreign_keys = ON");
  std::vector<std::string> tables;
  SQLite::Statement names(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
  while (names.executeStep()) tables.push_back(names.getColumn(0).getString());
  // The names come from the schema itself, never from a request.
  for (const auto& table : tables) db.exec("DELETE FROM \"" + table + "\"");
}

}  // namespace qmh::service
