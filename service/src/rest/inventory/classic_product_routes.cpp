// The older screens' products. The list pages by keyset in the order of
// name, SKU and id, the index's order, so every page costs the same; its
// cursor is the last row's position, signed and scoped to the workspace.
// Creates and quantity raises give the product a store serial for every
// unit on hand; quantities are the total, booked at the primary store.
#include "rest/inventory/classic_product_routes.h"

#include <SQLiteCpp/Statement.h>

#include <charconv>
#include <map>
#include <sstream>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/cursor_token.h"
#include "rest/idempotency.h"
#include "rest/inventory/classic_product_answer.h"
#include "rest/inventory/classic_product_write.h"
#include "rest/inventory/product_answer.h"
#include "rest/inventory/product_sku.h"
#include "rest/inventory/store_serials.h"
#include "rest/json_body.h"
#include "rest/stock/product_stock.h"
#include "rest/stock/stock_ledger.h"
#include "rest/versioned_update.h"
#include "rest/write_answer.h"
#include "service_state.h"

namespace qmh::service {
namespace {

constexpr std::int64_t kDefaultLimit = 50;
// A larger limit is lowered to this, not refused: 500 gives pages of 200.
constexpr std::int64_t kMaxLimit = 200;
constexpr std::size_t kMaxQueryChars = 200;

// The fields a search may name, each with its condition; ?1 is the search pattern, ?2 the text itself.
const std::map<std::string, const char*>& search_conditions() {
  // A field name from the request only looks up a piece here and never enters the SQL text itself.
  // The numbered parameters let several conditions share one bound value.
  static const std::map<std::string, const char*> conditions = {
      {"name", "p.name LIKE ?1 ESCAPE '\\'"},
      {"sku", "p.sku LIKE ?1 ESCAPE '\\'"},
      {"serial_number", "p.vendor_serial_number LIKE ?1 ESCAPE '\\'"},
      {"store_serial_numbers",
       "EXISTS (SELECT 1 FROM product_serials s WHERE s.product_id = p.id AND s.retired_at IS NULL "
       "AND s.store_serial LIKE ?1 ESCAPE '\\')"},
      {"product_id", "p.id = ?2"},
  };
  return conditions;
}

std::vector<std::string> split_commas(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  // "name, sku" gives two parts; the empty part in "name,,sku" is kept, and the field lookup then
  // refuses it.
  for (std::string part; std::getline(stream, part, ',');) parts.push_back(trimmed(part));
  return parts;
}

std::int64_t limit_of(const httplib::Request& request) {
  if (!request.has_param("limit")) return kDefaultLimit;
  std::string text = request.get_param_value("limit");
  std::int64_t limit = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), limit);
  // from_chars stops at the first character that is no digit, so the end must be checked too:
  // "10x" is refused, as are "-3", "+5" and a number too large for 64 bits.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || limit < 1)
    throw ApiError::invalid_field("limit", "must be a whole number of 1 or more.");
  return std::min(limit, kMaxLimit);
}

// The SQL of the list's conditions, made of fixed pieces; the values go to `binds` in order after ?1 and ?2.
struct ListQuery {
  std::string where;
  std::string pattern;
  std::string text;
  std::vector<std::string> binds;
};

