// /api/v1/transit/balances, /movements and /move: what each location holds
// and every move, per store (`location_id`; without one, the primary
// location). A move checks its rules in order, then changes the balances and
// that store's sellable stock and records the movement in one transaction,
// so two moves of the last unit cannot both pass.
#include <SQLiteCpp/Statement.h>

#include <map>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/idempotency.h"
#include "rest/inventory/product_answer.h"
#include "rest/json_body.h"
#include "rest/stock/product_stock.h"
#include "rest/stock/stock_ledger.h"
#include "rest/transit/transit_records.h"
#include "rest/transit/transit_routes.h"
#include "rest/workspace_row.h"

namespace qmh::service {
namespace {

// The refusal in serials_of spells out this number in its text, so the two change together.
constexpr std::size_t kMaxSerials = 1000;
constexpr std::size_t kMaxSerialLength = 120;
constexpr std::size_t kMaxIdLength = 64;

// A parameter sent empty counts as not sent, so "?location_id=" means the same as leaving it out.
// The length is measured in bytes, and a value over the limit is refused rather than cut.
std::optional<std::string> query_text(const httplib::Request& request, const char* name) {
  if (!request.has_param(name)) return std::nullopt;
  std::string value = request.get_param_value(name);
  if (value.empty()) return std::nullopt;
  if (value.size() > kMaxIdLength) throw ApiError::invalid_field(name, "is too long.");
  return value;
}

// The store a request means; IFNULL in the queries lets a workspace without locations keep its rows.
std::optional<std::string> store_of(RequestContext& context, const std::optional<std::string>& named) {
  return stock_location(context.db, context.active_workspace().id, named);
}

void list_balances(RequestContext& context) {
  auto store = store_of(context, query_text(context.request, "location_id"));
  auto product = query_text(context.request, "tenant_inventory_id");
  auto place = query_text(context.request, "transit_location_id");
  // The two plain placeholders take numbers 1 and 2, so ?3 is the product and ?4 the transit
  // location, and the bind order below has to stay workspace, store, product, place. An absent
  // filter is bound as NULL, which makes its "IS NULL" half true and switches it off.
  SQLite::Statement rows(context.db, std::string("SELECT ") + kBalanceColumns +
                                         " FROM transit_balances WHERE workspace_id = ? AND IFNULL(location_id, '') = "
                                         "IFNULL(?, '') AND (?3 IS NULL OR product_id = ?3) AND "
                                         "(?4 IS NULL OR transit_location_id = ?4) ORDER BY updated_at DESC, id");
  bind_all(rows, context.active_workspace().id, store, product, place);
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep()) list.push_back(transit_balance_of(rows));
  context.send_json(200, list);
}

void list_movements(RequestContext& context) {
  auto store = store_of(context, query_text(context.request, "location_id"));
  auto product = query_text(context.request, "tenant_inventory_id");
  // Movements written in the same instant share created_at; rowid then puts the later insert
  // first.
  SQLite::Statement rows(context.db, std::string("SELECT ") + kMovementColumns +
                                         " FROM transit_movements WHERE workspace_id = ? AND IFNULL(location_id, '') = "
                                         "IFNULL(?, '') AND (?3 IS NULL OR product_id = ?3) ORDER BY created_at DESC, rowid DESC");
  bind_all(rows, context.active_workspace().id, store, product);
  nlohmann::json list = nlohmann::json::array();
  while (rows.executeStep()) list.push_back(transit_movement_of(rows));
  context.send_json(200, list);
}

// Returns the list as JSON text for the serials column, which transit_movement_of parses back into
// a list. A missing field, null and an empty list all become no value, so the column holds NULL
// and readers get null rather than an empty list.
std::optional<std::string> serials_of(const nlohmann::json& body) {
  auto field = body.find("serials");
  if (field == body.end() || field->is_null()) return std::nullopt;
  if (!field->is_array() || field->size() > kMaxSerials)
    throw ApiError::invalid_field("serials", "must be a list of at most 1000 serial numbers, or null.");
  for (const auto& serial : *field)
    if (!serial.is_string() || character_count(serial.get<std::string>()) > kMaxSerialLength)
      throw ApiError::invalid_field("serials", "must hold serial numbers as texts.");
  return field->empty() ? std::nullopt : std::optional(field->dump());
}

// Rule 1 reads the quantity as sent, so 1.5 or -1 is refused before anything else is looked at.
std::int64_t whole_quantity(const nlohmann::json& body) {
  // Accepts 1 to 2147483647. The test is on the JSON type as well as the value: 1.0 is parsed as a
  // floating number and refused just like 1.5, and so is the text "3". The refusal sends back the
  // value as received, or null when the field is missing.
  auto field = body.find("quantity");
  if (field != body.end() && field->is_number_integer() && field->get<std::int64_t>() >= 1 &&
      !(field->is_number_unsigned() && field->get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)) &&
      field->get<std::int64_t>() <= INT32_MAX)
    return field->get<std::int64_t>();
  throw ApiError(422, "validation_error", "Quantity must be a whole number of at least 1.",
                 {{"quantity", field == body.end() ? nlohmann::json() : *field}});
}

