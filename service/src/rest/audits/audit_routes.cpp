// /api/v1/audits in the suite's shape: every answer is the whole audit
// record. Writes need staff; a closed count refuses them (409).
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/audits/audit_record.h"
#include "rest/audits/audits_routes.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/list_answer.h"
#include "rest/stock/product_stock.h"
#include "rest/user_names.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

// These limits bound text and numbers taken from request bodies before they reach the store.
constexpr std::size_t kMaxIdLength = 64;
constexpr std::size_t kMaxCodeLength = 200;
constexpr std::int64_t kMaxCount = 1'000'000'000;

// The query collects only ids, then each audit is loaded through find_audit, so list and single
// answers share one record shape. The id breaks ties between audits started at the same time,
// which keeps the order stable.
void list(RequestContext& context) {
  SQLite::Statement ids(context.db, "SELECT id FROM audits WHERE workspace_id = ? ORDER BY started_at DESC, id DESC");
  ids.bind(1, context.active_workspace().id);
  nlohmann::json records = nlohmann::json::array();
  while (ids.executeStep())
    records.push_back(
        audit_record(context.db, find_audit(context.db, context.active_workspace().id, ids.getColumn(0).getString())));
  context.send_json(200, records);
}

void get_one(RequestContext& context) { context.send_json(200, audit_record(context.db, requested_audit(context))); }

// Field names, scope, category and the location text are checked before create_once, so a
// malformed body is refused before an audit is begun. The location itself is resolved inside, next
// to the insert that uses it.
void start(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"scope", "category", "location_id", "seed_from_inventory"}, "an audit");
  AuditStart start = audit_start_of(context, body);
  auto named = optional_text_field(body, "location_id", kMaxIdLength);
  create_once(context, body, [&] {
    start.location_id = stock_location(context.db, start.workspace_id, named);
    std::string id = start_audit(context.db, start, audit_actor(context));
    return StoredAnswer{201, audit_record(context.db, find_audit(context.db, start.workspace_id, id))};
  });
}

// Runs one change of the request's count and answers the record after it.
void change(RequestContext& context, const std::function<void(const AuditRow&)>& apply) {
  // The audit is read inside the write, so the open check in the store judges a current row. It is
  // read again after apply because AuditRow is a copy: after close_audit the first copy would
  // still say in_progress and have no completed_at.
  answer_write(context, [&] {
    AuditRow audit = requested_audit(context);
    apply(audit);
    return audit_record(context.db, find_audit(context.db, audit.workspace_id, audit.id));
  });
}

// The ScanResult is dropped, as the answer is the whole record. An unmatched code is therefore no
// error: it is stored as an unexpected scan, a table the record does not include.
void submit_scan(RequestContext& context) {
  auto body = json_object_body(context.request);
  std::string code = required_text_field(body, "code", kMaxCodeLength);
  change(context, [&](const AuditRow& audit) { scan_code(context.db, audit, code, audit_actor(context), true); });
}

// The suite calls the product id tenant_inventory_id; the same name is used in the record's count
// entries and in the store's error messages.
void mark_missing(RequestContext& context) {
  auto body = json_object_body(context.request);
  std::string product = required_text_field(body, "tenant_inventory_id", kMaxIdLength);
  change(context,
         [&](const AuditRow& audit) { mark_product_missing(context.db, audit, product, audit_actor(context)); });
}

// A whole number of 0 or more, or null to clear.
std::optional<std::int64_t> counted_quantity_of(const nlohmann::json& body) {
  // Absent and null differ: a missing field is refused, while null clears an earlier count. The
  // contains check must also come first, since operator[] on a const json object requires the key
  // to exist.
  if (!body.contains("counted_quantity"))
    throw ApiError::invalid_field("counted_quantity", "is required: a whole number of 0 or more, or null.");
  const auto& value = body["counted_quantity"];
  if (value.is_null()) return std::nullopt;
  // The type test comes first because get would convert a fraction silently; 2.0 is refused too,
  // being stored as a float. An unsigned value above the int64 range turns negative in the
  // conversion and is caught by the test for less than 0.
  if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > kMaxCount)
    throw ApiError::invalid_field("counted_quantity", "must be a whole number of 0 or more, or null.");
  return value.get<std::int64_t>();
}

