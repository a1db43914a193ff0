#pragma once
// What a site's own record says about the workspace products it sells: the
// visible categories, the stock display rule and the featured products, and
// the SQL pieces that read products under them.
#include <SQLiteCpp/Statement.h>

#include <nlohmann/json.hpp>

#include <string>

#include "rest/commerce/stock_display.h"
#include "rest/request_context.h"

namespace qmh::service {

struct SiteScope {
  std::string site_id;
  nlohmann::json visible_categories = nlohmann::json::array();  // empty: all are visible
  nlohmann::json featured_ids = nlohmann::json::array();
  LowStockRule low_stock;
};

// The site named by the route's first capture, in the request's workspace; 404 when it has none.
SiteScope site_scope(RequestContext& context);

// The scope a site answer (site_answer) describes.
SiteScope scope_of_site(const nlohmann::json& site);

// Whether the site shows a product's category; an uncategorized product only while every category is.
inline constexpr const char* kVisible =
    "(:all_visible = 1 OR IFNULL(p.category_id IN (SELECT value FROM json_each(:visible)), 0))";

// Every workspace product `p` with the site's settings `sp` of it.
inline constexpr const char* kSiteProductsFrom =
    " FROM products p LEFT JOIN site_products sp ON sp.site_id = :site AND sp.product_id = p.id"
    " WHERE p.workspace_id = :workspace";

// Binds :site, :workspace, :all_visible and :visible.
void bind_scope(SQLite::Statement& statement, const SiteScope& scope, const std::string& workspace_id);

}  // namespace qmh::service
