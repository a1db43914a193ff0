// /api/v1/products/{id}/serials: the current unit serials, generating new
// ones and retiring one. Retired serials stay stored and keep their numbers.
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/product_answer.h"
#include "rest/replayed_answer.h"
#include "rest/rest_routes.h"
#include "rest/store_serials.h"

namespace qmh::service {
namespace {

constexpr std::int64_t kMaxSerialsAtOnce = 1000;

// The product is first checked against the active workspace, because current_serials() gets just
// the product id and no workspace.
void list(RequestContext& context) {
  std::string id = context.path_param(1);
  require_product(context.db, context.active_workspace().id, id);
  context.send_json(200, current_serials(context.db, id));
}

void generate(RequestContext& context) {
  auto body = json_object_body(context.request);
  auto count = body.find("count");
  // The type is tested before the value is read, so 5.0 or "5" is refused with the field message.
  // An unsigned number too large for 64 signed bits turns negative in the conversion and fails the
  // lower bound.
  if (count == body.end() || !count->is_number_integer() || count->get<std::int64_t>() < 1 ||
      count->get<std::int64_t>() > kMaxSerialsAtOnce)
    throw ApiError::invalid_field("count", "must be a whole number from 1 to 1000.");
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  auto idempotent = IdempotentRequest::of(context.request, context.signed_in().id,
                                          "POST /api/v1/products/" + id + "/serials/generate", body);

  // The replay lookup, the new serials and the remembered answer share one transaction, so a
  // stored answer and the serials it lists are committed together. The 201 goes out after the
  // commit, so a failed commit is not reported as success.
  WriteTransaction transaction(context.db);
  if (send_replayed_answer(idempotent, context)) return;
  require_product(context.db, workspace.id, id);
  std::string now = iso_utc(context.now());
  StoredAnswer answer{201, generate_serials(context.db, workspace.id, id, count->get<std::int64_t>(), now)};
  if (idempotent) idempotent->remember(context.db, answer, now);
  transaction.commit();
  context.send_json(answer.status, answer.body);
}

void retire(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  WriteTransaction transaction(context.db);
  require_product(context.db, workspace.id, id);
  // The serial must belong to the product in the path, which was just tied to the workspace;
  // together the two checks keep out serials of other workspaces. The expression yields 1 for a
  // retired serial and 0 for a current one.
  SQLite::Statement row(context.db, "SELECT retired_at IS NOT NULL FROM product_serials WHERE id = ? AND product_id = ?");
  row.bind(1, context.path_param(2));
  row.bind(2, id);
  if (!row.executeStep()) throw ApiError::not_found("No such serial of this product.");
  bool retired = row.getColumn(0).getInt() != 0;
  // Ends the read on product_serials before the same table is updated.
  row.reset();
  // Retiring a serial again changes nothing and still answers 204, so the first retirement time
  // stays.
  if (!retired) {
    SQLite::Statement retire(context.db, "UPDATE product_serials SET retired_at = ? WHERE id = ?");
    retire.bind(1, iso_utc(context.now()));
    retire.bind(2, context.path_param(2));
    retire.exec();
  }
  transaction.commit();
  context.response.status = 204;
}

}  // namespace

void install_serial_routes(ApiRouter& router) {
  router.get("/api/v1/products/([^/]+)/serials", Access::tenant(Role::read_only), list);
  router.post("/api/v1/products/([^/]+)/serials/generate", Access::tenant(Role::staff), generate);
  router.del("/api/v1/products/([^/]+)/serials/([^/]+)", Access::tenant(Role::staff), retire);
}

}  // namespace qmh::service
