// /api/v1/transit: GET locations lists the workspace's transit locations,
// the built-in ones first; POST move takes units of a product out of the
// store's sellable stock into a transit location and records the movement.
#include "rest/transit/transit_routes.h"

#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/idempotency.h"
#include "rest/inventory/product_answer.h"
#include "rest/inventory/product_stock.h"
#include "rest/json_body.h"
#include "rest/stock/stock_ledger.h"
#include "rest/transit/transit_holdings.h"

namespace qmh::service {
namespace {

constexpr std::int64_t kMaxMoved = 100000;
constexpr std::size_t kMaxSerials = 1000;

const char* const kBuiltinLocations[] = {"Repair Bench", "Delivery Van", "Vendor Returns"};

// Every workspace has the built-in locations; one made after the sample data gets them here.
void ensure_builtin_locations(SQLite::Database& db, const std::string& workspace_id, const std::string& now) {
  for (const char* name : kBuiltinLocations)
    execute(db,
            "INSERT INTO transit_locations (id, workspace_id, name, is_builtin, created_at, updated_at) "
            "SELECT ?, ?, ?, 1, ?, ? WHERE NOT EXISTS (SELECT 1 FROM transit_locations "
            "WHERE workspace_id = ? AND is_builtin = 1 AND name = ?)",
            random_uuid(), workspace_id, name, now, now, workspace_id, name);
}

void list_locations(RequestContext& context) {
  const std::string& workspace_id = context.active_workspace().id;
  {
    WriteTransaction transaction(context.db);
    ensure_builtin_locations(context.db, workspace_id, iso_utc(context.now()));
    transaction.commit();
  }
  SQLite::Statement rows(context.db,
                         "SELECT id, name, is_builtin, created_at, updated_at FROM transit_locations "
                         "WHERE workspace_id = ? ORDER BY is_builtin DESC, rowid");
  bind_all(rows, workspace_id);
  nlohmann::json locations = nlohmann::json::array();
  while (rows.executeStep())
    locations.push_back({{"location_id", rows.getColumn(0).getString()},
                         {"name", rows.getColumn(1).getString()},
                         {"is_builtin", rows.getColumn(2).getInt() != 0},
                         {"created_at", rows.getColumn(3).getString()},
                         {"updated_at", rows.getColumn(4).getString()}});
  context.send_json(200, {{"locations", locations}, {"count", locations.size()}});
}

std::optional<nlohmann::json> serials_of(const nlohmann::json& body) {
  auto field = body.find("serials");
  if (field == body.end() || field->is_null()) return std::nullopt;
  if (!field->is_array() || field->size() > kMaxSerials)
    throw ApiError::invalid_field("serials", "must be a list of at most 1000 store serials, or null.");
  for (const auto& serial : *field)
    if (!serial.is_string() || serial.get<std::string>().size() > 120)
      throw ApiError::invalid_field("serials", "must hold store serials as texts.");
  return *field;
}

// Units leave the primary store first, then the others in turn.
void take_units(SQLite::Database& db, const MovementCause& cause, const std::string& product_id,
                std::int64_t quantity) {
  auto primary = stock_location(db, cause.workspace_id, std::nullopt);
  SQLite::Statement rows(db, "SELECT location_id, quantity FROM product_stock WHERE product_id = ? AND quantity > 0 "
                             "ORDER BY IFNULL(location_id, '') = IFNULL(?, '') DESC, location_id");
  bind_all(rows, product_id, primary);
  std::vector<std::pair<std::optional<std::string>, std::int64_t>> taken;
  for (std::int64_t left = quantity; left > 0 && rows.executeStep();) {
    std::int64_t here = rows.getColumn(1).getInt64();
    std::int64_t take = std::min(here, left);
    taken.emplace_back(optional_text(rows.getColumn(0)), here - take);
    left -= take;
  }
  rows.reset();
  for (const auto& [location, remaining] : taken) change_units(db, cause, product_id, location, remaining);
}

void move(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"tenant_inventory_id", "source", "destination", "quantity", "serials"}, "a move");
  std::string product_id = required_text_field(body, "tenant_inventory_id", 64);
  if (required_text_field(body, "source", 64) != kInventoryEndpoint)
    throw ApiError::invalid_field("source", "must be INVENTORY: units move out of the store's stock here.");
  std::string destination = required_text_field(body, "destination", 64);
  std::int64_t quantity = required_whole_number(body, "quantity", 1, kMaxMoved);
  auto serials = serials_of(body);
  const std::string& workspace_id = context.active_workspace().id;

  create_once(context, body, [&] {
    require_product(context.db, workspace_id, product_id);
    SQLite::Statement place(context.db, "SELECT name FROM transit_locations WHERE id = ? AND workspace_id = ?");
    bind_all(place, destination, workspace_id);
    if (!place.executeStep()) throw ApiError::invalid_field("destination", "names no transit location of this workspace.");
    std::string place_name = place.getColumn(0).getString();
    SQLite::Statement units(context.db, "SELECT units_total FROM products WHERE id = ?");
    bind_all(units, product_id);
    units.executeStep();
    std::int64_t available = units.getColumn(0).getInt64();
    if (quantity > available)
      throw ApiError::conflict("insufficient_stock",
                               "Only " + std::to_string(available) + " units are available to move.",
                               {{"available", available}});
    take_units(context.db, movement_cause(context, "transit_out", place_name), product_id, quantity);
    std::string id = random_uuid();
    std::string now = iso_utc(context.now());
    std::string actor = context.signed_in().username;
    execute(context.db,
            "INSERT INTO transit_movements (id, workspace_id, product_id, source, destination, quantity, serials, "
            "actor, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            id, workspace_id, product_id, kInventoryEndpoint, destination, quantity,
            serials ? std::optional(serials->dump()) : std::nullopt, actor, now);
    touch_product(context.db, product_id, now);
    return StoredAnswer{201,
                        {{"movement_id", id},
                         {"product_id", product_id},
                         {"source", kInventoryEndpoint},
                         {"destination", destination},
                         {"quantity", quantity},
                         {"actor", actor},
                         {"created_at", now}}};
  });
}

}  // namespace

void install_transit_routes(ApiRouter& router) {
  router.get("/api/v1/transit/locations", Access::tenant(Role::read_only), list_locations);
  router.post("/api/v1/transit/move", Access::tenant(Role::staff), move);
}

void seed_transit(SQLite::Database& db, std::int64_t now, sample::SampleSize) {
  for (const char* workspace_id : {sample::kHarborWorkspaceId, sample::kNorthwindWorkspaceId})
    ensure_builtin_locations(db, workspace_id, iso_utc(now));
}

}  // namespace qmh::service