// The transit location's name; 404 unless it is one of the workspace's.
std::string transit_location_name(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  // The lookup is tied to the workspace, so a location of another workspace is answered like one
  // that does not exist.
  return read_workspace_row(db, "SELECT name FROM transit_locations", workspace_id, id,
                            ApiError(404, "not_found", "Transit location not found.", {{"location_id", id}}),
                            [](SQLite::Statement& row) { return row.getColumn(0).getString(); });
}

// No row means 0 units, which fits set_balance deleting a row instead of storing 0. The IFNULL
// pair is needed because NULL = NULL is not true in SQL; without it a balance that names no store
// would never be found.
std::int64_t balance_at(SQLite::Database& db, const std::string& product, const std::string& place,
                        const std::optional<std::string>& store) {
  SQLite::Statement row(db, "SELECT in_transit_quantity FROM transit_balances WHERE product_id = ? AND "
                            "transit_location_id = ? AND IFNULL(location_id, '') = IFNULL(?, '')");
  bind_all(row, product, place, store);
  return row.executeStep() ? row.getColumn(0).getInt64() : 0;
}

void add_to_balance(SQLite::Database& db, const std::string& workspace_id, const std::string& product,
                    const std::string& place, const std::optional<std::string>& store, std::int64_t units,
                    const std::string& now) {
  // Tries the update first and inserts only when it changed no row, so the product, location and
  // store keep the single row that the unique index allows, along with its id and created_at. A
  // first move of 2 inserts 2; another of 3 makes it 5.
  if (execute(db,
              "UPDATE transit_balances SET in_transit_quantity = in_transit_quantity + ?, updated_at = ? WHERE "
              "product_id = ? AND transit_location_id = ? AND IFNULL(location_id, '') = IFNULL(?, '')",
              units, now, product, place, store) > 0)
    return;
  execute(db,
          "INSERT INTO transit_balances (id, workspace_id, product_id, transit_location_id, location_id, "
          "in_transit_quantity, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
          random_uuid(), workspace_id, product, place, store, units, now, now);
}

// A balance that falls to 0 ceases to exist.
void set_balance(SQLite::Database& db, const std::string& product, const std::string& place,
                 const std::optional<std::string>& store, std::int64_t remaining, const std::string& now) {
  const char* kWhere = " WHERE product_id = ? AND transit_location_id = ? AND IFNULL(location_id, '') = IFNULL(?, '')";
  // The table's check demands a quantity above 0, so storing 0 would fail; taking the last unit
  // has to delete the row. The caller has already made sure that remaining is not negative.
  if (remaining > 0)
    execute(db, std::string("UPDATE transit_balances SET in_transit_quantity = ?, updated_at = ?") + kWhere, remaining,
            now, product, place, store);
  else
    execute(db, std::string("DELETE FROM transit_balances") + kWhere, product, place, store);
}

