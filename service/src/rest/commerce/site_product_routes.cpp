// /api/v1/sites/{id}/products: every workspace product as one site sells it.
// A product follows its category's visibility on the site unless the site
// publishes or hides it itself; the site may set its own price, a
// compare-at price and a position. Availability is judged over all
// locations by the site's stock display rules. The settings of one product
// carry their own row_version; a product without any setting has none.
#include <SQLiteCpp/Statement.h>

#include <map>
#include <set>

#include "clock.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/commerce/commerce_routes.h"
#include "rest/commerce/site_scope.h"
#include "rest/json_body.h"
#include "rest/json_body_flags.h"
#include "rest/money.h"
#include "rest/paging.h"
#include "rest/workspace_row.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

// Measured against std::string::size after trimming, so the limit counts bytes: a letter that
// takes two bytes in UTF-8 uses up two of the 200.
constexpr std::size_t kMaxQueryChars = 200;
// Counted before duplicates are dropped, so a list of 5001 equal ids is refused although it names
// one product.
constexpr std::size_t kMaxBulkIds = 5000;

// The shared query behind the list, its count and the single-product answer. site_product_of reads
// the columns by position, 0 for p.id up to 16 for sp.updated_at, so a column added or moved here
// must be followed there. The text ends inside its WHERE clause so that callers can append " AND
// ..." filters. The site condition sits in the join, not in the WHERE, which keeps products that
// have no settings row; their sp columns come back NULL. Column 11 is the site's own choice or,
// without one, the category's visibility.
const std::string& product_select() {
  static const std::string sql = std::string(
                                     "SELECT p.id, p.sku, p.name, p.category_id, c.name, "
                                     "(SELECT i.url FROM product_images i WHERE i.product_id = p.id ORDER BY i.position LIMIT 1), "
                                     "p.price_cents, sp.price_override_cents, sp.compare_at_cents, sp.published, ") +
                                 kVisible + ", COALESCE(sp.published, " + kVisible +
                                 "), IFNULL((SELECT SUM(s.quantity) FROM product_stock s WHERE s.product_id = p.id), 0), "
                                 "p.reorder_point, sp.sort_order, sp.row_version, sp.updated_at "
                                 "FROM products p LEFT JOIN categories c ON c.id = p.category_id "
                                 "LEFT JOIN site_products sp ON sp.site_id = :site AND sp.product_id = p.id "
                                 "WHERE p.workspace_id = :workspace";
  return sql;
}

// Stored cents become a decimal amount, so 1999 is sent as 19.99. NULL stays null and is not
// turned into 0, which would read as a real price.
nlohmann::json cents_or_null(const SQLite::Column& column) {
  return column.isNull() ? nlohmann::json(nullptr) : nlohmann::json(static_cast<double>(column.getInt64()) / 100);
}

// Turns the current row of product_select into the wire shape. The row must already be stepped
// onto, and nothing here advances it.
nlohmann::json site_product_of(SQLite::Statement& row, const SiteScope& scope) {
  auto text = [&](int column) { return text_or_null(optional_text(row.getColumn(column))); };
  // The site's price wins whenever it is set, even when it is 0; only NULL falls back to the
  // workspace price.
  std::int64_t effective_cents = row.getColumn(7).isNull() ? row.getColumn(6).getInt64() : row.getColumn(7).getInt64();
  // A compare-at price is shown only when strictly above the effective price. With a base of 2000,
  // an override of 1500 and a compare-at of 1800 the answer carries 18.00; once the override is
  // cleared the effective price is 2000 and the answer carries null, while the stored 1800
  // remains.
  bool compare_above = !row.getColumn(8).isNull() && row.getColumn(8).getInt64() > effective_cents;
  std::int64_t quantity = row.getColumn(12).getInt64();
  // Null here also covers a product without a settings row, whose row_version is NULL because the
  // left join found nothing.
  auto number_or_null = [&](int column) {
    return row.getColumn(column).isNull() ? nlohmann::json(nullptr) : nlohmann::json(row.getColumn(column).getInt64());
  };
  return {{"id", row.getColumn(0).getString()},
          {"sku", row.getColumn(1).getString()},
          {"title", row.getColumn(2).getString()},
          {"category_id", text(3)},
          {"category_name", text(4)},
          {"image_url", text(5)},
          {"base_price", static_cast<double>(row.getColumn(6).getInt64()) / 100},
          {"price_override", cents_or_null(row.getColumn(7))},
          {"effective_price", static_cast<double>(effective_cents) / 100},
          {"compare_at_price", compare_above ? cents_or_null(row.getColumn(8)) : nlohmann::json(nullptr)},
          {"published", row.getColumn(11).getInt() != 0},
          {"published_override",
           row.getColumn(9).isNull() ? nlohmann::json(nullptr) : nlohmann::json(row.getColumn(9).getInt() != 0)},
          {"category_visible", row.getColumn(10).getInt() != 0},
          {"quantity", quantity},
          {"availability", site_availability(quantity, row.getColumn(13).getInt64(), scope.low_stock)},
          {"sort_order", number_or_null(14)},
          {"row_version", number_or_null(15)},
          {"updated_at", text(16)}};
}

