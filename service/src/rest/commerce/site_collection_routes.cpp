// /api/v1/sites/{id}/collections: a site's collections, hand-picked (the
// products in their order) or by rules over what the site publishes. Each
// answers how many products it holds now: the picked products the site
// still publishes, or the published products its rules match, cut to
// max_products. At most 50 a site; an address is unique in its site. Members
// read; owners and admins write.
#include <SQLiteCpp/Statement.h>

#include <array>
#include <map>
#include <set>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/commerce/collection_rules.h"
#include "rest/commerce/commerce_routes.h"
#include "rest/commerce/site_rules.h"
#include "rest/commerce/site_scope.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/json_body_flags.h"
#include "rest/paging.h"
#include "rest/versioned_update.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

constexpr std::int64_t kCollectionsPerSite = 50;
// Bounds both the length of product_ids and the value of max_products. The refusal in change_of
// spells out 200, so that text must follow a change here.
constexpr std::int64_t kProductLimit = 200;
constexpr std::int64_t kMaxSample = 24;

// The orders a create or update accepts. sample_orders holds the same six names, and a name added
// here needs an entry there before preview takes it.
constexpr std::array<std::string_view, 6> kSorts = {"manual", "featured", "newest", "price_asc", "price_desc", "name"};

// What a create or update body says; absent members are nothing.
struct CollectionChange {
  std::optional<std::string> title, slug, kind, sort;
  // The outer optional says whether the member was sent, the inner one whether it holds a value.
  // For max_products, a body without it leaves the outer empty and update keeps the column; a null
  // gives an outer value with nothing inside, and update clears the column; 12 fills both.
  std::optional<std::optional<std::string>> description, image_url;
  std::optional<nlohmann::json> product_ids;
  std::optional<CollectionRules> rules;
  std::optional<std::optional<std::int64_t>> max_products;
  std::optional<bool> published;
  std::optional<std::int64_t> position;
};