void move(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"tenant_inventory_id", "source", "destination", "quantity", "serials", "location_id"},
                        "a move");
  std::int64_t quantity = whole_quantity(body);
  std::string product = required_text_field(body, "tenant_inventory_id", kMaxIdLength);
  std::string source = required_text_field(body, "source", kMaxIdLength);
  std::string destination = required_text_field(body, "destination", kMaxIdLength);
  if (source == destination)
    throw ApiError(422, "validation_error", "Choose a destination different from the source.", {{"field", "destination"}});
  auto serials = serials_of(body);
  auto named_store = optional_text_field(body, "location_id", kMaxIdLength);
  const std::string& workspace_id = context.active_workspace().id;

  // Stock, balances and names are read inside the callback together with the writes that depend on
  // them; the checks above it need only the request body.
  create_once(context, body, [&] {
    auto store = store_of(context, named_store);
    if (!workspace_has(context.db, "products", workspace_id, product))
      throw ApiError(404, "not_found", "Product not found.", {{"tenant_inventory_id", product}});
    // Looking up the names also checks the ends: each one that is not INVENTORY must be a transit
    // location of this workspace. The map holds only those ends, and the names go into the stock
    // ledger's causes below.
    std::map<std::string, std::string> names;
    for (const auto& end : {source, destination})
      if (end != kInventoryEndpoint) names[end] = transit_location_name(context.db, workspace_id, end);
    // The source decides which count limits the move: the store's sellable stock, or what the
    // transit location holds for this product and this store. Units that another store has at the
    // same location do not count.
    std::int64_t available = source == kInventoryEndpoint ? units_at(context.db, product, store)
                                                          : balance_at(context.db, product, source, store);
    if (quantity > available)
      throw ApiError::conflict("INSUFFICIENT_INVENTORY",
                               "Only " + std::to_string(available) + (available == 1 ? " unit is" : " units are") +
                                   " available at the source.",
                               {{"requested", quantity}, {"available", available}});

    std::string now = iso_utc(context.now());
    // The source is lowered first, then the destination raised. With 5 in stock, moving 2 to
    // Repair leaves 3 in stock and 2 at Repair; bringing 1 back leaves 1 at Repair and 4 in stock.
    // The ends differ, so when one is INVENTORY the other is a transit location and its name is in
    // the map. A move between two transit locations changes two balances and leaves sellable stock
    // alone.
    if (source == kInventoryEndpoint)
      change_units(context.db, movement_cause(context, "transit_out", names[destination]), product, store,
                   available - quantity);
    else
      set_balance(context.db, product, source, store, available - quantity, now);
    // available belongs to the source, so the store's stock is read here and the quantity added to
    // it.
    if (destination == kInventoryEndpoint)
      change_units(context.db, movement_cause(context, "transit_in", names[source]), product, store,
                   units_at(context.db, product, store) + quantity);
    else
      add_to_balance(context.db, workspace_id, product, destination, store, quantity, now);
    // The product is touched only when its sellable stock changed; moving units from one transit
    // location to another leaves it as it was.
    if (source == kInventoryEndpoint || destination == kInventoryEndpoint) touch_product(context.db, product, now);

    std::string id = random_uuid();
    // source and destination are stored as ids or INVENTORY, not as names, so a later rename does
    // not leave old names in the movements. units_in_transit relies on that INVENTORY text to tell
    // units going out from units coming back.
    execute(context.db,
            "INSERT INTO transit_movements (id, workspace_id, product_id, source, destination, quantity, serials, "
            "actor, location_id, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            id, workspace_id, product, source, destination, quantity, serials, context.signed_in().username, store, now);
    log_product_activity(context, product, "transit_move");
    // The row is read back through the same columns and reader as the movements list, so both
    // answers have one shape, including the serials turned back from text into a list.
    SQLite::Statement row(context.db, std::string("SELECT ") + kMovementColumns + " FROM transit_movements WHERE id = ?");
    bind_all(row, id);
    row.executeStep();
    return StoredAnswer{201, transit_movement_of(row)};
  });
}

}  // namespace

void install_transit_movement_routes(ApiRouter& router) {
  router.get("/api/v1/transit/balances", Access::tenant(Role::read_only), list_answer(transit_tables(), list_balances));
  router.get("/api/v1/transit/movements", Access::tenant(Role::read_only), list_answer(transit_tables(), list_movements));
  router.post("/api/v1/transit/move", Access::tenant(Role::staff), move);
}

}  // namespace qmh::service