ListQuery list_query(const httplib::Request& request, const std::string& workspace_id, const Bytes& cursor_key) {
  ListQuery query;
  // ?3 is in every query, so ?1 and ?2 can be bound even when no search names them, and each plain
  // ? after it takes the next number: the category is ?4, and the cursor's three values are ?5 to
  // ?7, or ?4 to ?6 without a category.
  query.where = "p.workspace_id = ?3";
  query.binds.push_back(workspace_id);
  if (request.has_param("category")) {
    // The name is matched without regard to ASCII case inside the workspace; an unknown category
    // gives an empty list, not an error.
    query.where += " AND p.category_id IN (SELECT id FROM categories WHERE workspace_id = ?3 AND name = ? COLLATE NOCASE)";
    query.binds.push_back(request.get_param_value("category"));
  }
  std::string q = trimmed(request.get_param_value("q"));
  if (character_count(q) > kMaxQueryChars) throw ApiError::invalid_field("q", "must be at most 200 characters.");
  if (request.has_param("search_mode") && request.get_param_value("search_mode") != "global")
    throw ApiError::bad_request("invalid_search_mode", "search_mode must be global.");
  if (!q.empty()) {
    std::vector<std::string> fields = {"name", "sku", "serial_number", "store_serial_numbers", "product_id"};
    if (request.has_param("search_fields")) fields = split_commas(request.get_param_value("search_fields"));
    std::string any;
    for (const auto& field : fields) {
      auto condition = search_conditions().find(field);
      if (condition == search_conditions().end())
        throw ApiError::bad_request("invalid_search_fields",
                                    "search_fields may name name, sku, serial_number, store_serial_numbers and product_id.");
      any += (any.empty() ? "" : " OR ") + std::string(condition->second);
    }
    // AND binds tighter than OR, so without the parentheses a match on a later field would bypass
    // the workspace and category conditions.
    query.where += " AND (" + any + ")";
  }
  query.pattern = contains_pattern(q);
  query.text = q;
  if (request.has_param("last_evaluated_key") && !request.get_param_value("last_evaluated_key").empty()) {
    auto position = verify_cursor(cursor_key, workspace_id, request.get_param_value("last_evaluated_key"));
    // operator[] gives null for a missing member, so a position that lacks one is refused like a
    // bad cursor.
    if (!position || !(*position)["n"].is_string() || !(*position)["s"].is_string() || !(*position)["i"].is_string())
      throw ApiError::bad_request("invalid_cursor", "last_evaluated_key is not a cursor this service handed out.");
    // The row comparison must keep the columns and collation of the list's ORDER BY, or pages
    // would skip or repeat rows. After a Drill with SKU A-2 the next page goes on with Drill A-3,
    // and only then with later names.
    query.where += " AND (p.name COLLATE NOCASE, p.sku, p.id) > (?, ?, ?)";
    for (const char* part : {"n", "s", "i"}) query.binds.push_back((*position)[part].get<std::string>());
  }
  return query;
}

std::optional<std::string> category_id_for(SQLite::Database& db, const std::string& workspace_id,
                                           const std::optional<std::string>& name, const std::string& now) {
  if (!name) return std::nullopt;
  // A match ignores ASCII case, so "tools" finds an existing "Tools" and no second category is
  // made.
  SQLite::Statement row(db, "SELECT id FROM categories WHERE workspace_id = ? AND name = ? COLLATE NOCASE");
  bind_all(row, workspace_id, *name);
  if (row.executeStep()) return row.getColumn(0).getString();
  // The older editor names categories freely; a new name becomes a category.
  std::string id = random_uuid();
  execute(db, "INSERT INTO categories (id, workspace_id, name, created_at, updated_at) VALUES (?, ?, ?, ?, ?)", id,
          workspace_id, *name, now, now);
  return id;
}

// A store serial for every unit on hand; serials beyond the units stay, numbers are never reused.
void serials_up_to(SQLite::Database& db, const std::string& workspace_id, const std::string& product_id,
                   std::int64_t units, const std::string& now) {
  SQLite::Statement count(db, "SELECT COUNT(*) FROM product_serials WHERE product_id = ? AND retired_at IS NULL");
  bind_all(count, product_id);
  count.executeStep();
  std::int64_t current = count.getColumn(0).getInt64();
  // With 5 units and 3 current serials, 2 are made; with 5 units and 7 serials, none.
  if (units > current) generate_serials(db, workspace_id, product_id, units - current, now);
}

// Builds the columns that create and update share. Cleared fields are included with no value, so
// an update overwrites what was stored.
std::vector<ColumnValue> columns_of(const ClassicProductWrite& write, const std::optional<std::string>& category_id) {
  std::vector<ColumnValue> columns = write.texts;
  columns.push_back({"name", write.name});
  columns.push_back({"price_cents", std::to_string(write.price_cents)});
  columns.push_back({"reorder_point", std::to_string(write.reorder_point)});
  columns.push_back({"taxable", write.taxable ? "1" : "0"});
  columns.push_back({"category_id", category_id});
  // Left out of the body, the attributes are not among the columns and an update keeps them; sent
  // as null, the column is added with no value and clears them.
  if (write.customer_attributes) columns.push_back({"customer_attributes", *write.customer_attributes});
  return columns;
}

}  // namespace

