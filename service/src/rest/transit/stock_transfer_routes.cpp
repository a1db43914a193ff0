// POST /api/v1/locations/transfers: units of one product move for good from
// one of the workspace's stores to another, both stocks changed in one
// transaction.
#include "clock.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/idempotency.h"
#include "rest/inventory/product_answer.h"
#include "rest/json_body.h"
#include "rest/location_check.h"
#include "rest/stock/product_stock.h"
#include "rest/stock/stock_ledger.h"
#include "rest/transit/transit_routes.h"
#include "rest/workspace_row.h"

namespace qmh::service {
namespace {

constexpr std::size_t kMaxIdLength = 64;
constexpr std::size_t kMaxNoteLength = 500;
constexpr std::int64_t kMaxUnits = 1000000;

// Checks that need only the body run first; stock is read and changed inside the create_once
// callback, so the counts that are checked are the ones the new totals are built from.
void transfer(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"product_id", "from_location_id", "to_location_id", "quantity", "note"}, "a transfer");
  std::string product = required_text_field(body, "product_id", kMaxIdLength);
  std::string from = required_text_field(body, "from_location_id", kMaxIdLength);
  std::string to = required_text_field(body, "to_location_id", kMaxIdLength);
  // With one store at both ends the second write below would win: 5 units moving 2 would be set to
  // 3 and then to 7, making stock from nothing.
  if (from == to) throw ApiError::invalid_field("to_location_id", "must be another location than the source.");
  std::int64_t quantity = required_whole_number(body, "quantity", 1, kMaxUnits);
  auto note = optional_text_field(body, "note", kMaxNoteLength);
  const std::string& workspace_id = context.active_workspace().id;

  create_once(context, body, [&] {
    // units_at and set_units are given no workspace id, so the product and both stores are matched
    // to the active workspace before a count is read or written.
    require_workspace_row(context.db, "products", workspace_id, product, "No such product.");
    require_location(context.db, workspace_id, from);
    require_location(context.db, workspace_id, to);
    std::int64_t available = units_at(context.db, product, from);
    // Moving the whole stock is allowed and leaves 0 at the source; asking for one more is refused
    // with both numbers in the answer.
    if (quantity > available)
      throw ApiError::conflict("INSUFFICIENT_INVENTORY", "Only " + std::to_string(available) + " units are in stock there.",
                               {{"requested", quantity}, {"available", available}});
    // The destination's new total is worked out before either write, and its old count is
    // recovered later as received - quantity: 4 units there and 3 moved give 7, recorded as 4 to
    // 7.
    std::int64_t received = units_at(context.db, product, to) + quantity;
    // Builds a fresh cause for each side, so both ledger entries carry the same note and differ in
    // their reason.
    auto cause = [&](const char* reason) {
      MovementCause made = movement_cause(context, reason);
      made.note = note;
      return made;
    };
    set_units(context.db, product, from, available - quantity);
    set_units(context.db, product, to, received);
    // Both sides are recorded once both are moved, so neither shows the total short by the units in between.
    record_stock_movement(context.db, cause("transfer_out"), product, from, available, available - quantity);
    record_stock_movement(context.db, cause("transfer_in"), product, to, received - quantity, received);
    touch_product(context.db, product, iso_utc(context.now()));
    log_product_activity(context, product, "transfer");
    return StoredAnswer{201,
                        {{"product_id", product},
                         {"from_location_id", from},
                         {"to_location_id", to},
                         {"quantity", quantity},
                         {"note", text_or_null(note)},
                         {"from_quantity", available - quantity},
                         {"to_quantity", received}}};
  });
}

}  // namespace

void install_stock_transfer_routes(ApiRouter& router) {
  router.post("/api/v1/locations/transfers", Access::tenant(Role::staff), transfer);
}

}  // namespace qmh::service
