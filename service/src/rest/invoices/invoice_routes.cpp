// /api/v1/invoices: a store's invoices. A create is always a draft with the
// workspace's next number and amounts computed from its lines; an update
// names the row_version it read, and only a draft's lines, invoice date and
// delivery fee change; a cancelled invoice is final. Only drafts are deleted.
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/activity_log.h"
#include "rest/api_error.h"
#include "rest/day_field.h"
#include "rest/idempotency.h"
#include "rest/invoices/classic_invoice_routes.h"
#include "rest/invoices/invoice_answer.h"
#include "rest/invoices/invoice_fields.h"
#include "rest/invoices/invoice_lines.h"
#include "rest/invoices/invoice_messages.h"
#include "rest/invoices/invoice_numbers.h"
#include "rest/invoices/invoice_references.h"
#include "rest/invoices/invoice_state.h"
#include "rest/invoices/invoices_routes.h"
#include "rest/json_body.h"
#include "rest/json_body_flags.h"
#include "rest/list_answer.h"
#include "rest/location_check.h"
#include "rest/paging.h"
#include "rest/stock/product_stock.h"
#include "rest/versioned_update.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

// The reference check in invoice_references.cpp has its own limit of the same size for customer_id
// and representative_id; change both together.
constexpr std::size_t kIdChars = 64;
constexpr std::size_t kContactChars = 300;
constexpr std::size_t kTermsChars = 200;
constexpr std::size_t kNotesChars = 4000;

// Wire field, column, limit; blank texts are stored as '' (contact) or NULL (the rest).
struct TextField {
  const char* field;
  const char* column;
  std::size_t max_chars;
  bool nullable;
};

// Only update walks this table. Create binds the same fields by hand, so a new text column has to
// be added in both places. The nullable flag must agree with the schema, where the four snapshot
// columns are NOT NULL.
const TextField kTextFields[] = {
    {"snapshot_customer_name", "snapshot_customer_name", kContactChars, false},
    {"snapshot_customer_email", "snapshot_customer_email", kContactChars, false},
    {"snapshot_customer_phone", "snapshot_customer_phone", kContactChars, false},
    {"snapshot_customer_address", "snapshot_customer_address", kContactChars, false},
    {"customer_id", "customer_id", kIdChars, true},
    {"representative_id", "representative_id", kIdChars, true},
    {"payment_terms", "payment_terms", kTermsChars, true},
    {"notes", "notes", kNotesChars, true},
};

// Turns a missing value into an empty string for the NOT NULL contact columns, which would reject
// NULL; for the other columns the empty optional is passed on and clears the column.
std::optional<std::string> text_value(const nlohmann::json& body, const TextField& text) {
  auto value = optional_text_field(body, text.field, text.max_chars);
  if (!value && !text.nullable) return std::string();
  return value;
}

std::string text_or_empty(const nlohmann::json& body, const char* field, std::size_t max_chars) {
  return optional_text_field(body, field, max_chars).value_or("");
}

// Gathers the query parameters into one filter. A bad value throws before the list is read, and a
// parameter that is not sent leaves its part of the filter at the default.
void list(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  InvoiceListFilter filter;
  filter.location_id = query_location(context);
  // The query text is wrapped in a one-field JSON object because required_day reads bodies. A
  // start_date that is present but empty goes through the same check; it does not count as left
  // out.
  if (context.request.has_param("start_date"))
    filter.start_date = required_day({{"start_date", context.request.get_param_value("start_date")}}, "start_date");
  // A page of the list when asked for one; without limit and offset the whole list, as ever.
  if (context.request.has_param("limit") || context.request.has_param("offset")) filter.page = page_of(context.request);
  // ?view=activity: each invoice's activity only (what counts, sales and payments read); without it the whole invoice.
  if (context.request.has_param("view")) {
    if (context.request.get_param_value("view") != "activity") throw ApiError::invalid_field("view", "may only be activity.");
    filter.activity_only = true;
  }
  context.send_json(200, invoice_list(context.db, workspace.id, filter));
}

// Uses the same invoice_answer as create and update, so the three give an invoice in one shape.
void get_one(RequestContext& context) {
  context.send_json(200, invoice_answer(context.db, context.active_workspace().id, context.path_param(1)));
}