// The chosen text is concatenated into the ORDER BY, where a bound parameter cannot stand for an
// expression. A request's sort is therefore only a key into this map and never reaches the SQL
// itself. The price orders use the same override-before-base rule as effective_price, so the order
// agrees with the prices shown.
const std::map<std::string, std::string>& sort_orders() {
  static const std::map<std::string, std::string> orders = {
      {"title", "p.name COLLATE NOCASE, p.sku"},
      {"name", "p.name COLLATE NOCASE, p.sku"},
      {"price_asc", "COALESCE(sp.price_override_cents, p.price_cents), p.name COLLATE NOCASE"},
      {"price_desc", "COALESCE(sp.price_override_cents, p.price_cents) DESC, p.name COLLATE NOCASE"},
      {"published", "COALESCE(sp.published, " + std::string(kVisible) + ") DESC, p.name COLLATE NOCASE"},
      {"newest", "p.created_at DESC"},
  };
  return orders;
}

void list(RequestContext& context) {
  auto scope = site_scope(context);
  const auto& request = context.request;
  auto page = page_of(request, {25, 200});
  std::string sort = request.has_param("sort") ? request.get_param_value("sort") : "title";
  auto order = sort_orders().find(sort);
  if (order == sort_orders().end()) throw ApiError::invalid_field("sort", "is not a known order.");
  // Each filter adds its condition here and its value in bind_filters. The two must test the same
  // thing: SQLiteCpp throws when a name is bound that the SQL does not contain, and an unbound one
  // would compare with NULL and match nothing.
  std::string where;
  std::string q = trimmed(request.get_param_value("q"));
  if (q.size() > kMaxQueryChars) throw ApiError::invalid_field("q", "is too long.");
  // The ESCAPE clause belongs to the pattern bound from contains_pattern. A product without a
  // category has a NULL c.name, which does not stop a match on its name or sku.
  if (!q.empty()) where += " AND (p.name LIKE :q ESCAPE '\\' OR p.sku LIKE :q ESCAPE '\\' OR c.name LIKE :q ESCAPE '\\')";
  if (request.has_param("category_id")) where += " AND p.category_id = :category";
  std::optional<int> published;
  // Filters on the resolved state, not on the site's own setting: published=true also finds
  // products that are visible only through their category.
  if (request.has_param("published")) {
    auto value = request.get_param_value("published");
    if (value != "true" && value != "false") throw ApiError::invalid_field("published", "must be true or false.");
    published = value == "true" ? 1 : 0;
    where += " AND COALESCE(sp.published, " + std::string(kVisible) + ") = :published";
  }
  auto bind_filters = [&](SQLite::Statement& statement) {
    bind_scope(statement, scope, context.active_workspace().id);
    if (!q.empty()) statement.bind(":q", contains_pattern(q));
    if (request.has_param("category_id")) statement.bind(":category", request.get_param_value("category_id"));
    if (published) statement.bind(":published", *published);
  };
  // Counts over the same query and filters as the page, so the total covers all matches, not just
  // the rows on this page. The statement stays on its single result row until the envelope reads
  // it below.
  SQLite::Statement count(context.db, "SELECT COUNT(*) FROM (" + product_select() + where + ")");
  bind_filters(count);
  count.executeStep();
  // The closing p.id breaks ties. Without it, products with equal sort values could change places
  // between two requests, and one might then appear on two pages or on none.
  SQLite::Statement rows(context.db, product_select() + where + " ORDER BY " + order->second +
                                         ", p.id LIMIT :limit OFFSET :offset");
  bind_filters(rows);
  rows.bind(":limit", page.limit);
  rows.bind(":offset", page.offset);
  nlohmann::json items = nlohmann::json::array();
  while (rows.executeStep()) items.push_back(site_product_of(rows, scope));
  context.send_json(200, page_envelope(std::move(items), count.getColumn(0).getInt64(), page));
}

