// /api/v1/products/{id}/serials: the current unit serials, generating new
// ones and retiring one. Retired serials stay stored and keep their numbers.
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/idempotency.h"
#include "rest/inventory/inventory_routes.h"
#include "rest/inventory/product_answer.h"
#include "rest/inventory/store_serials.h"
#include "rest/json_body.h"
#include "rest/list_answer.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

// Upper bound for one generate request, which costs at least one lookup and one insert for each
// serial.
constexpr std::int64_t kMaxSerialsAtOnce = 1000;

// The product is checked against the active workspace first, because current_serials selects by
// product id alone.
void list(RequestContext& context) {
  std::string id = context.path_param(1);
  require_product(context.db, context.active_workspace().id, id);
  context.send_json(200, current_serials(context.db, id));
}

// The count is read before create_once runs the lambda, so a count outside 1 to 1000 stops the
// request before the product is looked up or activity is logged.
void generate(RequestContext& context) {
  auto body = json_object_body(context.request);
  std::int64_t count = required_whole_number(body, "count", 1, kMaxSerialsAtOnce);
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  create_once(context, body, [&] {
    require_product(context.db, workspace.id, id);
    log_product_activity(context, id, "update");
    return StoredAnswer{201, generate_serials(context.db, workspace.id, id, count, iso_utc(context.now()))};
  });
}

// Retiring only stamps retired_at; the row stays, so generate_serials still counts its number and
// text as used.
void retire(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write_without_body(context, [&] {
    require_product(context.db, workspace.id, id);
    // Matching the product id as well keeps a serial of another product from being retired through
    // this product's path.
    SQLite::Statement row(context.db, "SELECT retired_at IS NOT NULL FROM product_serials WHERE id = ? AND product_id = ?");
    bind_all(row, context.path_param(2), id);
    if (!row.executeStep()) throw ApiError::not_found("No such serial of this product.");
    bool retired = row.getColumn(0).getInt() != 0;
    // Ends the read of this row before the UPDATE writes to the same table.
    row.reset();
    // A repeated request keeps the first retired_at and logs no second activity.
    if (!retired) {
      execute(context.db, "UPDATE product_serials SET retired_at = ? WHERE id = ?", iso_utc(context.now()),
              context.path_param(2));
      log_product_activity(context, id, "update");
    }
  });
}

}  // namespace

void install_serial_routes(ApiRouter& router) {
  // The bracketed groups are what path_param(1) and path_param(2) read. Listing needs read_only,
  // the two writes need staff.
  router.get("/api/v1/products/([^/]+)/serials", Access::tenant(Role::read_only), list_answer(inventory_tables(), list));
  router.post("/api/v1/products/([^/]+)/serials/generate", Access::tenant(Role::staff), generate);
  router.del("/api/v1/products/([^/]+)/serials/([^/]+)", Access::tenant(Role::staff), retire);
}

}  // namespace qmh::service