void list_classic_products(RequestContext& context) {
  const std::string& workspace_id = context.active_workspace().id;
  std::int64_t limit = limit_of(context.request);
  auto query = list_query(context.request, workspace_id, context.service.cursor_key);
  // One row more than the limit is asked for, to learn whether another page follows without
  // counting.
  SQLite::Statement rows(context.db, "SELECT p.id, p.name, p.sku FROM products p WHERE " + query.where +
                                         " ORDER BY p.name COLLATE NOCASE, p.sku, p.id LIMIT " +
                                         std::to_string(limit + 1));
  rows.bind(1, query.pattern);
  rows.bind(2, query.text);
  // The first two parameters are bound already, so the increment puts the first of the binds at
  // ?3.
  int index = 2;
  for (const auto& value : query.binds) rows.bind(++index, value);

  std::vector<std::string> ids;
  nlohmann::json last;
  bool more = false;
  while (rows.executeStep()) {
    // This is the extra row: it is not answered, and the cursor position stays on the last row
    // that is. With a limit of 50, 51 rows give 50 products and a cursor for the 50th; exactly 50
    // give no cursor.
    if (static_cast<std::int64_t>(ids.size()) == limit) {
      more = true;
      break;
    }
    ids.push_back(rows.getColumn(0).getString());
    last = {{"n", rows.getColumn(1).getString()}, {"s", rows.getColumn(2).getString()}, {"i", ids.back()}};
  }
  auto products = nlohmann::json(classic_product_answers(context.db, workspace_id, ids));
  context.send_json(200, {{"products", products},
                          {"items", products},
                          {"count", products.size()},
                          {"last_evaluated_key", more ? nlohmann::json(sign_cursor(context.service.cursor_key,
                                                                                   workspace_id, last))
                                                      : nlohmann::json(nullptr)}});
}

void get_classic_product(RequestContext& context) {
  context.send_json(200, classic_product_answer(context.db, context.active_workspace().id, context.path_param(1)));
}

void create_classic_product(RequestContext& context) {
  auto body = json_object_body(context.request);
  auto write = read_classic_product_write(body);
  const auto& workspace = context.active_workspace();
  create_once(context, body, [&] {
    std::string now = iso_utc(context.now());
    auto category_id = category_id_for(context.db, workspace.id, write.category_name, now);
    // The SKU is made here; one in the body is accepted but ignored.
    std::string sku = generated_sku(context.db, workspace.id);
    std::string id = random_uuid();
    // Column names come from the field table in code; every value is bound.
    std::string columns = "id, workspace_id, sku, created_at, updated_at";
    std::string values = "?, ?, ?, ?, ?";
    auto fields = columns_of(write, category_id);
    // Names and placeholders grow in the same loop, so their counts and order match the binding
    // below.
    for (const auto& field : fields) {
      columns += std::string(", ") + field.column;
      values += ", ?";
    }
    SQLite::Statement insert(context.db, "INSERT INTO products (" + columns + ") VALUES (" + values + ")");
    bind_all(insert, id, workspace.id, sku, now, now);
    // The five fixed values took positions 1 to 5, so the first field goes to 6.
    int index = 5;
    for (const auto& field : fields) bind_value(insert, ++index, field.value);
    insert.exec();
    // The product row is inserted first, as the stock movement and the serials refer to its id.
    // The last argument is the location's new number of units, not a difference.
    change_units(context.db, movement_cause(context, "product_created"), id,
                 stock_location(context.db, workspace.id, std::nullopt), write.quantity);
    serials_up_to(context.db, workspace.id, id, write.quantity, now);
    log_product_activity(context, id, "create");
    return StoredAnswer{201, classic_product_answer(context.db, workspace.id, id)};
  });
}

void update_classic_product(RequestContext& context) {
  auto write = read_classic_product_write(json_object_body(context.request));
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    require_product(context.db, workspace.id, id);
    std::string now = iso_utc(context.now());
    auto category_id = category_id_for(context.db, workspace.id, write.category_name, now);
    // The row and its version come first; stock and serials change only once this has passed.
    update_versioned(context.db, {"products", "workspace_id", workspace.id, id}, columns_of(write, category_id),
                     write.row_version, now);
    auto primary = stock_location(context.db, workspace.id, std::nullopt);
    std::int64_t elsewhere = units_elsewhere(context.db, id, primary);
    // The body's quantity is the total over all locations, and only the primary store's share can
    // change. With 4 units elsewhere, a quantity of 10 leaves 6 at the primary store, 4 leaves 0,
    // and 3 is refused.
    if (write.quantity < elsewhere)
      throw ApiError::invalid_field("quantity", "is less than the " + std::to_string(elsewhere) +
                                                    " units held at the other locations.");
    change_units(context.db, movement_cause(context, "adjustment"), id, primary, write.quantity - elsewhere);
    // Measured against the total, not the primary store's share, as the current serials are
    // counted per product.
    serials_up_to(context.db, workspace.id, id, write.quantity, now);
    log_product_activity(context, id, "update");
    return classic_product_answer(context.db, workspace.id, id);
  });
}

}  // namespace qmh::service