// Reads one product through the list's query, so a write answers with the same fields and derived
// values as the list. The workspace condition in product_select makes a product of another
// workspace read as not found.
nlohmann::json site_product_answer(RequestContext& context, const SiteScope& scope, const std::string& product_id) {
  SQLite::Statement row(context.db, product_select() + " AND p.id = :product");
  bind_scope(row, scope, context.active_workspace().id);
  row.bind(":product", product_id);
  if (!row.executeStep()) throw ApiError::not_found("Product not found.");
  return site_product_of(row, scope);
}

nlohmann::json summary_of(RequestContext& context, const SiteScope& scope) {
  // The published total adds up the resolved flag over the products. SUM over no rows is NULL, so
  // IFNULL turns an empty catalogue into 0.
  SQLite::Statement totals(context.db, "SELECT COUNT(*), IFNULL(SUM(COALESCE(sp.published, " + std::string(kVisible) +
                                           ")), 0)" + kSiteProductsFrom);
  bind_scope(totals, scope, context.active_workspace().id);
  totals.executeStep();
  // COUNT(column) skips NULLs, so each figure counts only rows that hold that setting. Of three
  // rows, one published, one hidden and one with just a price, the override count is 2 and the
  // price override count is 1; a row with only a sort order adds to neither.
  SQLite::Statement overrides(context.db, "SELECT COUNT(published), COUNT(price_override_cents) FROM site_products "
                                          "WHERE site_id = ?");
  bind_all(overrides, scope.site_id);
  overrides.executeStep();
  return {{"catalog_count", totals.getColumn(0).getInt64()},
          {"published_count", totals.getColumn(1).getInt64()},
          {"visible_category_count", scope.visible_categories.empty() ? nlohmann::json(nullptr)
                                                                      : nlohmann::json(scope.visible_categories.size())},
          {"override_count", overrides.getColumn(0).getInt64()},
          {"price_override_count", overrides.getColumn(1).getInt64()}};
}

void summary(RequestContext& context) {
  auto scope = site_scope(context);
  context.send_json(200, summary_of(context, scope));
}

// The four settings of one product on one site, as stored (cents for prices).
struct ProductSettings {
  // An empty optional means the site has no setting of its own and is stored as NULL. A published
  // value of 0 is a setting: it hides the product whatever its category says.
  std::optional<std::int64_t> published, price_override_cents, compare_at_cents, sort_order;
  // Decides whether a settings row exists at all: update deletes the row when this holds. A fifth
  // setting must be added here too, or a row holding only that one would be deleted.
  bool empty() const { return !published && !price_override_cents && !compare_at_cents && !sort_order; }
};

std::optional<std::int64_t> stored_number(const SQLite::Column& column) {
  return column.isNull() ? std::nullopt : std::optional<std::int64_t>(column.getInt64());
}

std::optional<std::int64_t> price_setting(const nlohmann::json& value, const char* field) {
  return value.is_null() ? std::nullopt : std::optional<std::int64_t>(cents_of(value, field));
}

// Merges the body into the settings already loaded. A missing field keeps its value, null clears
// it and a value replaces it. With a stored price of 1500, {"sort_order": 3} keeps the 1500, while
// {"price_override": null} removes it.
void apply_settings_body(const nlohmann::json& body, ProductSettings& settings) {
  if (auto it = body.find("published"); it != body.end()) {
    if (!it->is_null() && !it->is_boolean()) throw ApiError::invalid_field("published", "must be true, false or null.");
    settings.published = it->is_null() ? std::nullopt : std::optional<std::int64_t>(it->get<bool>() ? 1 : 0);
  }
  if (auto it = body.find("price_override"); it != body.end()) settings.price_override_cents = price_setting(*it, "price_override");
  if (auto it = body.find("compare_at_price"); it != body.end()) settings.compare_at_cents = price_setting(*it, "compare_at_price");
  if (auto it = body.find("sort_order"); it != body.end()) {
    // The JSON parser keeps 2.0 as a floating-point number, so it is refused here just like 2.5.
    if (!it->is_null() && !it->is_number_integer()) throw ApiError::invalid_field("sort_order", "must be a whole number or null.");
    settings.sort_order = it->is_null() ? std::nullopt : std::optional<std::int64_t>(it->get<std::int64_t>());
  }
}

