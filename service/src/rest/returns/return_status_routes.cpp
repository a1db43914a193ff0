// POST /api/v1/returns/{id}/status: one step of the inspection workflow, or
// hold. Completing a restock candidate or a return that needs repair puts
// its units back into its store; a write-off does not. The wire carries no
// outcome: the state the return leaves decides.
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/json_body.h"
#include "rest/returns/return_answer.h"
#include "rest/returns/return_rules.h"
#include "rest/returns/return_store.h"
#include "rest/returns/returns_routes.h"
#include "rest/stock/product_stock.h"
#include "rest/stock/stock_ledger.h"
#include "rest/user_names.h"
#include "rest/workspace_row.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

// What a status change needs from the row, copied out before the update. Either optional may be
// empty; without a product no units are moved.
struct StoredReturn {
  std::string status;
  std::optional<std::string> location_id;
  std::optional<std::string> product_id;
  std::int64_t returned_quantity;
  std::string return_number;
};

StoredReturn stored_return(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  return read_workspace_row(
      db, "SELECT status, location_id, tenant_inventory_id, returned_quantity, return_number FROM returns", workspace_id,
      id, "Return not found.", [](SQLite::Statement& row) {
        // The columns are read by position, so this order must follow the SELECT above.
        return StoredReturn{row.getColumn(0).getString(), optional_text(row.getColumn(1)),
                            optional_text(row.getColumn(2)), row.getColumn(3).getInt64(), row.getColumn(4).getString()};
      });
}

void change_status(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"status"}, "a status change");
  std::string target = required_text_field(body, "status", 40);
  // This comes before the transition check because cannot_move_return looks both statuses up in
  // its wording table, and an unknown target would throw there instead of giving this answer.
  if (!is_return_status(target))
    throw ApiError::invalid_field("status", "must be one of received, pending-inspection, restock-candidate, "
                                            "needs-repair, damaged, return-complete or hold.");
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    auto& db = context.db;
    // The row is read inside the write, and the move, the stock change and the log entry all work
    // from this one reading.
    auto current = stored_return(db, workspace.id, id);
    if (!can_move_return(current.status, target)) throw cannot_move_return(current.status, target);
    // A product that has left the workspace doesn't block completion: the status still changes and
    // the stock step is skipped. change_units takes the new total, not the difference, so a store
    // holding 5 that gets 2 back is set to 7. The status tested is the one being left, since the
    // target is the same for a write-off.
    if (target == "return-complete" && completion_restocks(current.status) && current.product_id &&
        product_in_workspace(db, workspace.id, *current.product_id))
      change_units(db, movement_cause(context, "return", current.return_number), *current.product_id,
                   current.location_id,
                   units_at(db, *current.product_id, current.location_id) + current.returned_quantity);
    // row_version goes up by one with each status change, and the workspace is matched again
    // beside the id.
    execute(db,
            "UPDATE returns SET status = ?, updated_by_name = ?, row_version = row_version + 1, updated_at = ? "
            "WHERE id = ? AND workspace_id = ?",
            target, user_display_name(db, context.signed_in().id), iso_utc(context.now()), id, workspace.id);
    log_activity(context, {"Return", id, current.return_number, "status_change"});
    return return_answer(db, workspace.id, id);
  });
}

}  // namespace

void install_return_status_routes(ApiRouter& router) {
  router.post("/api/v1/returns/([^/]+)/status", Access::tenant(Role::staff), change_status);
}

}  // namespace qmh::service