// Sets an absolute count instead of adding to it, so sending the same quantity twice changes
// nothing further. Unlike a scan, it may go above the expected quantity.
void counts(RequestContext& context) {
  auto body = json_object_body(context.request);
  std::string product = required_text_field(body, "tenant_inventory_id", kMaxIdLength);
  auto quantity = counted_quantity_of(body);
  change(context, [&](const AuditRow& audit) { set_counted_quantity(context.db, audit, product, quantity); });
}

// Differs from cancel only in the status given to close_audit; units and counts stay as they are.
void complete(RequestContext& context) {
  change(context, [&](const AuditRow& audit) { close_audit(context.db, audit, "completed", audit_actor(context)); });
}

// A cancelled audit is kept, not deleted, and is as closed to further writes as a completed one.
void cancel(RequestContext& context) {
  change(context, [&](const AuditRow& audit) { close_audit(context.db, audit, "cancelled", audit_actor(context)); });
}

}  // namespace

// Takes name and time together once per action, so the marks made with one AuditActor carry the
// same name and timestamp.
AuditActor audit_actor(RequestContext& context) {
  return {context.signed_in().id, user_display_name(context.db, context.signed_in().id), iso_utc(context.now())};
}

// Looks up the id within the active workspace, so an id of another workspace is answered like an
// unknown one.
AuditRow requested_audit(RequestContext& context) {
  return find_audit(context.db, context.active_workspace().id, context.path_param(1));
}

// Leaves location_id empty for the caller to fill in. A category sent with scope all is ignored:
// {"scope": "all", "category": "Shoes"} covers all products, because start_audit derives the
// stored scope from whether category is set.
AuditStart audit_start_of(RequestContext& context, const nlohmann::json& body) {
  if (!body.contains("scope") || !body["scope"].is_string() ||
      (body["scope"] != "all" && body["scope"] != "category"))
    throw ApiError::invalid_field("scope", "must be all or category.");
  AuditStart start{context.active_workspace().id, std::nullopt, std::nullopt};
  if (body["scope"] == "category") {
    start.category = optional_text_field(body, "category", 100);
    if (!start.category) throw ApiError::invalid_field("category", "is required for a category audit.");
  }
  return start;
}

// The parentheses in the pattern capture the audit id that requested_audit reads as path parameter
// 1; another group placed before it would shift that number. The counts route has no classic
// counterpart, so its handler is registered directly, without by_shape.
void install_audits_routes(ApiRouter& router) {
  const std::string one = "/api/v1/audits/([^/]+)";
  router.get("/api/v1/audits", Access::tenant(Role::read_only),
             list_answer({"audits", "audit_expected_units", "audit_counts", "audit_unexpected_scans", "products",
                          "product_serials", "product_stock", "categories", "users"},
                         by_shape(list, classic_list_audits)));
  router.post("/api/v1/audits", Access::tenant(Role::staff), by_shape(start, classic_start_audit));
  router.get(one, Access::tenant(Role::read_only), by_shape(get_one, classic_get_audit));
  router.post(one + "/submit-scan", Access::tenant(Role::staff), by_shape(submit_scan, classic_submit_scan));
  router.post(one + "/mark-missing", Access::tenant(Role::staff), by_shape(mark_missing, classic_mark_missing));
  router.post(one + "/counts", Access::tenant(Role::staff), counts);
  router.post(one + "/complete", Access::tenant(Role::staff), by_shape(complete, classic_complete_audit));
  router.post(one + "/cancel", Access::tenant(Role::staff), by_shape(cancel, classic_cancel_audit));
}

}  // namespace qmh::service
