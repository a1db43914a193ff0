// /api/v1/public/{workspace slug}/sites/{site slug}: what a live site shows
// a shopper, without sign-in. Visible categories, the published products at
// the site's prices and its stock rules (each product its own group), its
// published collections. Sold-out products leave the listings when the site
// hides them; a direct read still opens them.
#include <SQLiteCpp/Statement.h>

#include <map>

#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/commerce/collection_rules.h"
#include "rest/commerce/commerce_routes.h"
#include "rest/commerce/public_site.h"
#include "rest/json_body.h"
#include "rest/paging.h"

namespace qmh::service {
namespace {

// Compared with size() after trimming, so it counts bytes: an accented letter in UTF-8 takes two
// or more.
constexpr std::size_t kMaxQueryChars = 200;
constexpr std::int64_t kMaxLimit = 48;
constexpr std::int64_t kMaxOffset = 1000000;
constexpr std::size_t kMaxIds = 100;

// Pieces of SQL put after ORDER BY as they stand. A caller's sort is only a key into this map, so
// its text does not reach the statement. The price orders use the site's override where there is
// one, else the product's own price.
const std::map<std::string, std::string>& product_orders() {
  static const std::map<std::string, std::string> orders = {
      {"featured", "(p.id IN (SELECT value FROM json_each(:featured_ids))) DESC, p.name COLLATE NOCASE"},
      {"newest", "p.created_at DESC"},
      {"price_asc", "COALESCE(sp.price_override_cents, p.price_cents), p.name COLLATE NOCASE"},
      {"price_desc", "COALESCE(sp.price_override_cents, p.price_cents) DESC, p.name COLLATE NOCASE"},
      {"name", "p.name COLLATE NOCASE, p.sku"},
  };
  return orders;
}

// Also checks the sort stored with a collection. The reference points into the static map and
// stays valid after the call.
const std::string& order_of(const std::string& sort) {
  auto order = product_orders().find(sort);
  if (order == product_orders().end()) throw ApiError::invalid_field("sort", "is not a known order.");
  return order->second;
}

Page bounded_page(const httplib::Request& request) {
  return {bounded_query_number(request, "limit", 8, 1, kMaxLimit), bounded_query_number(request, "offset", 0, 0, kMaxOffset)};
}

// Starts with AND because it is added to conditions already there. Only listings and category
// counts use it; one_product and stock leave it out, so a sold-out product can still be opened and
// asked about.
std::string listed_condition(const PublicSite& site) { return site.show_out_of_stock ? "" : " AND p.units_total > 0"; }

// One page of the site's products under extra conditions, bound by `bind`.
template <typename Bind>
nlohmann::json product_page(RequestContext& context, const PublicSite& site, const std::string& where,
                            const std::string& order, const Page& page, Bind bind) {
  // Both statements get the same conditions, so the total fits the rows. `bind` runs once for each
  // and may name only parameters found in `where`: the count has no ORDER BY, and binding a name a
  // statement lacks throws.
  std::string conditions = listed_condition(site) + where;
  SQLite::Statement count(context.db, "SELECT COUNT(*)" + std::string(kSiteProductsFrom) + published_condition() + conditions);
  bind_scope(count, site.scope, site.workspace_id);
  bind(count);
  count.executeStep();
  // Ending on p.id settles ties. Without it, products with the same name could change places
  // between two queries and show on two pages or on none.
  SQLite::Statement rows(context.db, public_product_select() + conditions + " ORDER BY " + order + ", p.id LIMIT :limit OFFSET :offset");
  bind_public(rows, site);
  bind(rows);
  rows.bind(":limit", page.limit);
  rows.bind(":offset", page.offset);
  nlohmann::json items = nlohmann::json::array();
  while (rows.executeStep()) items.push_back(public_product_of(rows, site, context.db));
  // The total is taken before paging: 20 matches at limit 8 and offset 16 give 4 items and a total
  // of 20.
  return page_envelope(std::move(items), count.getColumn(0).getInt64(), page);
}

void categories(RequestContext& context) {
  auto site = public_site(context);
  // The inner query counts under the same conditions as the product listing, so the number fits
  // what a shopper finds there. A visible category without products stays, with a count of 0.
  SQLite::Statement rows(context.db, "SELECT c.id, c.name, (SELECT COUNT(*)" + std::string(kSiteProductsFrom) +
                                         published_condition() + listed_condition(site) +
                                         " AND p.category_id = c.id) FROM categories c WHERE c.workspace_id = :workspace"
                                         " AND (:all_visible = 1 OR c.id IN (SELECT value FROM json_each(:visible)))"
                                         " ORDER BY c.name COLLATE NOCASE, c.id");
  bind_scope(rows, site.scope, site.workspace_id);
  nlohmann::json answer = nlohmann::json::array();
  while (rows.executeStep()) {
    // The slug is worked out from the name on each request and not stored, so renaming a category
    // changes it.
    std::string name = rows.getColumn(1).getString();
    answer.push_back({{"id", rows.getColumn(0).getString()},
                      {"name", name},
                      {"slug", slugify_collection_title(name)},
                      {"image_url", nullptr},
                      {"product_count", rows.getColumn(2).getInt64()}});
  }
  context.send_json(200, answer);
}

void products(RequestContext& context) {
  auto site = public_site(context);
  const auto& request = context.request;
  // An absent sort means featured, but one sent empty is looked up like any other text and
  // refused.
  const auto& order = order_of(request.has_param("sort") ? request.get_param_value("sort") : "featured");
  std::string q = trimmed(request.get_param_value("q"));
  if (q.size() > kMaxQueryChars) throw ApiError::invalid_field("q", "is too long.");
  std::string in_stock = request.get_param_value("in_stock");
  // Only true narrows the list. False and an empty value act as if the parameter were absent:
  // false neither asks for sold-out products nor brings them back on a site that hides them.
  if (!in_stock.empty() && in_stock != "true" && in_stock != "false") throw ApiError::invalid_field("in_stock", "must be true or false.");
  std::string where;
  if (request.has_param("category_id")) where += " AND p.category_id = :category";
  // One bind of :q serves all three places. The backslash named by ESCAPE lets the pattern hold a
  // literal % or _.
  if (!q.empty()) where += " AND (p.name LIKE :q ESCAPE '\\' OR p.sku LIKE :q ESCAPE '\\' OR p.brand LIKE :q ESCAPE '\\')";
  if (in_stock == "true") where += " AND p.units_total > 0";
  context.send_json(200, product_page(context, site, where, order, bounded_page(request), [&](SQLite::Statement& s) {
                      // These two tests have to mirror the ones that built `where`, so that each
                      // parameter is bound exactly when its clause is present.
                      if (request.has_param("category_id")) s.bind(":category", request.get_param_value("category_id"));
                      if (!q.empty()) s.bind(":q", contains_pattern(q));
                    }));
}

nlohmann::json one_product(RequestContext& context, const PublicSite& site, const std::string& id) {
  SQLite::Statement row(context.db, public_product_select() + " AND p.id = :product");
  bind_public(row, site);
  row.bind(":product", id);
  if (!row.executeStep()) throw ApiError::not_found("Product not found.");
  return public_product_of(row, site, context.db);
}

void product(RequestContext& context) {
  auto site = public_site(context);
  context.send_json(200, one_product(context, site, context.path_param(3)));
}

// The same category's other products, featured first.
void related(RequestContext& context) {
  auto site = public_site(context);
  // Opens the product first, so an unknown one ends in a 404 instead of an empty list.
  auto product = one_product(context, site, context.path_param(3));
  std::int64_t limit = bounded_query_number(context.request, "limit", 4, 1, kMaxLimit);
  // IFNULL gives products without a category a text to compare, as NULL equals nothing in SQL. The
  // product itself is left out by its id.
  auto page = product_page(context, site, " AND p.id <> :product AND IFNULL(p.category_id, '') = :category",
                           order_of("featured"), {limit, 0}, [&](SQLite::Statement& s) {
                             s.bind(":product", product["id"].get<std::string>());
                             s.bind(":category", product["category_id"].get<std::string>());
                           });
  context.send_json(200, page["items"]);
}

void stock(RequestContext& context) {
  auto site = public_site(context);
  std::vector<std::string> ids;
  // Takes the text before the first comma, then goes on with the rest until none is left. Empty
  // pieces are skipped, so a,,b, gives a and b.
  for (auto text = context.request.get_param_value("ids"); !text.empty();) {
    auto comma = text.find(',');
    if (!text.substr(0, comma).empty()) ids.push_back(text.substr(0, comma));
    text = comma == std::string::npos ? "" : text.substr(comma + 1);
  }
  // Repeated ids count towards the limit, although the query below answers each product once.
  if (ids.empty() || ids.size() > kMaxIds)
    throw ApiError::invalid_field("ids", "must name from 1 to " + std::to_string(kMaxIds) + " products.");
  // Ids the site does not sell are simply missing from the answer, and no order is promised, so a
  // reader has to match rows by product_id.
  SQLite::Statement rows(context.db, "SELECT p.id, p.units_total, p.reorder_point" + std::string(kSiteProductsFrom) +
                                         published_condition() + " AND p.id IN (SELECT value FROM json_each(:ids))");
  bind_scope(rows, site.scope, site.workspace_id);
  // The ids travel as one JSON array in one parameter, which keeps the statement the same for any
  // number of them.
  rows.bind(":ids", nlohmann::json(ids).dump());
  nlohmann::json answer = nlohmann::json::array();
  while (rows.executeStep()) {
    std::int64_t units = rows.getColumn(1).getInt64();
    answer.push_back({{"product_id", rows.getColumn(0).getString()},
                      {"availability", site_availability(units, rows.getColumn(2).getInt64(), site.scope.low_stock)},
                      {"stock_count", visible_stock_count(site, units)},
                      {"in_stock", units > 0}});
  }
  context.send_json(200, answer);
}

// `answer` holds what the shopper gets, still without product_count; the other members only serve
// to select the products.
struct PublicCollection {
  nlohmann::json answer;
  std::string kind, sort;
  nlohmann::json product_ids;
  CollectionRules rules;
  std::optional<std::int64_t> max_products;
};

// A null slug means every published collection of the site. With a slug there is at most one,
// since the table keeps slugs unique within a site.
std::vector<PublicCollection> published_collections(RequestContext& context, const PublicSite& site, const std::string* slug) {
  SQLite::Statement rows(context.db, "SELECT id, slug, title, description, image_url, kind, product_ids, rules, sort, max_products "
                                     "FROM site_collections WHERE site_id = :site AND published = 1" +
                                         std::string(slug ? " AND slug = :slug" : "") + " ORDER BY position, title");
  rows.bind(":site", site.scope.site_id);
  if (slug) rows.bind(":slug", *slug);
  std::vector<PublicCollection> collections;
  while (rows.executeStep()) {
    PublicCollection c;
    c.answer = {{"id", rows.getColumn(0).getString()},
                {"slug", rows.getColumn(1).getString()},
                {"title", rows.getColumn(2).getString()},
                {"description", rows.getColumn(3).isNull() ? "" : rows.getColumn(3).getString()},
                {"image_url", text_or_null(optional_text(rows.getColumn(4)))}};
    c.kind = rows.getColumn(5).getString();
    c.product_ids = nlohmann::json::parse(rows.getColumn(6).getString());
    c.rules = collection_rules_of(nlohmann::json::parse(rows.getColumn(7).getString()));
    c.sort = rows.getColumn(8).getString();
    if (!rows.getColumn(9).isNull()) c.max_products = rows.getColumn(9).getInt64();
    collections.push_back(std::move(c));
  }
  return collections;
}

// The collection's products on the site: the picked ones in their order, or what its rules match.
nlohmann::json collection_page(RequestContext& context, const PublicSite& site, const PublicCollection& c, Page page) {
  // Manual collections match by the picked ids, all others by their rules; the order and the
  // binding below have to follow the same choice.
  std::string where = c.kind == "manual" ? " AND p.id IN (SELECT value FROM json_each(:picked))" : kCollectionRulesWhere;
  bool picked = c.kind == "manual";
  // For a JSON array the key in json_each is the index, so picked products come in the order they
  // were picked and the stored sort is not used.
  std::string order = picked ? "(SELECT key FROM json_each(:picked) WHERE value = p.id)" : order_of(c.sort);
  if (c.max_products) {
    // Keeps the page within the collection's maximum: with 10 at most, limit 8 and offset 8 leave
    // 2, and offset 16 leaves 0. The lower bound matters because SQLite reads a negative LIMIT as
    // no limit.
    page.limit = std::max<std::int64_t>(0, std::min(page.limit, *c.max_products - page.offset));
  }
  auto answer = product_page(context, site, where, order, page, [&](SQLite::Statement& s) {
    if (picked) s.bind(":picked", c.product_ids.dump());
    else bind_collection_rules(s, c.rules, site.scope.featured_ids);
  });
  // The count knows nothing of the maximum, so 25 matches in a collection of at most 10 are told
  // as 10.
  if (c.max_products) answer["total"] = std::min(answer["total"].get<std::int64_t>(), *c.max_products);
  return answer;
}

nlohmann::json collection_answer(RequestContext& context, const PublicSite& site, const PublicCollection& c) {
  auto answer = c.answer;
  // Only the total is wanted, so the page asks for a single product. Each collection in a list
  // runs its own queries for this.
  answer["product_count"] = collection_page(context, site, c, {1, 0})["total"];
  return answer;
}

void collections(RequestContext& context) {
  auto site = public_site(context);
  nlohmann::json answer = nlohmann::json::array();
  for (const auto& c : published_collections(context, site, nullptr)) answer.push_back(collection_answer(context, site, c));
  context.send_json(200, answer);
}

PublicCollection one_collection(RequestContext& context, const PublicSite& site) {
  auto slug = context.path_param(3);
  auto found = published_collections(context, site, &slug);
  if (found.empty()) throw ApiError::not_found("Collection not found.");
  // front() gives a reference, so without the move the collection would be copied out of the
  // vector.
  return std::move(found.front());
}

void collection(RequestContext& context) {
  auto site = public_site(context);
  context.send_json(200, collection_answer(context, site, one_collection(context, site)));
}

void collection_products(RequestContext& context) {
  auto site = public_site(context);
  auto c = one_collection(context, site);
  auto page = bounded_page(context.request);
  auto answer = collection_page(context, site, c, page);
  // collection_page shortens only its own copy of the page. This puts the requested limit in the
  // answer, so the maximum does not show up as a smaller page size.
  answer["limit"] = page.limit;
  context.send_json(200, answer);
}

}  // namespace

void install_public_catalog_routes(ApiRouter& router) {
  // The groups stop at a slash, so a product's id cannot take in /related, nor a collection's slug
  // /products. Where there is a third group, it is that id or slug.
  const std::string site = "/api/v1/public/([^/]+)/sites/([^/]+)";
  router.get(site + "/categories", Access::anyone(), categories);
  router.get(site + "/products", Access::anyone(), products);
  router.get(site + "/products/([^/]+)", Access::anyone(), product);
  router.get(site + "/products/([^/]+)/related", Access::anyone(), related);
  router.get(site + "/stock", Access::anyone(), stock);
  router.get(site + "/collections", Access::anyone(), collections);
  router.get(site + "/collections/([^/]+)", Access::anyone(), collection);
  router.get(site + "/collections/([^/]+)/products", Access::anyone(), collection_products);
}

}  // namespace qmh::service
