#include "rest/inventory/inventory_schema.h"

namespace qmh::service {
namespace {

// Products and their stock, images and unit serials. Prices are whole cents.
constexpr const char* kProductsAndStock = R"sql(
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

// What the older screens read besides the suite's fields: a long description,
// the purchase text and the customer-facing attributes (a JSON object of
// texts); categories with their picture and the workspace's fallback one.
constexpr const char* kClassicFields = R"sql(
ALTER TABLE products ADD COLUMN description TEXT;
ALTER TABLE products ADD COLUMN purchase_description TEXT;
ALTER TABLE products ADD COLUMN customer_attributes TEXT;
ALTER TABLE categories ADD COLUMN is_default INTEGER NOT NULL DEFAULT 0;
ALTER TABLE categories ADD COLUMN image_key TEXT;
ALTER TABLE categories ADD COLUMN image_url TEXT;
)sql";

// SKUs and store serials compare without letter case everywhere: scanners and
// people type them in either case, and a count keys its units by serial so.
// Pairs made before that differ only in case keep the older one as it was.
constexpr const char* kCaseFreeCodes = R"sql(
UPDATE products SET sku = sku || '-' || substr(id, 1, 8)
 WHERE EXISTS (SELECT 1 FROM products older WHERE older.workspace_id = products.workspace_id
   AND older.sku = products.sku COLLATE NOCASE AND (older.created_at, older.id) < (products.created_at, products.id));
DROP INDEX products_one_sku;
CREATE UNIQUE INDEX products_one_sku ON products(workspace_id, sku COLLATE NOCASE);
UPDATE product_serials SET store_serial = store_serial || '-' || substr(id, 1, 8)
 WHERE EXISTS (SELECT 1 FROM product_serials older WHERE older.workspace_id = product_serials.workspace_id
   AND older.store_serial = product_serials.store_serial COLLATE NOCASE
   AND (older.created_at, older.id) < (product_serials.created_at, product_serials.id));
DROP INDEX product_serials_one_text;
CREATE UNIQUE INDEX product_serials_one_text ON product_serials(workspace_id, store_serial COLLATE NOCASE);
)sql";

// The text search's index: every text a search reads of a product (its own
// fields, its category's name, its current serials), joined by a separator no
// query holds, as trigrams so any part of three or more characters is found.
// Kept by triggers, so each write changes it in its own transaction.
constexpr const char* kSearchIndex = R"sql(
CREATE VIRTUAL TABLE product_search USING fts5(searched, tokenize = 'trigram');
CREATE VIEW product_search_texts (product_rowid, searched) AS
  SELECT p.rowid, p.name || char(31) || p.sku || char(31) || IFNULL(p.upc, '') || char(31) ||
    IFNULL(p.model_number, '') || char(31) || IFNULL(p.vendor_serial_number, '') || char(31) || IFNULL(p.brand, '') ||
    char(31) || IFNULL((SELECT c.name FROM categories c WHERE c.id = p.category_id), '') || char(31) ||
    IFNULL((SELECT group_concat(s.store_serial, char(31)) FROM product_serials s
            WHERE s.product_id = p.id AND s.retired_at IS NULL), '')
  FROM products p;
INSERT INTO product_search (rowid, searched) SELECT product_rowid, searched FROM product_search_texts;
CREATE TRIGGER product_search_added AFTER INSERT ON products BEGIN
  INSERT INTO product_search (rowid, searched) SELECT product_rowid, searched FROM product_search_texts WHERE product_rowid = NEW.rowid;
END;
CREATE TRIGGER product_search_changed AFTER UPDATE OF name, sku, upc, model_number, vendor_serial_number, brand, category_id ON products BEGIN
  DELETE FROM product_search WHERE rowid = OLD.rowid;
  INSERT INTO product_search (rowid, searched) SELECT product_rowid, searched FROM product_search_texts WHERE product_rowid = NEW.rowid;
END;
CREATE TRIGGER product_search_removed AFTER DELETE ON products BEGIN
  DELETE FROM product_search WHERE rowid = OLD.rowid;
END;
-- A serial or a category name changes the row of its products through the trigger above.
CREATE TRIGGER product_search_serial_added AFTER INSERT ON product_serials BEGIN
  UPDATE products SET sku = sku WHERE id = NEW.product_id;
END;
CREATE TRIGGER product_search_serial_changed AFTER UPDATE OF store_serial, retired_at, product_id ON product_serials BEGIN
  UPDATE products SET sku = sku WHERE id IN (OLD.product_id, NEW.product_id);
END;
CREATE TRIGGER product_search_serial_removed AFTER DELETE ON product_serials BEGIN
  UPDATE products SET sku = sku WHERE id = OLD.product_id;
END;
CREATE TRIGGER product_search_category_renamed AFTER UPDATE OF name ON categories BEGIN
  UPDATE products SET category_id = category_id WHERE category_id = NEW.id;
END;
)sql";

constexpr const char* kMigrations[] = {kProductsAndStock, kInventoryReads, kClassicFields, kCaseFreeCodes, kSearchIndex};

}  // namespace

SchemaPart inventory_schema() { return {"inventory", kMigrations}; }

}  // namespace qmh::service