// Shape and field names are checked first; the work on the database happens in the callback given
// to create_once, which returns the status and body to store. Inside it the checks come before the
// number is drawn, and the invoice row before its lines.
void create(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body,
                        {"location_id", "customer_id", "snapshot_customer_name", "snapshot_customer_email",
                         "snapshot_customer_phone", "snapshot_customer_address", "representative_id", "invoice_date",
                         "due_date", "payment_terms", "notes", "discount_amount", "delivery_fee", "installation_fee",
                         "fallback_tax_rate", "print_delivery_packet", "show_msrp", "line_items"},
                        "an invoice");
  const auto& workspace = context.active_workspace();
  create_once(context, body, [&] {
    auto& db = context.db;
    auto location = stock_location(db, workspace.id, optional_text_field(body, "location_id", kIdChars));
    require_invoice_references(db, workspace.id, body);
    // Without line_items the draft starts with an empty list. The fallback covers a missing key
    // only: a null that was sent reaches invoice_lines_of as null.
    auto lines = invoice_lines_of(db, workspace.id, body.value("line_items", nlohmann::json::array()));
    std::int64_t delivery_fee = invoice_cents_field(body, "delivery_fee");
    // The lines and the delivery fee are the only inputs to the amounts.
    auto amounts = invoice_amounts(lines, delivery_fee);
    std::string now = iso_utc(context.now());
    // The first four characters of the UTC time are the year, so "2025-03-09T10:00:00Z" gives
    // "2025". The year is that of creation in UTC, not that of invoice_date.
    auto number = next_invoice_number(db, workspace.id, now.substr(0, 4));
    std::string id = random_uuid();
    // The bound values follow the column list in order; the literal 'draft' stands for status and
    // takes no argument. Columns left out get their schema defaults: nothing paid, no stock taken,
    // row_version 1.
    execute(db,
            "INSERT INTO invoices (id, workspace_id, location_id, invoice_number, number_sequence, status, "
            "customer_id, snapshot_customer_name, snapshot_customer_email, snapshot_customer_phone, "
            "snapshot_customer_address, representative_id, invoice_date, due_date, payment_terms, notes, "
            "subtotal_cents, tax_cents, total_cents, delivery_fee_cents, discount_cents, installation_fee_cents, "
            "fallback_tax_rate, print_delivery_packet, show_msrp, created_at, updated_at) "
            "VALUES (?, ?, ?, ?, ?, 'draft', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            id, workspace.id, location, number.text, number.sequence, optional_text_field(body, "customer_id", kIdChars),
            text_or_empty(body, "snapshot_customer_name", kContactChars),
            text_or_empty(body, "snapshot_customer_email", kContactChars),
            text_or_empty(body, "snapshot_customer_phone", kContactChars),
            text_or_empty(body, "snapshot_customer_address", kContactChars),
            optional_text_field(body, "representative_id", kIdChars), required_day(body, "invoice_date"),
            required_day(body, "due_date"), optional_text_field(body, "payment_terms", kTermsChars),
            optional_text_field(body, "notes", kNotesChars), amounts.subtotal_cents, amounts.tax_cents,
            amounts.total_cents, delivery_fee, invoice_cents_field(body, "discount_amount"),
            invoice_cents_field(body, "installation_fee"), tax_rate_field(body),
            optional_flag(body, "print_delivery_packet", false) ? 1 : 0,
            optional_flag(body, "show_msrp", false) ? 1 : 0, now, now);
    // The invoice row has to be there first, since invoice_lines.invoice_id references it.
    replace_invoice_lines(db, id, lines);
    log_activity(context, {"Invoice", id, number.text, "create"});
    return StoredAnswer{201, invoice_answer(db, workspace.id, id)};
  });
}