void require_workspace_product(RequestContext& context, const std::string& product_id) {
  require_workspace_row(context.db, "products", context.active_workspace().id, product_id, "Product not found.");
}

void update(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"published", "price_override", "compare_at_price", "sort_order", "row_version"},
                        "a site product");
  auto expected_version = optional_row_version(body);
  // The route's second group is the product id; the first is the site.
  std::string product_id = context.path_param(2);
  answer_write(context, [&] {
    auto scope = site_scope(context);
    require_workspace_product(context, product_id);
    SQLite::Statement stored(context.db, "SELECT published, price_override_cents, compare_at_cents, sort_order, "
                                         "row_version FROM site_products WHERE site_id = ? AND product_id = ?");
    bind_all(stored, scope.site_id, product_id);
    ProductSettings settings;
    // Stays 0 when no row is stored, so the first saved setting gets version 1. Deleting the row
    // drops its version, and a later setting starts at 1 again.
    std::int64_t version = 0;
    if (stored.executeStep()) {
      settings = {stored_number(stored.getColumn(0)), stored_number(stored.getColumn(1)),
                  stored_number(stored.getColumn(2)), stored_number(stored.getColumn(3))};
      version = stored.getColumn(4).getInt64();
      if (expected_version && *expected_version != version)
        throw ApiError::conflict("concurrency_conflict", "This product changed since you loaded it.",
                                 {{"current_version", version}, {"expected_version", *expected_version}});
    }
    // Must follow the load above: the write below stores all four columns, so applying the body to
    // blank settings would erase those it does not mention.
    apply_settings_body(body, settings);
    // Clearing the last setting removes the row instead of leaving one full of NULLs, which keeps
    // the rule that a row means at least one setting.
    if (settings.empty()) {
      execute(context.db, "DELETE FROM site_products WHERE site_id = ? AND product_id = ?", scope.site_id, product_id);
    } else {
      // ON CONFLICT needs a unique key over site_id and product_id. The version rises on every
      // save that leaves a setting, even when the values are the same as before.
      execute(context.db,
              "INSERT INTO site_products (site_id, product_id, published, price_override_cents, compare_at_cents, "
              "sort_order, row_version, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?) "
              "ON CONFLICT(site_id, product_id) DO UPDATE SET published = excluded.published, "
              "price_override_cents = excluded.price_override_cents, compare_at_cents = excluded.compare_at_cents, "
              "sort_order = excluded.sort_order, row_version = excluded.row_version, updated_at = excluded.updated_at",
              scope.site_id, product_id, settings.published, settings.price_override_cents, settings.compare_at_cents,
              settings.sort_order, version + 1, iso_utc(context.now()));
    }
    return site_product_answer(context, scope, product_id);
  });
}

void reset(RequestContext& context) {
  std::string product_id = context.path_param(2);
  answer_write_without_body(context, [&] {
    auto scope = site_scope(context);
    // Checked before the delete, so an unknown product is reported instead of passing as a delete
    // that matched nothing.
    require_workspace_product(context, product_id);
    execute(context.db, "DELETE FROM site_products WHERE site_id = ? AND product_id = ?", scope.site_id, product_id);
  });
}

// The distinct product ids a bulk body names, each a text.
std::set<std::string> bulk_ids_of(const nlohmann::json& body) {
  // A set, because bulk compares its size with the number of products found: "a", "a", "b" must
  // count as 2 to match the two rows.
  std::set<std::string> ids;
  auto it = body.find("product_ids");
  if (it == body.end() || it->is_null()) return ids;
  if (!it->is_array() || it->size() > kMaxBulkIds)
    throw ApiError::invalid_field("product_ids", "must be a list of at most " + std::to_string(kMaxBulkIds) + " ids.");
  for (const auto& id : *it) {
    if (!id.is_string()) throw ApiError::invalid_field("product_ids", "must hold product ids.");
    ids.insert(id.get<std::string>());
  }
  return ids;
}

