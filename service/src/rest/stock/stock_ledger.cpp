/*
 * Changes units and writes the matching ledger row. A route builds one MovementCause per request
 * and passes it to change_units(), which reads the old units, sets the new ones and records the
 * difference. Code that sets units by itself calls record_stock_movement() afterwards.
 */
#include "rest/stock/stock_ledger.h"

#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "db/sql.h"
#include "rest/stock/product_stock.h"
#include "rest/user_names.h"

namespace qmh::service {

// The note starts empty; a caller that has one sets it on the result.
MovementCause movement_cause(RequestContext& context, std::string reason, std::optional<std::string> reference_label) {
  return {context.active_workspace().id, std::move(reason), std::move(reference_label),
          user_display_name(context.db, context.signed_in().id), std::nullopt, context.now()};
}

// The row is built by selecting from products, so total_after, names and reorder point are those
// of this moment; called before the units are set, it would store the old total. Going from 5 to 3
// stores a delta of -2. An unknown product id selects nothing, so no row is written and no error
// raised.
void record_stock_movement(SQLite::Database& db, const MovementCause& cause, const std::string& product_id,
                           const std::optional<std::string>& location_id, std::int64_t before, std::int64_t after) {
  if (before == after) return;
  // A workspace without locations keeps its units in a row without one, named like the workspace.
  execute(db,
          "INSERT INTO stock_movements (workspace_id, product_id, location_id, reason, delta, quantity_before, "
          "quantity_after, total_after, reorder_point, product_name, sku, location_name, reference_label, actor_name, "
          "note, created_at) "
          "SELECT ?, p.id, ?, ?, ?, ?, ?, p.units_total, p.reorder_point, p.name, p.sku, "
          "COALESCE((SELECT name FROM locations WHERE id = ?), (SELECT name FROM workspaces WHERE id = ?)), "
          "?, ?, ?, ? FROM products p WHERE p.id = ?",
          cause.workspace_id, location_id, cause.reason, after - before, before, after, location_id,
          cause.workspace_id, cause.reference_label, cause.actor_name, cause.note, iso_utc(cause.now), product_id);
}

void change_units(SQLite::Database& db, const MovementCause& cause, const std::string& product_id,
                  const std::optional<std::string>& location_id, std::int64_t quantity,
                  const std::optional<std::optional<std::string>>& bin) {
  // Must come before set_units(), which overwrites the old count.
  std::int64_t before = units_at(db, product_id, location_id);
  set_units(db, product_id, location_id, quantity, bin);
  record_stock_movement(db, cause, product_id, location_id, before, quantity);
}

}  // namespace qmh::service
