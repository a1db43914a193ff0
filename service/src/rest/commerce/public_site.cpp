/*
 * Turns a storefront address into its live site and reads what a shopper may see of that site's
 * products. public_site builds a PublicSite from the route's captures: the workspace, the product
 * scope and the stock display rules. A statement that starts from public_product_select needs
 * bind_public before its first step, for the scope's parameters and :featured_ids.
 * public_product_of then turns the current row into JSON, reading columns by position and applying
 * the display rules.
 */
#include "rest/commerce/public_site.h"

#include <cmath>

#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/json_body.h"
#include "rest/commerce/site_answer.h"

namespace qmh::service {
namespace {

// Only a JSON boolean counts: the string "true" or the number 1 gives the fallback, as a missing
// member does.
bool flag_of(const nlohmann::json& rules, const char* name, bool fallback) {
  auto it = rules.find(name);
  return it != rules.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// Out of range counts as absent, as the storefront reads the rules.
std::int64_t ceiling_of(const nlohmann::json& rules) {
  auto it = rules.find("stock_count_ceiling");
  if (it == rules.end() || !it->is_number()) return 10;
  // The range is tested before rounding, so 0.6 gives 10 although it would round to 1, while 2.5
  // becomes 3.
  double value = it->get<double>();
  return std::isfinite(value) && value >= 1 && value <= 999 ? std::llround(value) : 10;
}

// Whole cents in, currency units out as a floating-point number: 1999 becomes 19.99.
nlohmann::json cents(std::int64_t value) { return static_cast<double>(value) / 100; }

}  // namespace

PublicSite public_site(RequestContext& context) {
  SQLite::Statement row(context.db,
                        "SELECT s.workspace_id, s.id FROM sites s JOIN workspaces w ON w.id = s.workspace_id "
                        "WHERE w.slug = ? AND s.slug = ? AND s.status = 'live'");
  bind_all(row, context.path_param(1), context.path_param(2));
  if (!row.executeStep()) throw ApiError::not_found("Storefront not found.");
  std::string workspace_id = row.getColumn(0).getString();
  auto site = site_answer(context.db, workspace_id, row.getColumn(1).getString());
  // One branch is a temporary, so the expression yields a copy either way, and the const reference
  // keeps it alive to the end of the function.
  const auto& rules = site["stock_rules"].is_object() ? site["stock_rules"] : nlohmann::json::object();
  PublicSite answer{workspace_id, site["currency"].get<std::string>(), scope_of_site(site)};
  // These fallbacks and the 10 in ceiling_of match the initialisers in PublicSite; change them
  // together.
  answer.show_out_of_stock = flag_of(rules, "show_out_of_stock", true);
  answer.show_stock_count = flag_of(rules, "show_stock_count", false);
  answer.stock_count_ceiling = ceiling_of(rules);
  return answer;
}

// COALESCE passes over NULL only, so a stored 0 hides the product even where its category is
// visible.
const std::string& published_condition() {
  static const std::string sql = std::string(" AND COALESCE(sp.published, ") + kVisible + ") = 1";
  return sql;
}

// public_product_of reads these columns by index, from 0 for p.id to 13 for the featured flag, so
// a column added in the middle shifts those after it. The text ends in a condition, so further AND
// terms or an ORDER BY can follow.
const std::string& public_product_select() {
  static const std::string sql =
      "SELECT p.id, p.sku, p.name, p.brand, p.category_id, p.sales_description, p.color, p.condition, "
      "COALESCE(sp.price_override_cents, p.price_cents), sp.compare_at_cents, p.units_total, p.reorder_point, "
      "p.created_at, (p.id IN (SELECT value FROM json_each(:featured_ids)))" +
      std::string(kSiteProductsFrom) + published_condition();
  return sql;
}

void bind_public(SQLite::Statement& statement, const PublicSite& site) {
  bind_scope(statement, site.scope, site.workspace_id);
  // The whole list is bound as one JSON text that json_each unpacks, so the SQL stays the same for
  // any number of ids.
  statement.bind(":featured_ids", site.scope.featured_ids.dump());
}

// The ceiling itself is still shown: with a ceiling of 10, 10 units answer 10 and 11 answer null.
nlohmann::json visible_stock_count(const PublicSite& site, std::int64_t units) {
  if (!site.show_stock_count || units > site.stock_count_ceiling) return nullptr;
  return units;
}

nlohmann::json public_product_of(SQLite::Statement& row, const PublicSite& site, SQLite::Database& db) {
  auto text = [&](int column) { return text_or_null(optional_text(row.getColumn(column))); };
  std::string id = row.getColumn(0).getString();
  std::string title = row.getColumn(2).getString();
  std::int64_t price = row.getColumn(8).getInt64();
  // Kept only when strictly above the price charged: at 1999 cents, 1999 answers null and 2499
  // answers 24.99.
  bool compare_above = !row.getColumn(9).isNull() && row.getColumn(9).getInt64() > price;
  std::int64_t units = row.getColumn(10).getInt64();
  nlohmann::json images = nlohmann::json::array();
  SQLite::Statement image_rows(db, "SELECT url FROM product_images WHERE product_id = ? ORDER BY position");
  bind_all(image_rows, id);
  // The array is still empty while the first entry is built, so the image with the lowest position
  // becomes the primary one.
  while (image_rows.executeStep())
    images.push_back({{"url", image_rows.getColumn(0).getString()}, {"alt", title}, {"primary", images.empty()}});
  nlohmann::json product = {{"id", id},
                            {"sku", row.getColumn(1).getString()},
                            {"title", title},
                            {"category_id", row.getColumn(4).isNull() ? "" : row.getColumn(4).getString()},
                            {"price", cents(price)},
                            {"compare_at_price", compare_above ? cents(row.getColumn(9).getInt64()) : nlohmann::json(nullptr)},
                            {"description", row.getColumn(5).isNull() ? "" : row.getColumn(5).getString()},
                            {"images", images},
                            {"condition", row.getColumn(7).getString()},
                            {"availability", site_availability(units, row.getColumn(11).getInt64(), site.scope.low_stock)},
                            {"stock_count", visible_stock_count(site, units)},
                            {"variant_count", 1},
                            {"price_from", nullptr},
                            {"variants", nlohmann::json::array()},
                            {"attributes", nlohmann::json::object()},
                            {"featured", row.getColumn(13).getInt() != 0},
                            {"created_at", row.getColumn(12).getString()}};
  // A product without a brand or color omits the member, whereas compare_at_price and stock_count
  // are answered as null.
  if (auto brand = text(3); !brand.is_null()) product["brand"] = brand;
  if (auto color = text(6); !color.is_null()) product["color"] = color;
  return product;
}

}  // namespace qmh::service