void bulk(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"product_ids", "category_id", "published", "clear_override"}, "a bulk change");
  auto ids = bulk_ids_of(body);
  auto category = optional_text_field(body, "category_id", 64);
  if (!category && ids.empty()) throw ApiError::invalid_field("product_ids", "or category_id must name the products.");
  // clear_override takes precedence over published. The optional below then stays empty and is
  // written as NULL, which returns the products to their category's visibility; otherwise 1 or 0
  // is written, an absent published counting as false.
  bool clear = optional_flag(body, "clear_override", false);
  bool publish = sent_flag(body, "published").value_or(false);
  std::optional<int> published;
  if (!clear) published = publish ? 1 : 0;
  const auto& workspace = context.active_workspace();
  answer_write(context, [&] {
    auto scope = site_scope(context);
    nlohmann::json id_list(ids);
    // A category takes precedence when both are sent, and the ids then play no part in the change.
    // The id list travels as one JSON text that json_each unpacks, so thousands of ids need a
    // single parameter.
    std::string targets = category ? "p.category_id = :category" : "p.id IN (SELECT value FROM json_each(:ids))";
    if (!category) {
      // All ids must belong to this workspace or the whole change is refused before anything is
      // written. A category gets no such check; one without products in this workspace simply
      // selects no rows.
      SQLite::Statement known(context.db, "SELECT COUNT(*) FROM products p WHERE p.workspace_id = :workspace AND " + targets);
      known.bind(":workspace", workspace.id);
      known.bind(":ids", id_list.dump());
      known.executeStep();
      if (static_cast<std::size_t>(known.getColumn(0).getInt64()) != ids.size())
        throw ApiError::invalid_field("product_ids", "names a product this workspace does not have.");
    }
    // Only published, the version and the time change on an existing row, so its prices and
    // position survive. A new row starts at version 1 and an existing one goes up from its own
    // number. SQLite needs the WHERE between the SELECT and ON CONFLICT, or it could read the ON
    // as a join condition.
    SQLite::Statement upsert(context.db,
                             "INSERT INTO site_products (site_id, product_id, published, row_version, updated_at) "
                             "SELECT :site, p.id, :published, 1, :now FROM products p WHERE p.workspace_id = :workspace AND " +
                                 targets +
                                 " ON CONFLICT(site_id, product_id) DO UPDATE SET published = excluded.published, "
                                 "row_version = site_products.row_version + 1, updated_at = excluded.updated_at");
    upsert.bind(":site", scope.site_id);
    upsert.bind(":workspace", workspace.id);
    upsert.bind(":now", iso_utc(context.now()));
    // Binding a name without a value binds NULL, the cleared state.
    if (published) upsert.bind(":published", *published); else upsert.bind(":published");
    if (category) upsert.bind(":category", *category); else upsert.bind(":ids", id_list.dump());
    upsert.exec();
    // Clearing can leave rows with no setting, including those the upsert has just inserted for
    // products that had none. They are removed here: a product that had only a published override
    // loses its row, while one that also has a price keeps it at the raised version.
    execute(context.db, "DELETE FROM site_products WHERE site_id = ? AND published IS NULL AND price_override_cents IS NULL "
                        "AND compare_at_cents IS NULL AND sort_order IS NULL", scope.site_id);
    return summary_of(context, scope);
  });
}

}  // namespace

// Reads are open to read-only members and writes need the admin role. The handlers depend on the
// order of the path groups, site first and product second, so a new group must not be put in front
// of them.
void install_site_product_routes(ApiRouter& router) {
  router.get("/api/v1/sites/([^/]+)/products", Access::tenant(Role::read_only), list_answer(site_tables(), list));
  router.get("/api/v1/sites/([^/]+)/products/summary", Access::tenant(Role::read_only), list_answer(site_tables(), summary));
  router.post("/api/v1/sites/([^/]+)/products/bulk", Access::tenant(Role::admin), bulk);
  router.put("/api/v1/sites/([^/]+)/products/([^/]+)", Access::tenant(Role::admin), update);
  router.del("/api/v1/sites/([^/]+)/products/([^/]+)", Access::tenant(Role::admin), reset);
}

}  // namespace qmh::service