std::optional<std::int64_t> whole_or_null(const nlohmann::json& value, const char* field, std::int64_t min, std::int64_t max) {
  if (value.is_null()) return std::nullopt;
  if (!value.is_number_integer() || value.get<std::int64_t>() < min || value.get<std::int64_t>() > max)
    throw ApiError::invalid_field(field, "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ".");
  return value.get<std::int64_t>();
}

std::optional<std::string> web_address(const nlohmann::json& body) {
  auto address = optional_text_field(body, "image_url", 2048);
  if (address && address->rfind("https://", 0) != 0 && address->rfind("http://", 0) != 0)
    throw ApiError::invalid_field("image_url", "must be an absolute http or https address.");
  return address;
}

// Checks each member by itself and reads no database. Create and update share it, so a missing
// title, kind or sort is left for create to refuse, and what spans several members is left to
// require_sound.
CollectionChange change_of(const nlohmann::json& body) {
  CollectionChange change;
  if (body.contains("title")) change.title = trimmed(required_text_field(body, "title", 120));
  // A slug sent without a value becomes empty text rather than absent. Create then makes one from
  // the title, and update keeps the stored one.
  if (body.contains("slug")) change.slug = optional_text_field(body, "slug", 63).value_or("");
  if (body.contains("description")) change.description = optional_text_field(body, "description", 2000);
  if (body.contains("image_url")) change.image_url = web_address(body);
  if (body.contains("kind")) {
    change.kind = required_text_field(body, "kind", 10);
    if (*change.kind != "manual" && *change.kind != "rules") throw ApiError::invalid_field("kind", "must be manual or rules.");
  }
  if (body.contains("sort")) {
    change.sort = required_text_field(body, "sort", 20);
    if (std::find(kSorts.begin(), kSorts.end(), *change.sort) == kSorts.end())
      throw ApiError::invalid_field("sort", "is not a known order.");
  }
  if (body.contains("product_ids")) {
    const auto& ids = body["product_ids"];
    if (!ids.is_array() || ids.size() > static_cast<std::size_t>(kProductLimit))
      throw ApiError::invalid_field("product_ids", "must be a list of at most 200 product ids.");
    for (const auto& id : ids)
      if (!id.is_string()) throw ApiError::invalid_field("product_ids", "must hold product ids.");
    // Kept as sent, order and repeats included; whether the workspace has these products is asked
    // later by require_workspace_products.
    change.product_ids = ids;
  }
  if (body.contains("rules")) change.rules = collection_rules_of(body["rules"]);
  if (body.contains("max_products")) change.max_products = whole_or_null(body["max_products"], "max_products", 1, kProductLimit);
  change.published = sent_flag(body, "published");
  // There is a single optional here, so a null position counts as not sent: create picks its
  // default and update leaves the column alone.
  if (body.contains("position")) change.position = whole_or_null(body["position"], "position", 0, 10000);
  return change;
}

void require_workspace_products(RequestContext& context, const nlohmann::json& ids) {
  // The set drops repeats because the query finds a product once however often it is named: the
  // same id sent twice finds 1 and would fail against a length of 2. An empty list compares 0 with
  // 0 and passes. Each element is converted to a string, so the ids must have been through
  // change_of first.
  std::set<std::string> distinct(ids.begin(), ids.end());
  SQLite::Statement known(context.db, "SELECT COUNT(*) FROM products WHERE workspace_id = ? AND id IN (SELECT value FROM json_each(?))");
  bind_all(known, context.active_workspace().id, nlohmann::json(distinct).dump());
  known.executeStep();
  if (static_cast<std::size_t>(known.getColumn(0).getInt64()) != distinct.size())
    throw ApiError::invalid_field("product_ids", "names a product this workspace does not have.");
}

// except_id leaves out the collection being updated, so it does not clash with its own address.
void require_slug_free(RequestContext& context, const std::string& site_id, const std::string& slug, const std::string& except_id) {
  SQLite::Statement row(context.db, "SELECT 1 FROM site_collections WHERE site_id = ? AND slug = ? AND id <> ?");
  bind_all(row, site_id, slug, except_id);
  if (row.executeStep())
    throw ApiError::conflict("slug_taken", "A collection with this address already exists on this site.", {{"slug", slug}});
}

// collection_of reads these by index, 0 to 15, so the order here and the indexes there change
// together.
constexpr const char* kColumns =
    "id, site_id, slug, title, description, image_url, kind, product_ids, rules, sort, max_products, published, "
    "position, row_version, created_at, updated_at";

// How many products a collection holds on the site now.
std::int64_t product_count(RequestContext& context, const SiteScope& scope, const std::string& kind,
                           const nlohmann::json& product_ids, const CollectionRules& rules,
                           std::optional<std::int64_t> max_products) {
  // Both kinds are counted over the published products of the scope, so a picked product the site
  // has stopped publishing drops out of the count while staying in product_ids. IN tests
  // membership, so a repeated pick counts once.
  std::string where = kind == "manual" ? " AND p.id IN (SELECT value FROM json_each(:picked))" : kCollectionRulesWhere;
  SQLite::Statement count(context.db, std::string("SELECT COUNT(*)") + kSiteProductsFrom + " AND COALESCE(sp.published, " +
                                          kVisible + ") = 1" + where);
  bind_scope(count, scope, context.active_workspace().id);
  // Must follow the same choice as the condition above, since :picked belongs to the manual text
  // and the other branch fills the rules' parameters.
  if (kind == "manual") count.bind(":picked", product_ids.dump());
  else bind_collection_rules(count, rules, scope.featured_ids);
  count.executeStep();
  std::int64_t held = count.getColumn(0).getInt64();
  // The cap is applied after counting, for both kinds: 30 held with a cap of 12 answers 12, and 8
  // held answers 8.
  return max_products ? std::min(held, *max_products) : held;
}

// Runs a count query for the row it is given, so a list costs one more statement for each
// collection.
nlohmann::json collection_of(RequestContext& context, const SiteScope& scope, SQLite::Statement& row) {
  auto text = [&](int column) { return text_or_null(optional_text(row.getColumn(column))); };
  auto product_ids = nlohmann::json::parse(row.getColumn(7).getString());
  // Stored rules pass through the same reader as a request body, so a stricter reader also affects
  // collections already saved.
  auto rules = collection_rules_of(nlohmann::json::parse(row.getColumn(8).getString()));
  std::optional<std::int64_t> max_products;
  if (!row.getColumn(10).isNull()) max_products = row.getColumn(10).getInt64();
  std::string kind = row.getColumn(6).getString();
  return {{"id", row.getColumn(0).getString()},
          {"site_id", row.getColumn(1).getString()},
          {"slug", row.getColumn(2).getString()},
          {"title", row.getColumn(3).getString()},
          {"description", text(4)},
          {"image_url", text(5)},
          {"kind", kind},
          {"product_ids", product_ids},
          {"rules", collection_rules_wire(rules)},
          {"sort", row.getColumn(9).getString()},
          {"max_products", max_products ? nlohmann::json(*max_products) : nlohmann::json(nullptr)},
          {"published", row.getColumn(11).getInt() != 0},
          {"position", row.getColumn(12).getInt64()},
          {"product_count", product_count(context, scope, kind, product_ids, rules, max_products)},
          {"row_version", row.getColumn(13).getInt64()},
          {"created_at", row.getColumn(14).getString()},
          {"updated_at", row.getColumn(15).getString()}};
}

// The site must match as well as the id, so a collection of another site is not found here. Create
// and update also use this to read back what they wrote, which gives their answers the stored
// version and a fresh product count.
nlohmann::json collection_answer(RequestContext& context, const SiteScope& scope, const std::string& id) {
  SQLite::Statement row(context.db, std::string("SELECT ") + kColumns + " FROM site_collections WHERE id = ? AND site_id = ?");
  bind_all(row, id, scope.site_id);
  if (!row.executeStep()) throw ApiError::not_found("Collection not found.");
  return collection_of(context, scope, row);
}

// Judges kind, product_ids, rules and sort together, because members that pass change_of one by
// one may still not fit each other. It expects the whole collection in the shape it is answered
// in, not just the sent members.
void require_sound(const nlohmann::json& collection) {
  if (auto problem = collection_problem(collection["kind"].get<std::string>(), collection["product_ids"],
                                        collection_rules_of(collection["rules"]), collection["sort"].get<std::string>()))
    throw ApiError(422, "invalid_collection", *problem);
}

std::string checked_slug(const std::string& slug) {
  // Serves create, where a title may yield no address; update passes over an empty slug before it
  // gets here.
  if (slug.empty()) throw ApiError::invalid_field("slug", "is required: the title gives none.");
  if (auto problem = site_slug_problem(slug)) throw ApiError::invalid_field("slug", *problem);
  return slug;
}

void list(RequestContext& context) {
  auto scope = site_scope(context);
  // Several collections may share a position; the title, with ASCII case ignored, then decides,
  // and the id settles what is left.
  SQLite::Statement rows(context.db, std::string("SELECT ") + kColumns +
                                         " FROM site_collections WHERE site_id = ? ORDER BY position, title COLLATE NOCASE, id");
  bind_all(rows, scope.site_id);
  nlohmann::json collections = nlohmann::json::array();
  while (rows.executeStep()) collections.push_back(collection_of(context, scope, rows));
  context.send_json(200, collections);
}

void write_collection(RequestContext& context, const nlohmann::json& c, bool insert) {
  // The null test has to come first, since reading a JSON null as a string or a number throws.
  auto description = c["description"].is_null() ? std::optional<std::string>() : std::optional<std::string>(c["description"].get<std::string>());
  auto image_url = c["image_url"].is_null() ? std::optional<std::string>() : std::optional<std::string>(c["image_url"].get<std::string>());
  auto max_products = c["max_products"].is_null() ? std::optional<std::int64_t>() : std::optional<std::int64_t>(c["max_products"].get<std::int64_t>());
  // The version starts as the literal 1 in the statement, which is why the collection built by
  // create has no row_version member.
  if (insert)
    execute(context.db,
            "INSERT INTO site_collections (id, site_id, slug, title, description, image_url, kind, product_ids, rules, sort, "
            "max_products, published, position, row_version, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?)",
            c["id"].get<std::string>(), c["site_id"].get<std::string>(), c["slug"].get<std::string>(), c["title"].get<std::string>(),
            description, image_url, c["kind"].get<std::string>(), c["product_ids"].dump(), c["rules"].dump(), c["sort"].get<std::string>(),
            max_products, c["published"].get<bool>() ? 1 : 0, c["position"].get<std::int64_t>(), c["created_at"].get<std::string>(),
            c["updated_at"].get<std::string>());
}

void create(RequestContext& context) {
  auto body = json_object_body(context.request);
  // row_version is not among the names, so sending one here is refused; only update compares
  // versions.
  refuse_unknown_fields(body, {"title", "slug", "description", "image_url", "kind", "product_ids", "rules", "sort", "max_products", "published", "position"}, "a collection");
  auto change = change_of(body);
  if (!change.title) throw ApiError::invalid_field("title", "is required.");
  if (!change.kind) throw ApiError::invalid_field("kind", "is required.");
  if (!change.sort) throw ApiError::invalid_field("sort", "is required.");
  // What the body alone can show is checked above. The checks that read the database sit in the
  // callback, next to the insert they guard.
  create_once(context, body, [&] {
    auto scope = site_scope(context);
    SQLite::Statement count(context.db, "SELECT COUNT(*) FROM site_collections WHERE site_id = ?");
    bind_all(count, scope.site_id);
    count.executeStep();
    // Used twice: against the limit, and as the position when none is sent. With three collections
    // present the new one gets 3, which follows 0, 1 and 2.
    std::int64_t existing = count.getColumn(0).getInt64();
    if (existing >= kCollectionsPerSite)
      throw ApiError::conflict("collection_cap", "This site has reached its collection limit.", {{"collectionCap", kCollectionsPerSite}});
    // The address made from the title goes through the same check as a sent one.
    std::string slug = checked_slug(change.slug && !change.slug->empty() ? *change.slug : slugify_collection_title(*change.title));
    require_slug_free(context, scope.site_id, slug, "");
    auto product_ids = change.product_ids.value_or(nlohmann::json::array());
    require_workspace_products(context, product_ids);
    // One reading of the clock fills both times, so a new collection starts with created_at equal
    // to updated_at.
    std::string now = iso_utc(context.now());
    // Built in the answer's shape so that require_sound and write_collection can both read it. The
    // value_or(std::nullopt) calls fold "not sent" and "sent as null" into one null, a difference
    // that matters only to update.
    nlohmann::json collection = {
        {"id", random_uuid()}, {"site_id", scope.site_id}, {"slug", slug}, {"title", *change.title},
        {"description", text_or_null(change.description.value_or(std::nullopt))},
        {"image_url", text_or_null(change.image_url.value_or(std::nullopt))}, {"kind", *change.kind},
        {"product_ids", product_ids}, {"rules", collection_rules_wire(change.rules.value_or(CollectionRules{}))},
        {"sort", *change.sort},
        {"max_products", change.max_products.value_or(std::nullopt) ? nlohmann::json(**change.max_products) : nlohmann::json(nullptr)},
        {"published", change.published.value_or(true)}, {"position", change.position.value_or(existing)},
        {"created_at", now}, {"updated_at", now}};
    require_sound(collection);
    write_collection(context, collection, true);
    return StoredAnswer{201, collection_answer(context, scope, collection["id"].get<std::string>())};
  });
}

void update(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"title", "slug", "description", "image_url", "kind", "product_ids", "rules", "sort", "max_products", "published", "position", "row_version"}, "a collection");
  auto change = change_of(body);
  auto expected_version = optional_row_version(body);
  // The first capture is the site and the second the collection.
  std::string id = context.path_param(2);
  answer_write(context, [&] {
    auto scope = site_scope(context);
    auto stored = collection_answer(context, scope, id);
    std::int64_t version = stored["row_version"];
    // A body without row_version skips this comparison. The refusal carries both versions, so the
    // client can see which one it was holding.
    if (expected_version && *expected_version != version)
      throw ApiError::conflict("concurrency_conflict", "This collection changed since you opened it.",
                               {{"current_version", version}, {"expected_version", *expected_version}});
    // next is the collection as it would stand after the update, for require_sound to judge.
    // columns holds the sent members alone, so the others are not written.
    auto next = stored;
    std::vector<ColumnValue> columns;
    // Keeps next and columns in step: wire is the JSON value, value the column's text, and an
    // empty value stands for NULL. A published of true goes in as JSON true and as the text "1".
    auto set = [&](const char* column, const nlohmann::json& wire, std::optional<std::string> value) {
      next[column] = wire;
      columns.push_back({column, std::move(value)});
    };
    // The stored address sent back unchanged is neither checked nor written, so a client may
    // return the whole collection with one member edited.
    if (change.slug && !change.slug->empty() && *change.slug != stored["slug"]) {
      set("slug", checked_slug(*change.slug), checked_slug(*change.slug));
      require_slug_free(context, scope.site_id, *change.slug, id);
    }
    if (change.title) set("title", *change.title, *change.title);
    if (change.description) set("description", text_or_null(*change.description), *change.description);
    if (change.image_url) set("image_url", text_or_null(*change.image_url), *change.image_url);
    if (change.kind) set("kind", *change.kind, *change.kind);
    if (change.sort) set("sort", *change.sort, *change.sort);
    // Only a sent list is looked up in the workspace. Stored picks are not, so a product that has
    // since gone does not block a change of title.
    if (change.product_ids) {
      require_workspace_products(context, *change.product_ids);
      set("product_ids", *change.product_ids, change.product_ids->dump());
    }
    if (change.rules) set("rules", collection_rules_wire(*change.rules), collection_rules_wire(*change.rules).dump());
    if (change.max_products)
      set("max_products", *change.max_products ? nlohmann::json(**change.max_products) : nlohmann::json(nullptr),
          *change.max_products ? std::optional<std::string>(std::to_string(**change.max_products)) : std::nullopt);
    if (change.published) set("published", *change.published, *change.published ? "1" : "0");
    if (change.position) set("position", *change.position, std::to_string(*change.position));
    // Runs on the merged collection and before the write: a body with just a new kind is judged
    // against the stored products, rules and sort.
    require_sound(next);
    update_versioned(context.db, {"site_collections", "site_id", scope.site_id, id}, columns, expected_version, iso_utc(context.now()));
    return collection_answer(context, scope, id);
  });
}

