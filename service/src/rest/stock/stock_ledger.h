#pragma once
// The stock ledger: every change of a product's units at a location writes
// one movement, in the transaction of the change, with the product's and
// location's names as they are then.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <optional>
#include <string>

#include "rest/request_context.h"

namespace qmh::service {

// Why units changed and on whose behalf, shared by the movements of one request.
struct MovementCause {
  std::string workspace_id;
  // product_created, adjustment, intake, sale, sale_cancelled, return, exchange,
  // return_voided, received, transit_out, transit_in, transfer_out or transfer_in.
  std::string reason;
  std::optional<std::string> reference_label;  // the document behind it: an invoice number, a return, a transfer
  std::optional<std::string> actor_name;
  std::optional<std::string> note;
  std::int64_t now = 0;
};

// The signed-in user as the actor, at the request's time.
MovementCause movement_cause(RequestContext& context, std::string reason,
                             std::optional<std::string> reference_label = std::nullopt);

// Records the move of a product's units at a location from before to after;
// the units are already set. Nothing is recorded when they stay the same.
void record_stock_movement(SQLite::Database& db, const MovementCause& cause, const std::string& product_id,
                           const std::optional<std::string>& location_id, std::int64_t before, std::int64_t after);

// Sets the units of a location (as set_units does, the bin too when given) and records the movement.
void change_units(SQLite::Database& db, const MovementCause& cause, const std::string& product_id,
                  const std::optional<std::string>& location_id, std::int64_t quantity,
                  const std::optional<std::optional<std::string>>& bin = std::nullopt);

}  // namespace qmh::service
