#pragma once
// The site a public storefront address names: only a live site of that
// workspace answers; anything else is 404 on every path. What the shopper
// sees of a product is read here for the catalogue and the cart alike.
#include <SQLiteCpp/Statement.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "rest/commerce/site_scope.h"
#include "rest/request_context.h"

namespace qmh::service {

struct PublicSite {
  std::string workspace_id;
  std::string currency;
  SiteScope scope;
  bool show_out_of_stock = true;
  bool show_stock_count = false;
  std::int64_t stock_count_ceiling = 10;
};

// Workspace slug and site slug are the route's first two captures.
PublicSite public_site(RequestContext& context);

// " AND " the product is published on the site: its own setting, else its category's visibility.
const std::string& published_condition();

// The site's products `p` with their settings `sp`, in the columns public_product_of reads.
const std::string& public_product_select();

void bind_public(SQLite::Statement& statement, const PublicSite& site);

nlohmann::json public_product_of(SQLite::Statement& row, const PublicSite& site, SQLite::Database& db);

// Units the shopper may see: none unless the site shows counts, and none above its ceiling.
nlohmann::json visible_stock_count(const PublicSite& site, std::int64_t units);

}  // namespace qmh::service
