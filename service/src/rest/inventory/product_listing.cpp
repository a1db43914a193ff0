#include "rest/inventory/product_listing.h"

#include <SQLiteCpp/Statement.h>

#include <cmath>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <regex>

#include "clock.h"
#include "db/rowid_set.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/location_check.h"
#include "text/utf8.h"

namespace qmh::service {
namespace {

constexpr std::size_t kMaxSkuFilter = 200;
// The page of a request without query: every product there is.
constexpr std::int64_t kWholeCatalogue = 2147483647;
constexpr std::size_t kMaxQueryChars = 200;
// The search index holds trigrams: shorter texts are looked for row by row.
constexpr std::size_t kIndexedQueryChars = 3;
// Up to this many matches lead, each looked up by its rowid; more are tested
// row by row as the walk in the page's order reaches them, which costs less
// once they are a good part of the workspace.
constexpr std::size_t kLeadingMatches = 2000;

// The text as one phrase of the index's query language: every character literal.
std::string search_phrase(const std::string& text) {
  std::string phrase = "\"";
  for (char c : text) phrase += c == '"' ? std::string("\"\"") : std::string(1, c);
  return phrase + "\"";
}

// The units a product is judged by: at the request's location, else in all.
constexpr const char* kUnitsHere = "IFNULL(here.quantity, 0)";
// The sum over all locations, which the stock triggers keep on the product.
constexpr const char* kUnitsTotal = "p.units_total";

const std::map<std::string, std::string>& sort_orders() {
  static const std::map<std::string, std::string> orders = {
      {"name", "p.name COLLATE NOCASE, p.sku"},
      {"name_desc", "p.name COLLATE NOCASE DESC, p.sku DESC"},
      {"category", "c.name IS NULL, c.name COLLATE NOCASE, p.name COLLATE NOCASE, p.sku"},
      {"category_desc", "c.name IS NULL, c.name COLLATE NOCASE DESC, p.name COLLATE NOCASE, p.sku"},
      {"quantity_asc", "units, p.name COLLATE NOCASE, p.sku"},
      {"quantity_desc", "units DESC, p.name COLLATE NOCASE, p.sku"},
      {"price_asc", "p.price_cents, p.name COLLATE NOCASE, p.sku"},
      {"price_desc", "p.price_cents DESC, p.name COLLATE NOCASE, p.sku"},
      {"cost_asc", "p.cost_cents IS NULL, p.cost_cents, p.name COLLATE NOCASE, p.sku"},
      {"cost_desc", "p.cost_cents IS NULL, p.cost_cents DESC, p.name COLLATE NOCASE, p.sku"},
      {"updated", "p.updated_at DESC, p.name COLLATE NOCASE, p.sku"},
      {"updated_asc", "p.updated_at, p.name COLLATE NOCASE, p.sku"},
      {"newest", "p.created_at DESC, p.name COLLATE NOCASE, p.sku"},
      {"sku", "p.sku"},
  };
  return orders;
}

std::string iso_bound(const httplib::Request& request, const char* name, bool upper) {
  auto seconds = parse_iso_instant(request.get_param_value(name));
  if (!seconds) throw ApiError::invalid_field(name, "must be an ISO 8601 timestamp with a time zone.");
  // Stored times have whole seconds: round the bound inwards.
  return iso_utc(static_cast<std::int64_t>(upper ? std::floor(*seconds) : std::ceil(*seconds)));
}

using Binder = std::function<void(SQLite::Statement&)>;

// The products whose searched texts hold the text, of every workspace.
RowidSet matching_rowids(SQLite::Database& db, const std::string& text) {
  const bool indexed = character_count(text) >= kIndexedQueryChars;
  // Too short for the trigrams: one pass over the texts the index keeps, which
  // hold every searched field, rather than eight columns and the serials per
  // product. They are read from the index's own content table: a scan through
  // the virtual table costs four times as much.
  PreparedStatement rows(db, indexed ? "SELECT rowid FROM product_search WHERE product_search MATCH ?"
                                     : "SELECT id FROM product_search_content WHERE c0 LIKE ? ESCAPE '\\'");
  rows.bind(1, indexed ? search_phrase(text) : contains_pattern(text));
  std::vector<std::int64_t> rowids;
  while (rows.executeStep()) rowids.push_back(rows.getColumn(0).getInt64());
  return RowidSet(std::move(rowids));
}

}  // namespace

std::optional<double> parse_iso_instant(const std::string& text) {
  static const std::regex kInstant(
      R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(\.\d{1,9})?(Z|([+-])(\d{2}):(\d{2}))$)");
  std::smatch m;
  if (!std::regex_match(text, m, kInstant)) return std::nullopt;
  std::tm parts{};
  parts.tm_year = std::stoi(m[1]) - 1900;
  parts.tm_mon = std::stoi(m[2]) - 1;
  parts.tm_mday = std::stoi(m[3]);
  parts.tm_hour = std::stoi(m[4]);
  parts.tm_min = std::stoi(m[5]);
  parts.tm_sec = std::stoi(m[6]);
  if (parts.tm_mon > 11 || parts.tm_mday < 1 || parts.tm_mday > 31 || parts.tm_hour > 23 || parts.tm_min > 59 ||
      parts.tm_sec > 59)
    return std::nullopt;
  std::tm normalized = parts;
  double seconds = static_cast<double>(timegm(&normalized));
  if (normalized.tm_mday != parts.tm_mday) return std::nullopt;  // no 31 September
  if (m[7].matched) seconds += std::stod("0" + m[7].str());
  if (m[9].matched) {
    int offset = std::stoi(m[10]) * 3600 + std::stoi(m[11]) * 60;
    seconds -= m[9] == "+" ? offset : -offset;
  }
  return seconds;
}

ProductListing list_products(SQLite::Database& db, const std::string& workspace_id,
                             const httplib::Request& request) {
  ProductListing listing;
  // Without any query the whole catalogue, as a storefront's catalogue reads it.
  listing.page = request.params.empty() ? Page{kWholeCatalogue, 0} : page_of(request, {50, 200});
  if (request.has_param("location_id")) {
    listing.location_id = request.get_param_value("location_id");
    require_location(db, workspace_id, *listing.location_id);
  }
  std::string sort = request.has_param("sort") ? request.get_param_value("sort") : "name";
  auto order = sort_orders().find(sort);
  if (order == sort_orders().end()) throw ApiError::invalid_field("sort", "is not a known order.");

  const std::string text = request.get_param_value("q");
  if (text.size() > kMaxQueryChars * 4) throw ApiError::invalid_field("q", "is too long.");
  // The text is matched once; the count and the page then read only the matches.
  std::optional<RowidSet> matches;
  if (!text.empty()) matches = matching_rowids(db, text);
  const bool matches_lead = matches && matches->size() <= kLeadingMatches;
  std::vector<Binder> binders;
  // When the matches lead, the "+" keeps the planner off the workspace's index.
  std::string where = matches_lead ? " WHERE +p.workspace_id = :workspace" : " WHERE p.workspace_id = :workspace";
  binders.push_back([&](SQLite::Statement& s) { s.bind(":workspace", workspace_id); });
  const char* units = listing.location_id ? kUnitsHere : kUnitsTotal;

  if (matches_lead) {
    where += " AND p.rowid IN (SELECT value FROM json_each(:matches))";
    binders.push_back([list = matches->list()](SQLite::Statement& s) { s.bind(":matches", list); });
  } else if (matches) {
    where += " AND in_rowid_set(p.rowid, :matches)";
    binders.push_back([&](SQLite::Statement& s) { matches->bind_set(s, ":matches"); });
  }
  if (request.has_param("category_id")) {
    where += " AND p.category_id = :category";
    binders.push_back([value = request.get_param_value("category_id")](SQLite::Statement& s) {
      s.bind(":category", value);
    });
  }
  if (request.has_param("stock")) {
    std::string stock = request.get_param_value("stock");
    if (stock == "out_of_stock")
      where += std::string(" AND ") + units + " <= 0";
    else if (stock == "low_stock")
      where += std::string(" AND ") + units + " > 0 AND " + units + " <= p.reorder_point";
    else if (stock == "in_stock")
      where += std::string(" AND ") + units + " > p.reorder_point";
    else
      throw ApiError::invalid_field("stock", "must be in_stock, low_stock or out_of_stock.");
  }
  if (request.has_param("updated_from")) {
    where += " AND p.updated_at >= :from";
    binders.push_back([bound = iso_bound(request, "updated_from", false)](SQLite::Statement& s) {
      s.bind(":from", bound);
    });
  }
  if (request.has_param("updated_to")) {
    where += " AND p.updated_at <= :to";
    binders.push_back([bound = iso_bound(request, "updated_to", true)](SQLite::Statement& s) {
      s.bind(":to", bound);
    });
  }
  if (std::size_t count = request.get_param_value_count("sku"); count > 0) {
    if (count > kMaxSkuFilter) throw ApiError::invalid_field("sku", "may be given at most 200 times.");
    where += " AND p.sku COLLATE NOCASE IN (";
    for (std::size_t i = 0; i < count; ++i) {
      // Parameter names are made here from the index, never from the request.
      std::string name = ":sku" + std::to_string(i);
      where += (i ? ", " : "") + name;
      binders.push_back([name, value = request.get_param_value("sku", i)](SQLite::Statement& s) {
        s.bind(name, value);
      });
    }
    where += ")";
  }

  // Joins only where a filter or the order reads them: the count of a plain list is one index walk.
  const bool stock_filter = request.has_param("stock");
  const std::string category_join = " LEFT JOIN categories c ON c.id = p.category_id";
  const std::string here_join =
      listing.location_id ? " LEFT JOIN product_stock here ON here.product_id = p.id AND here.location_id = :location" : "";
  auto bind_all = [&](SQLite::Statement& statement, bool with_here) {
    for (const auto& bind : binders) bind(statement);
    if (with_here && listing.location_id) statement.bind(":location", *listing.location_id);
  };

  if (matches && matches->empty()) return listing;
  SQLite::Statement count(db, "SELECT COUNT(*) FROM products p" + (stock_filter ? here_join : "") + where);
  bind_all(count, stock_filter);
  count.executeStep();
  listing.total = count.getColumn(0).getInt64();

  SQLite::Statement page(db, std::string("SELECT p.id, ") + units + " AS units FROM products p" + category_join +
                                 here_join + where + " ORDER BY " + order->second + ", p.id LIMIT :limit OFFSET :offset");
  bind_all(page, true);
  page.bind(":limit", listing.page.limit);
  page.bind(":offset", listing.page.offset);
  while (page.executeStep()) listing.ids.push_back(page.getColumn(0).getString());
  return listing;
}

}  // namespace qmh::service
