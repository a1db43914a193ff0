// The older returns page's shapes of /api/v1/returns: an invoice looked up
// by number or id with the units already returned per product, the recent
// returns in an envelope, and a return or an exchange with the older body
// (nested customer and line, the merchandise's status, free-text reason and
// notes). They are the same returns the suite reads.
#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/money.h"
#include "rest/returns/classic_return_records.h"
#include "rest/returns/return_invoice.h"
#include "rest/returns/return_rules.h"
#include "rest/returns/return_store.h"
#include "rest/returns/returns_routes.h"
#include "rest/user_names.h"

namespace qmh::service {
namespace {

constexpr std::size_t kIdChars = 64;
constexpr std::size_t kTextChars = 4000;
constexpr std::int64_t kDefaultLimit = 10;
constexpr std::int64_t kMaxLimit = 200;

std::int64_t limit_of(const httplib::Request& request) {
  if (!request.has_param("limit")) return kDefaultLimit;
  const std::string text = request.get_param_value("limit");
  if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), ::isdigit) || std::stoll(text) < 1)
    throw ApiError::invalid_field("limit", "must be a whole number of at least 1.");
  return std::min<std::int64_t>(std::stoll(text), kMaxLimit);
}

nlohmann::json invoice_of(const ReturnInvoice& invoice) {
  nlohmann::json lines = nlohmann::json::array();
  for (const auto& line : invoice.lines)
    lines.push_back({{"product_id", line.product_id},
                     {"product_name", line.product_name},
                     {"quantity", line.quantity},
                     {"unit_price", static_cast<double>(line.unit_price_cents) / 100},
                     {"subtotal", static_cast<double>(line.subtotal_cents) / 100},
                     {"serial_numbers", line.serial_units}});
  return {{"id", invoice.id},
          {"invoice_number", invoice.number},
          {"invoice_date", invoice.invoice_date},
          {"status", invoice.status},
          {"total", static_cast<double>(invoice.total_cents) / 100},
          {"notes", text_or_null(invoice.notes)},
          {"customer",
           {{"name", invoice.customer_name},
            {"email", invoice.customer_email},
            {"phone", invoice.customer_phone},
            {"address", invoice.customer_address}}},
          {"line_items", lines}};
}

void lookup(RequestContext& context) {
  std::string reference = trimmed(context.request.get_param_value("ref"));
  if (reference.empty()) throw ApiError::invalid_field("ref", "is required.");
  auto invoice = find_return_invoice(context.db, context.active_workspace().id, reference);
  if (!invoice) {
    context.send_json(200, {{"invoice", nullptr}, {"returned_quantities", nlohmann::json::object()}});
    return;
  }
  nlohmann::json returned = nlohmann::json::object();
  for (const auto& line : invoice->lines)
    if (auto units = returned_units(context.db, invoice->id, line.product_id); units > 0) returned[line.product_id] = units;
  context.send_json(200, {{"invoice", invoice_of(*invoice)}, {"returned_quantities", returned}});
}

std::int64_t whole_of(const nlohmann::json& object, const char* field) {
  auto it = object.find(field);
  if (it == object.end() || !it->is_number_integer()) throw ApiError::invalid_field(field, "must be a whole number.");
  return it->get<std::int64_t>();
}

// The older page keeps reason and notes apart; the suite reads them as plain notes.
std::optional<std::string> suite_notes(const NewReturn& input) {
  std::string notes;
  for (const auto& part : {input.return_reason, input.condition_notes})
    if (part) notes += (notes.empty() ? "" : "\n") + *part;
  return notes.empty() ? std::nullopt : std::optional(notes);
}

void read_notes(const nlohmann::json& body, NewReturn& input) {
  input.return_reason = optional_text_field(body, "return_reason", kTextChars);
  input.condition_notes = optional_text_field(body, "condition_notes", kTextChars);
  input.internal_notes = optional_text_field(body, "internal_notes", kTextChars);
  input.notes = suite_notes(input);
}

void answer_created(RequestContext& context, const nlohmann::json& body, const NewReturn& input) {
  const auto& workspace = context.active_workspace();
  create_once(context, body, [&] {
    std::string id = create_return(context.db, workspace.id, input, user_display_name(context.db, context.signed_in().id),
                                   context.now());
    log_row_activity(context, kReturnNumber, "Return", id, "create");
    return StoredAnswer{201, classic_return_answer(context.db, workspace.id, id)};
  });
}

void create_exchange(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body,
                        {"invoice_id", "invoice_number", "returned_product_id", "return_quantity",
                         "replacement_product_id", "replacement_quantity", "return_reason", "condition_notes",
                         "internal_notes"},
                        "an exchange");
  NewReturn input;
  input.invoice_id = optional_text_field(body, "invoice_id", kIdChars).value_or("");
  input.product_id = optional_text_field(body, "returned_product_id", kIdChars).value_or("");
  input.returned_quantity = whole_of(body, "return_quantity");
  input.exchange = true;
  input.replacement_product_id = optional_text_field(body, "replacement_product_id", kIdChars);
  input.replacement_quantity = whole_of(body, "replacement_quantity");
  read_notes(body, input);
  answer_created(context, body, input);
}

}  // namespace

void classic_return_list(RequestContext& context) {
  context.send_json(200, {{"returns", recent_classic_returns(context.db, context.active_workspace().id,
                                                             limit_of(context.request))}});
}

void classic_return_create(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body,
                        {"invoice_id", "invoice_number", "invoice_date", "customer", "line_item", "merchandise_status",
                         "return_reason", "condition_notes", "internal_notes"},
                        "a return");
  auto line = body.value("line_item", nlohmann::json());
  if (!line.is_object()) throw ApiError::invalid_field("line_item", "must be an object.");
  NewReturn input;
  input.invoice_id = optional_text_field(body, "invoice_id", kIdChars).value_or("");
  input.product_id = optional_text_field(line, "product_id", kIdChars).value_or("");
  input.purchased_quantity = whole_of(line, "purchased_quantity");
  input.returned_quantity = whole_of(line, "return_quantity");
  input.status = optional_text_field(body, "merchandise_status", 40).value_or("received");
  if (!is_return_status(input.status)) throw ApiError::invalid_field("merchandise_status", "is not a return status.");
  read_notes(body, input);
  answer_created(context, body, input);
}

void install_classic_return_routes(ApiRouter& router) {
  router.get("/api/v1/returns/lookup", Access::tenant(Role::read_only), list_answer(return_tables(), lookup));
  router.post("/api/v1/returns/exchange", Access::tenant(Role::staff), create_exchange);
}

}  // namespace qmh::service