void remove(RequestContext& context) {
  std::string id = context.path_param(2);
  answer_write_without_body(context, [&] {
    auto scope = site_scope(context);
    // No deleted row means either an unknown id or a collection of another site; both give the
    // same 404 without a read beforehand.
    if (execute(context.db, "DELETE FROM site_collections WHERE id = ? AND site_id = ?", id, scope.site_id) == 0)
      throw ApiError::not_found("Collection not found.");
  });
}

// preview looks up the sent name and appends the text found here to its SQL. A preview has no
// picked list to follow, so "manual" falls back to the order by name. The price orders use the
// site's override where there is one, the same price the sample shows.
const std::map<std::string, std::string>& sample_orders() {
  static const std::map<std::string, std::string> orders = {
      {"featured", "(p.id IN (SELECT value FROM json_each(:featured_ids))) DESC, p.name COLLATE NOCASE"},
      {"newest", "p.created_at DESC"},
      {"price_asc", "COALESCE(sp.price_override_cents, p.price_cents)"},
      {"price_desc", "COALESCE(sp.price_override_cents, p.price_cents) DESC"},
      {"name", "p.name COLLATE NOCASE"},
      {"manual", "p.name COLLATE NOCASE"},
  };
  return orders;
}

// Tries rules on the site without saving anything, and answers a full count with a short sample.
// It takes no max_products, so a saved collection with a cap can report fewer products than its
// preview did.
void preview(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"rules", "sort", "sample_size"}, "a preview");
  auto rules = collection_rules_of(body.value("rules", nlohmann::json::object()));
  std::string sort = optional_text_field(body, "sort", 20).value_or("featured");
  auto order = sample_orders().find(sort);
  if (order == sample_orders().end()) throw ApiError::invalid_field("sort", "is not a known order.");
  std::int64_t sample_size = body.contains("sample_size") ? *whole_or_null(body["sample_size"], "sample_size", 1, kMaxSample) : 6;
  auto scope = site_scope(context);
  std::string published = std::string(" AND COALESCE(sp.published, ") + kVisible + ") = 1";
  // The count and the sample share the same joins and conditions and so need the same values;
  // binding both here keeps them on the same products. :limit is bound apart because only the
  // sample has it.
  auto bind = [&](SQLite::Statement& statement) {
    bind_scope(statement, scope, context.active_workspace().id);
    bind_collection_rules(statement, rules, scope.featured_ids);
  };
  SQLite::Statement count(context.db, std::string("SELECT COUNT(*)") + kSiteProductsFrom + published + kCollectionRulesWhere);
  bind(count);
  count.executeStep();
  // A product without stock rows sums to NULL, which IFNULL turns into 0 units. The image is the
  // one with the lowest position, or NULL when there is none. Ending the order with p.id keeps
  // products of equal price or name in the same sequence on each call.
  SQLite::Statement rows(context.db,
                         std::string("SELECT p.id, p.sku, p.name, COALESCE(sp.price_override_cents, p.price_cents), "
                                     "IFNULL((SELECT SUM(s.quantity) FROM product_stock s WHERE s.product_id = p.id), 0), p.reorder_point, "
                                     "(SELECT i.url FROM product_images i WHERE i.product_id = p.id ORDER BY i.position LIMIT 1)") +
                             kSiteProductsFrom + published + kCollectionRulesWhere + " ORDER BY " + order->second + ", p.id LIMIT :limit");
  bind(rows);
  rows.bind(":limit", sample_size);
  nlohmann::json sample = nlohmann::json::array();
  while (rows.executeStep())
    sample.push_back({{"id", rows.getColumn(0).getString()},
                      {"sku", rows.getColumn(1).getString()},
                      {"title", rows.getColumn(2).getString()},
                      {"price", static_cast<double>(rows.getColumn(3).getInt64()) / 100},
                      {"availability", site_availability(rows.getColumn(4).getInt64(), rows.getColumn(5).getInt64(), scope.low_stock)},
                      {"image_url", text_or_null(optional_text(rows.getColumn(6)))}});
  // product_count is not cut to the sample: 40 matches with a sample size of 6 answer 40 and six
  // products.
  context.send_json(200, {{"product_count", count.getColumn(0).getInt64()}, {"sample", sample}});
}

}  // namespace

// Each capture takes one path segment: the first is the site, the second the collection id that
// update and remove read. Preview is a post but writes nothing, so it asks for read_only like the
// list, while create, update and remove ask for admin. No post route takes a collection id, so
// "preview" is not mistaken for one.
void install_site_collection_routes(ApiRouter& router) {
  router.get("/api/v1/sites/([^/]+)/collections", Access::tenant(Role::read_only), list_answer(site_tables(), list));
  router.post("/api/v1/sites/([^/]+)/collections", Access::tenant(Role::admin), create);
  router.post("/api/v1/sites/([^/]+)/collections/preview", Access::tenant(Role::read_only), preview);
  router.put("/api/v1/sites/([^/]+)/collections/([^/]+)", Access::tenant(Role::admin), update);
  router.del("/api/v1/sites/([^/]+)/collections/([^/]+)", Access::tenant(Role::admin), remove);
}

}  // namespace qmh::service
