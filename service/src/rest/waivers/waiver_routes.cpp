// /api/v1/waivers: the workspace's waivers newest first (with ?omit=signatures
// without their signature images), one waiver, and new ones, made
// from a known template in English or Spanish for a named customer, pending
// their signature.
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <string_view>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/activity_log.h"
#include "rest/api_error.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/list_answer.h"
#include "rest/paging.h"
#include "rest/user_names.h"
#include "rest/waivers/waiver_answer.h"
#include "rest/waivers/waiver_invoices.h"
#include "rest/waivers/waiver_numbering.h"
#include "rest/waivers/waivers_routes.h"

namespace qmh::service {
namespace {

// The ids are stored in the waiver as they stand here, so renaming one leaves stored waivers with
// an id that new ones can no longer take.
constexpr std::string_view kTemplateIds[] = {"delivery-damage", "declined-service", "as-is-sale", "warranty-decline",
                                             "installation"};
constexpr std::size_t kMaxDetails = 20;
// Key and text limits count characters as character_count does; kMaxDetails counts the entries.
constexpr std::size_t kMaxDetailKey = 64;
constexpr std::size_t kMaxDetailText = 2000;

// The template is required: a missing field, a null, a non-string and an unknown id all get the
// same refusal. The type is tested before get, which would throw its own error on a non-string.
std::string template_of(const nlohmann::json& body) {
  auto it = body.find("template_id");
  if (it == body.end() || !it->is_string() ||
      std::find(std::begin(kTemplateIds), std::end(kTemplateIds), it->get<std::string>()) == std::end(kTemplateIds))
    throw ApiError::invalid_field("template_id", "must be one of the waiver templates.");
  return it->get<std::string>();
}

// Missing and null both mean English; an empty string is refused like any other value.
std::string language_of(const nlohmann::json& body) {
  auto it = body.find("language");
  if (it == body.end() || it->is_null()) return "en";
  if (!it->is_string() || (*it != "en" && *it != "es")) throw ApiError::invalid_field("language", "must be en or es.");
  return it->get<std::string>();
}

// An object of texts, each key and text bounded.
nlohmann::json details_of(const nlohmann::json& body) {
  auto it = body.find("details");
  // Missing details become {} rather than null, so the stored column holds an object for waiver_of
  // to parse.
  if (it == body.end() || it->is_null()) return nlohmann::json::object();
  auto refuse = [] {
    return ApiError::invalid_field("details", "must be an object of at most " + std::to_string(kMaxDetails) +
                                                  " texts of at most " + std::to_string(kMaxDetailText) +
                                                  " characters.");
  };
  if (!it->is_object() || it->size() > kMaxDetails) throw refuse();
  // An empty text passes but an empty key does not. One bad entry refuses the whole object;
  // nothing is cut to fit.
  for (const auto& [key, value] : it->items())
    if (key.empty() || character_count(key) > kMaxDetailKey || !value.is_string() ||
        character_count(value.get_ref<const std::string&>()) > kMaxDetailText)
      throw refuse();
  return *it;
}

// No id means a waiver without an invoice, while an id not found in the active workspace is an
// error on the field, so a wrong link is never dropped silently.
std::optional<LinkedInvoice> invoice_of(RequestContext& context, const nlohmann::json& body) {
  auto id = optional_text_field(body, "invoice_id", 64);
  if (!id) return std::nullopt;
  auto invoice = workspace_invoice(context.db, context.active_workspace().id, *id);
  if (!invoice) throw ApiError::invalid_field("invoice_id", "is not an invoice of this workspace.");
  return invoice;
}

// ?omit=signatures: each waiver without its signature image, which a list row
// never shows and which is most of a waiver's bytes.
bool omits_signatures(const httplib::Request& request) {
  if (!request.has_param("omit")) return false;
  // The value must match exactly, so an empty ?omit= is refused too.
  if (request.get_param_value("omit") != "signatures") throw ApiError::invalid_field("omit", "may only be signatures.");
  return true;
}

void list(RequestContext& context) {
  auto page = page_of(context.request);
  bool without_signatures = omits_signatures(context.request);
  const auto& workspace = context.active_workspace();
  // Counts the whole workspace, not the page, so the envelope can give the total.
  SQLite::Statement count(context.db, "SELECT COUNT(*) FROM waivers WHERE workspace_id = ?");
  count.bind(1, workspace.id);
  // Leaves the statement on its one row; the total is read from it only when the answer is built,
  // so it must not be reset or stepped before then.
  count.executeStep();
  // Sequence settles equal creation times; without it, waivers could swap places between pages and
  // be shown twice or missed.
  SQLite::Statement rows(context.db, std::string("SELECT ") + kWaiverColumns +
                                         " FROM waivers WHERE workspace_id = ? "
                                         "ORDER BY created_at DESC, sequence DESC LIMIT ? OFFSET ?");
  bind_all(rows, workspace.id, page.limit, page.offset);
  nlohmann::json items = nlohmann::json::array();
  while (rows.executeStep()) {
    items.push_back(waiver_of(rows));
    // Removes the key rather than setting it to null, so a left-out image can be told from a
    // waiver that has none.
    if (without_signatures) items.back().erase("signature_image");
  }
  context.send_json(200, page_envelope(std::move(items), count.getColumn(0).getInt64(), page));
}

// One waiver with its signature image, for the row or document that shows it.
void get_one(RequestContext& context) {
  context.send_json(200, waiver_answer(context.db, context.active_workspace().id, context.path_param(1)));
}

// Fields that need no database are checked first, so a malformed body is refused before
// create_once is reached. The callback then resolves the invoice, takes the number, inserts the
// waiver, logs it and reads it back as the answer.
void create(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body,
                        {"template_id", "language", "invoice_id", "snapshot_invoice_number", "snapshot_customer_name",
                         "snapshot_customer_email", "snapshot_customer_phone", "snapshot_address", "details"},
                        "a waiver");
  std::string template_id = template_of(body);
  std::string language = language_of(body);
  std::string customer = trimmed(required_text_field(body, "snapshot_customer_name", 200));
  auto email = optional_text_field(body, "snapshot_customer_email", 254);
  auto phone = optional_text_field(body, "snapshot_customer_phone", 40);
  auto address = optional_text_field(body, "snapshot_address", 500);
  auto invoice_number = optional_text_field(body, "snapshot_invoice_number", 64);
  auto details = details_of(body);
  const auto& workspace = context.active_workspace();
  create_once(context, body, [&] {
    // A linked invoice's own number replaces the snapshot_invoice_number sent in the body, which
    // counts only when no invoice is linked. The customer's name and contacts come from the body
    // in both cases.
    auto invoice = invoice_of(context, body);
    std::string id = random_uuid();
    // One time serves created_at, updated_at and the year in the number, so they cannot disagree
    // around New Year.
    std::string now = iso_utc(context.now());
    // Taken in the same callback as the insert: read any earlier, another create could take the
    // same number in between.
    std::int64_t sequence = next_waiver_sequence(context.db, workspace.id);
    // Status and row_version are not given here and come from the table's defaults. The creator's
    // display name is stored as text, so the waiver keeps the name as it was on this day.
    execute(context.db,
            "INSERT INTO waivers (id, workspace_id, sequence, waiver_number, template_id, language, invoice_id, "
            "snapshot_invoice_number, snapshot_customer_name, snapshot_customer_email, snapshot_customer_phone, "
            "snapshot_address, details, created_by_name, created_at, updated_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            id, workspace.id, sequence, waiver_number(sequence, now), template_id, language,
            invoice ? std::optional(invoice->id) : std::nullopt, invoice ? std::optional(invoice->number) : invoice_number,
            customer, email, phone, address, details.dump(), user_display_name(context.db, context.signed_in().id), now, now);
    log_activity(context, {"Waiver", id, waiver_number(sequence, now), "create"});
    // Reads the row back instead of building it from the variables, so the answer includes the
    // defaults and has the same shape as the other routes.
    return StoredAnswer{201, waiver_answer(context.db, workspace.id, id)};
  });
}

}  // namespace

// Reading needs the read_only role, creating needs staff. The pattern [^/]+ takes one path
// segment, which get_one reads as path_param(1).
void install_waiver_routes(ApiRouter& router) {
  router.get("/api/v1/waivers", Access::tenant(Role::read_only), list_answer({"waivers", "users"}, list));
  router.post("/api/v1/waivers", Access::tenant(Role::staff), create);
  router.get("/api/v1/waivers/([^/]+)", Access::tenant(Role::read_only), get_one);
}

}  // namespace qmh::service
