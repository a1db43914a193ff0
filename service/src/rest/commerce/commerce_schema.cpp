#include "rest/commerce/commerce_schema.h"

namespace qmh::service {
namespace {

// Storefront sites and what each sells. The JSON members of a site are kept
// as JSON text; a slug is unique in its workspace, also under concurrent
// creates. A product's settings on a site live only while both do.
constexpr const char* kSites = R"sql(
CREATE TABLE sites (
  id TEXT PRIMARY KEY,
  workspace_id TEXT NOT NULL REFERENCES workspaces(id) ON DELETE CASCADE,
  name TEXT NOT NULL,
  slug TEXT NOT NULL,
  status TEXT NOT NULL CHECK (status IN ('draft', 'live', 'paused', 'archived')),
  template_code TEXT NOT NULL,
  logo_url TEXT,
  currency TEXT NOT NULL,
  locale TEXT NOT NULL,
  timezone TEXT NOT NULL,
  contact_email TEXT,
  contact_phone TEXT,
  contact_address TEXT,
  legal_pages TEXT NOT NULL DEFAULT '{}',
  theme TEXT NOT NULL DEFAULT '{}',
  catalog_config TEXT NOT NULL DEFAULT '{}',
  stock_rules TEXT NOT NULL DEFAULT '{}',
  pages TEXT NOT NULL DEFAULT '[]',
  navigation TEXT NOT NULL DEFAULT '{}',
  cloned_from_site_id TEXT,
  row_version INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE UNIQUE INDEX sites_one_slug ON sites(workspace_id, slug);
CREATE INDEX sites_newest_first ON sites(workspace_id, created_at DESC, id);
CREATE TABLE site_products (
  site_id TEXT NOT NULL REFERENCES sites(id) ON DELETE CASCADE,
  product_id TEXT NOT NULL REFERENCES products(id) ON DELETE CASCADE,
  published INTEGER,
  price_override_cents INTEGER CHECK (price_override_cents >= 0),
  compare_at_cents INTEGER CHECK (compare_at_cents >= 0),
  sort_order INTEGER,
  row_version INTEGER NOT NULL DEFAULT 1,
  updated_at TEXT NOT NULL,
  PRIMARY KEY (site_id, product_id)
);
CREATE INDEX site_products_by_product ON site_products(product_id);
)sql";

// A site's collections: hand-picked product ids, or rules in their wire form, as JSON text.
constexpr const char* kCollections = R"sql(
CREATE TABLE site_collections (
  id TEXT PRIMARY KEY,
  site_id TEXT NOT NULL REFERENCES sites(id) ON DELETE CASCADE,
  slug TEXT NOT NULL,
  title TEXT NOT NULL,
  description TEXT,
  image_url TEXT,
  kind TEXT NOT NULL CHECK (kind IN ('manual', 'rules')),
  product_ids TEXT NOT NULL DEFAULT '[]',
  rules TEXT NOT NULL DEFAULT '{}',
  sort TEXT NOT NULL,
  max_products INTEGER,
  published INTEGER NOT NULL DEFAULT 1,
  position INTEGER NOT NULL DEFAULT 0,
  row_version INTEGER NOT NULL DEFAULT 1,
  created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL
);
CREATE UNIQUE INDEX site_collections_one_slug ON site_collections(site_id, slug);
)sql";

// Shoppers' carts: the token is kept only as its digest; expires_at in seconds since the epoch.
// A line outlives its product, which then shows as no longer sold.
constexpr const char* kCarts = R"sql(
CREATE TABLE storefront_carts (
  id TEXT PRIMARY KEY,
  site_id TEXT NOT NULL REFERENCES sites(id) ON DELETE CASCADE,
  token_hash BLOB NOT NULL UNIQUE,
  created_at INTEGER NOT NULL,
  expires_at INTEGER NOT NULL
);
CREATE TABLE storefront_cart_lines (
  cart_id TEXT NOT NULL REFERENCES storefront_carts(id) ON DELETE CASCADE,
  product_id TEXT NOT NULL,
  quantity INTEGER NOT NULL CHECK (quantity BETWEEN 1 AND 999),
  snapshot_cents INTEGER NOT NULL,
  added_at INTEGER NOT NULL,
  PRIMARY KEY (cart_id, product_id)
);
)sql";

// Who started each cart, for the bound on new carts per client address.
constexpr const char* kCartOrigins = R"sql(
ALTER TABLE storefront_carts ADD COLUMN client_address TEXT NOT NULL DEFAULT '';
CREATE INDEX storefront_carts_by_address ON storefront_carts(client_address, created_at);
CREATE INDEX storefront_carts_by_site ON storefront_carts(site_id, created_at);
CREATE INDEX storefront_carts_by_expiry ON storefront_carts(expires_at);
)sql";

constexpr const char* kMigrations[] = {kSites, kCollections, kCarts, kCartOrigins};

}  // namespace

SchemaPart commerce_schema() { return {"commerce", kMigrations}; }

}  // namespace qmh::service
