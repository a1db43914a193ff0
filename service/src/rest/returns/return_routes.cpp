// /api/v1/returns: a store's returns newest first as a bare array, new
// returns against a line of an issued invoice (the return takes the
// invoice's store and representative), and deleting one still received.
// The reason, resolution and refund travel inside `notes`, as the app
// writes them.
#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/location_check.h"
#include "rest/returns/return_answer.h"
#include "rest/returns/return_store.h"
#include "rest/returns/returns_routes.h"
#include "rest/user_names.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

// The caps passed to optional_text_field for the ids and the notes of a new return.
constexpr std::size_t kIdChars = 64;
constexpr std::size_t kNotesChars = 4000;

void list(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  auto location = query_location(context);
  // ?view=activity: what the representatives' figures read of each return; without it the whole return.
  bool activity_only = false;
  // A view other than activity is refused instead of ignored, so a misspelled one can't quietly
  // bring the larger whole-return shape.
  if (context.request.has_param("view")) {
    if (context.request.get_param_value("view") != "activity") throw ApiError::invalid_field("view", "may only be activity.");
    activity_only = true;
  }
  // The location is bound twice: when it is null the first test holds for every row and the list
  // spans all stores, otherwise only that store's returns match. Sequence settles the order of
  // returns with the same created_at, so the later numbered one comes first.
  SQLite::Statement rows(context.db, std::string("SELECT ") + kReturnColumns +
                                         " FROM returns WHERE workspace_id = ? AND (? IS NULL OR location_id = ?) "
                                         "ORDER BY created_at DESC, sequence DESC");
  bind_all(rows, workspace.id, location, location);
  nlohmann::json items = nlohmann::json::array();
  while (rows.executeStep()) items.push_back(activity_only ? return_activity_of(rows) : return_of(rows));
  context.send_json(200, items);
}

// A whole number of at least 1, else the app's own text.
std::int64_t returned_quantity_of(const nlohmann::json& body) {
  auto it = body.find("returned_quantity");
  // The type is tested before the value is read, so a missing field, null, the text "2" and 1.5
  // all get the same answer as 0.
  if (it == body.end() || !it->is_number_integer() || it->get<std::int64_t>() < 1)
    throw ApiError(422, "validation_error", "Return at least one unit.", {{"field", "returned_quantity"}});
  return it->get<std::int64_t>();
}

// Absent and null both come back empty and leave the default to the caller. A number written as
// 2.0 is refused, because the JSON parser keeps it as a float.
std::optional<std::int64_t> optional_whole(const nlohmann::json& body, const char* field) {
  auto it = body.find(field);
  if (it == body.end() || it->is_null()) return std::nullopt;
  if (!it->is_number_integer()) throw ApiError::invalid_field(field, "must be a whole number.");
  return it->get<std::int64_t>();
}

NewReturn new_return_of(const nlohmann::json& body) {
  NewReturn input;
  // A missing invoice id becomes empty text here and is left to create_return, which matches it
  // against the invoice's id and answers with its own sentence, "Linked invoice is required."
  input.invoice_id = optional_text_field(body, "invoice_id", kIdChars).value_or("");
  input.product_id = optional_text_field(body, "tenant_inventory_id", kIdChars).value_or("");
  // A missing action_type reads as JSON null, which equals neither word, so it is refused like any
  // wrong value.
  auto action = body.value("action_type", nlohmann::json());
  if (action != "return" && action != "exchange") throw ApiError::invalid_field("action_type", "must be return or exchange.");
  input.exchange = action == "exchange";
  input.purchased_quantity = optional_whole(body, "purchased_quantity");
  input.returned_quantity = returned_quantity_of(body);
  input.notes = optional_text_field(body, "notes", kNotesChars);
  // Replacement fields are read only for an exchange; on a plain return they are neither checked
  // nor stored. An exchange without a quantity gets 0, which create_return refuses as below 1.
  if (input.exchange) {
    input.replacement_product_id = optional_text_field(body, "replacement_product_id", kIdChars);
    input.replacement_quantity = optional_whole(body, "replacement_quantity").value_or(0);
  }
  return input;
}

void create(RequestContext& context) {
  auto body = json_object_body(context.request);
  // The snapshots are taken from the invoice itself; the ones sent are read for their shape only.
  refuse_unknown_fields(body,
                        {"invoice_id", "tenant_inventory_id", "action_type", "snapshot_invoice_number",
                         "snapshot_invoice_date", "snapshot_customer_name", "snapshot_customer_email",
                         "snapshot_customer_phone", "snapshot_product_name", "snapshot_unit_price", "purchased_quantity",
                         "returned_quantity", "replacement_product_id", "replacement_quantity",
                         "replacement_unit_price", "notes"},
                        "a return");
  auto input = new_return_of(body);
  const auto& workspace = context.active_workspace();
  // The body is checked in full before this point, so a malformed request is refused before any of
  // the work in the lambda begins. The log entry follows create_return because it is labelled with
  // the return number, which exists only once the row does.
  create_once(context, body, [&] {
    std::string id = create_return(context.db, workspace.id, input, user_display_name(context.db, context.signed_in().id),
                                   context.now());
    log_row_activity(context, kReturnNumber, "Return", id, "create");
    return StoredAnswer{201, return_answer(context.db, workspace.id, id)};
  });
}

void remove(RequestContext& context) {
  answer_write_without_body(context,
                            [&] {
                              // The entry is logged before the delete, the reverse of create: its
                              // label comes from the row's return_number, which is gone
                              // afterwards.
                              log_row_activity(context, kReturnNumber, "Return", context.path_param(1), "delete");
                              delete_return(context.db, context.active_workspace().id, context.path_param(1),
                                            user_display_name(context.db, context.signed_in().id), context.now());
                            });
}

}  // namespace

void install_return_routes(ApiRouter& router) {
  // Reading the list takes the read_only role, creating and deleting take staff. by_shape pairs
  // each list and create handler with its classic counterpart, while delete has one handler for
  // both.
  router.get("/api/v1/returns", Access::tenant(Role::read_only), list_answer(return_tables(), by_shape(list, classic_return_list)));
  router.post("/api/v1/returns", Access::tenant(Role::staff), by_shape(create, classic_return_create));
  router.del("/api/v1/returns/([^/]+)", Access::tenant(Role::staff), remove);
}

}  // namespace qmh::service