// Reads the stored state, tests version, status and references against it, and collects the
// columns to change in `values`. The rules tested here throw before anything is written; then the
// row, its lines and the activity entry follow in that order.
void update(RequestContext& context) {
  auto body = json_object_body(context.request);
  // The location, discount, installation fee and the two print flags can be given at creation but
  // are not among the fields of an update.
  refuse_unknown_fields(body,
                        {"customer_id", "snapshot_customer_name", "snapshot_customer_email", "snapshot_customer_phone",
                         "snapshot_customer_address", "representative_id", "invoice_date", "due_date", "payment_terms",
                         "notes", "delivery_fee", "fallback_tax_rate", "line_items", "row_version"},
                        "an invoice");
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    auto& db = context.db;
    auto invoice = invoice_state(db, workspace.id, id);
    auto expected = optional_row_version(body);
    // A request without row_version skips this comparison. With 5 stored and 4 sent, the answer is
    // a conflict carrying both numbers. It comes before the status rules, so a client with an old
    // copy hears of the change first.
    if (expected && *expected != invoice.row_version)
      throw ApiError::conflict("concurrency_conflict", kInvoiceChanged,
                               {{"current_version", invoice.row_version}, {"expected_version", *expected}});
    if (invoice.status == "cancelled") throw invalid_transition(kCancelledFinal);
    // Passing the id lets the invoice keep a customer or representative that has since been
    // deleted.
    require_invoice_references(db, workspace.id, body, id);
    bool draft = invoice.status == "draft";

    std::vector<ColumnValue> values;
    // A field that is not in the body keeps its stored value; one that is sent blank is cleared.
    for (const auto& text : kTextFields)
      if (body.contains(text.field)) values.push_back({text.column, text_value(body, text)});
    // There is no draft check here, so the due date can still move after the invoice is issued.
    if (body.contains("due_date")) values.push_back({"due_date", required_day(body, "due_date")});
    // An issued invoice accepts its own unchanged day, and only a different one is refused. An
    // empty optional leaves the stored day alone.
    if (auto day = optional_day(body, "invoice_date"); day && *day != invoice.invoice_date) {
      if (!draft) throw invalid_transition(kDraftOnly);
      values.push_back({"invoice_date", *day});
    }
    // Starts from the stored fee, so that a difference further down means the request changed it.
    std::int64_t delivery_fee = invoice.delivery_fee_cents;
    if (body.contains("delivery_fee")) {
      delivery_fee = invoice_cents_field(body, "delivery_fee");
      if (delivery_fee != invoice.delivery_fee_cents && !draft) throw invalid_transition(kDraftOnly);
    }
    if (body.contains("fallback_tax_rate")) values.push_back({"fallback_tax_rate", tax_rate_field(body)});

    std::optional<std::vector<InvoiceLineInput>> lines;
    if (body.contains("line_items")) {
      // Lines are not compared with the stored ones, so after issue even an identical list is
      // refused, unlike the date and the fee.
      if (!draft) throw invalid_transition(kDraftOnly);
      lines = invoice_lines_of(db, workspace.id, body["line_items"]);
    }
    // A change of lines or fee rewrites all four amounts together, which keeps the total in step
    // with its parts. When only the fee changes, the stored subtotal and tax are reused: 10000 +
    // 825 with a new fee of 1500 gives 12325.
    if (lines || delivery_fee != invoice.delivery_fee_cents) {
      InvoiceAmounts amounts = lines ? invoice_amounts(*lines, delivery_fee)
                                     : InvoiceAmounts{invoice.subtotal_cents, invoice.tax_cents,
                                                      invoice.subtotal_cents + invoice.tax_cents + delivery_fee};
      // Amounts travel as text like the other column values; the INTEGER affinity of these columns
      // makes SQLite store "12325" as a number.
      values.push_back({"subtotal_cents", std::to_string(amounts.subtotal_cents)});
      values.push_back({"tax_cents", std::to_string(amounts.tax_cents)});
      values.push_back({"total_cents", std::to_string(amounts.total_cents)});
      values.push_back({"delivery_fee_cents", std::to_string(delivery_fee)});
    }
    // Runs before the lines are replaced, so if it throws, the old lines have not been touched.
    // `expected` is handed on even though it was compared above.
    update_versioned(db, {"invoices", "workspace_id", workspace.id, id}, values, expected, iso_utc(context.now()));
    if (lines) replace_invoice_lines(db, id, *lines);
    log_activity(context, {"Invoice", id, invoice.number, "update"});
    return invoice_answer(db, workspace.id, id);
  });
}

// The state is read before the delete for two reasons: it proves the invoice is the workspace's,
// and it supplies the number that the activity entry needs once the row is gone.
void remove(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write_without_body(context, [&] {
    auto invoice = invoice_state(context.db, workspace.id, id);
    if (invoice.status != "draft") throw invalid_transition(kDraftsOnlyDeleted);
    // Lines and payments go with the row through ON DELETE CASCADE. No units are put back, because
    // change_status takes them only when it moves a draft to sent.
    execute(context.db, "DELETE FROM invoices WHERE id = ? AND workspace_id = ?", id, workspace.id);
    log_activity(context, {"Invoice", id, invoice.number, "delete"});
  });
}

}  // namespace

// Each route gives by_shape a handler from here and its classic counterpart, so a change to a rule
// may concern both. The handlers read the invoice id as path_param(1), the one capture group in
// the patterns.
void install_invoice_routes(ApiRouter& router) {
  router.get("/api/v1/invoices", Access::tenant(Role::read_only),
             list_answer({"invoices", "invoice_lines", "invoice_payments", "locations"}, by_shape(list, classic_list_invoices)));
  router.post("/api/v1/invoices", Access::tenant(Role::staff), by_shape(create, classic_create_invoice));
  router.get("/api/v1/invoices/([^/]+)", Access::tenant(Role::read_only), by_shape(get_one, classic_get_invoice));
  router.put("/api/v1/invoices/([^/]+)", Access::tenant(Role::staff), by_shape(update, classic_update_invoice));
  // Deleting is the delete permission's: admins and owners.
  router.del("/api/v1/invoices/([^/]+)", Access::tenant(Role::admin), by_shape(remove, classic_delete_invoice));
}

}  // namespace qmh::service
