// /api/v1/journal-entries in the older page's shape: the tracker's
// transactions in a {transactions} envelope. An amount is above 0 in whole
// cents; the account and category are the workspace's. A PUT replaces the
// date, description, type, account, category and note (an absent category
// or note clears it); the amount of a transaction an invoice produced stays
// the invoice's, and the invoice link never changes.
#include <SQLiteCpp/Statement.h>

#include <charconv>
#include <cmath>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/accounting/classic_tracker_routes.h"
#include "rest/accounting/tracker_records.h"
#include "rest/amount_ceiling.h"
#include "rest/day_field.h"
#include "rest/idempotency.h"
#include "rest/json_body.h"
#include "rest/money.h"
#include "rest/workspace_row.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

// Covers an absent, zero or unreadable amount alike, on create and on update.
constexpr const char* kAmountRefusal = "Amount must be greater than 0, with at most two decimals.";

constexpr std::size_t kMaxDescription = 500;
constexpr std::size_t kMaxNote = 1000;
constexpr std::int64_t kMaxListLimit = 1000;

struct TransactionFields {
  std::string date;
  std::string description;
  std::string type;
  std::string account_id;
  std::optional<std::string> category_id;
  std::optional<std::string> note;
  // Empty when the body has no amount. Create refuses that; an update accepts it only for a
  // transaction linked to an invoice, which then keeps its stored amount.
  std::optional<std::int64_t> amount_cents;
};

// The fields of a create or an update, checked against the workspace's accounts and categories; a blank
// category or note is none.
TransactionFields read_fields(SQLite::Database& db, const std::string& workspace_id, const nlohmann::json& body) {
  // linked_invoice_id is on the list although this function does not read it: create reads it
  // itself, while an update accepts the field and leaves the stored link as it is.
  refuse_unknown_fields(body,
                        {"date", "description", "amount", "transaction_type", "account_id", "category_id", "reference_note",
                         "linked_invoice_id"},
                        "a transaction");
  TransactionFields fields;
  fields.date = required_day(body, "date");
  fields.description = required_text_field(body, "description", kMaxDescription);
  if (body.contains("amount")) {
    auto dollars = dollars_of(body["amount"]);
    // The ceiling is tested before cents_of because the catch below replaces whatever reason
    // cents_of gives. Tested later, an amount that is too large could be answered with the general
    // refusal.
    if (dollars && *dollars * 100 > static_cast<double>(kMaxAmountCents))
      throw tracker_invalid("amount", "Amount must be at most 1,000,000,000.00.");
    try {
      fields.amount_cents = cents_of(body["amount"], "amount");
    } catch (const ApiError&) {
      // A refusal from cents_of is turned into 0, so an unreadable amount and a real zero meet in
      // the single check below and get the same message.
      fields.amount_cents = 0;
    }
    if (*fields.amount_cents == 0) throw tracker_invalid("amount", kAmountRefusal);
  }
  auto type = body.find("transaction_type");
  // A value that is not a string equals neither word and is refused here, so the conversion below
  // cannot fail. Unlike an account, a transaction cannot be of type cost_of_goods_sold.
  if (type == body.end() || !(*type == "income" || *type == "expense"))
    throw tracker_invalid("transaction_type", "The type must be income or expense.");
  fields.type = type->get<std::string>();
  auto account = optional_text_field(body, "account_id", 64);
  // An account of another workspace gets the same refusal as one that does not exist, so the
  // answer does not tell the two apart.
  if (!account || !workspace_has(db, "tracker_accounts", workspace_id, *account))
    throw tracker_invalid("account_id", "Choose an account of this workspace.");
  fields.account_id = *account;
  fields.category_id = optional_text_field(body, "category_id", 64);
  if (fields.category_id && !workspace_has(db, "tracker_categories", workspace_id, *fields.category_id))
    throw tracker_invalid("category_id", "Choose a category of this workspace.");
  fields.note = optional_text_field(body, "reference_note", kMaxNote);
  return fields;
}

// No limit parameter gives an empty result, which is passed on to the list query as it is. A
// parameter that is present but bad is refused, not replaced by a default.
std::optional<std::int64_t> list_limit(const httplib::Request& request) {
  if (!request.has_param("limit")) return std::nullopt;
  const std::string text = request.get_param_value("limit");
  std::int64_t limit = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), limit);
  // from_chars stops at the first character it cannot use, so the end must be compared too: "10x"
  // parses as 10 but stops short and is refused. Blank text and numbers too large for 64 bits come
  // back as errors, and 0 and 1001 fail the range.
  if (error != std::errc() || end != text.data() + text.size() || limit < 1 || limit > kMaxListLimit)
    throw tracker_invalid("limit", "limit must be a whole number from 1 to " + std::to_string(kMaxListLimit) + ".");
  return limit;
}

}  // namespace

void classic_list_transactions(RequestContext& context) {
  auto limit = list_limit(context.request);
  context.send_json(200, {{"transactions", tracker_transaction_list(context.db, context.active_workspace().id, limit)}});
}

void classic_create_transaction(RequestContext& context) {
  auto body = json_object_body(context.request);
  const auto& workspace = context.active_workspace();
  create_once(context, body, [&] {
    // Reading the fields queries the account and category tables, so it sits in the callback
    // beside the insert that relies on those rows.
    auto fields = read_fields(context.db, workspace.id, body);
    // read_fields lets an absent amount through for the sake of updates. It must be refused here,
    // because the insert dereferences the optional.
    if (!fields.amount_cents) throw tracker_invalid("amount", kAmountRefusal);
    auto invoice = optional_text_field(body, "linked_invoice_id", 64);
    if (invoice && !workspace_has(context.db, "invoices", workspace.id, *invoice))
      throw tracker_invalid("linked_invoice_id", "No invoice of this workspace has that id.");
    std::string id = random_uuid();
    std::string now = iso_utc(context.now());
    execute(context.db,
            "INSERT INTO tracker_transactions (id, workspace_id, transaction_date, description, amount_cents, transaction_type, "
            "account_id, category_id, reference_note, linked_invoice_id, created_at, updated_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            id, workspace.id, fields.date, fields.description, *fields.amount_cents, fields.type, fields.account_id,
            fields.category_id, fields.note, invoice, now, now);
    return StoredAnswer{201, tracker_transaction_answer(context.db, workspace.id, id)};
  });
}

void classic_update_transaction(RequestContext& context) {
  auto body = json_object_body(context.request);
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    // Read before anything else: it supplies the invoice link and the stored amount that the rules
    // below depend on.
    auto stored = tracker_transaction_answer(context.db, workspace.id, id);
    auto fields = read_fields(context.db, workspace.id, body);
    // The link is read as a string, with empty meaning no invoice, so the record's answer must
    // keep sending a string here; a JSON null would make this conversion throw.
    bool linked = !stored["linked_invoice_id"].get<std::string>().empty();
    // The answer carries dollars as a double, so the cents must be rounded and not cut off: 19.99
    // times 100 comes out just below 1999, which truncation would turn into 1998.
    std::int64_t stored_cents = std::llround(stored["amount"].get<double>() * 100);
    if (!fields.amount_cents && !linked) throw tracker_invalid("amount", kAmountRefusal);
    // With 1999 cents stored on a linked transaction, a PUT that repeats 19.99 passes, one that
    // says 20.00 is refused, and one without an amount keeps 1999 through value_or below.
    if (linked && fields.amount_cents && *fields.amount_cents != stored_cents)
      throw tracker_invalid("amount", "The amount of a transaction linked to an invoice is the invoice's.");
    // linked_invoice_id is left out of the SET list on purpose to the rule that the link is fixed
    // at creation; adding it would let a PUT detach the amount from its invoice.
    execute(context.db,
            "UPDATE tracker_transactions SET transaction_date = ?, description = ?, amount_cents = ?, transaction_type = ?, "
            "account_id = ?, category_id = ?, reference_note = ?, updated_at = ? WHERE id = ? AND workspace_id = ?",
            fields.date, fields.description, fields.amount_cents.value_or(stored_cents), fields.type, fields.account_id,
            fields.category_id, fields.note, iso_utc(context.now()), id, workspace.id);
    return tracker_transaction_answer(context.db, workspace.id, id);
  });
}

void classic_delete_transaction(RequestContext& context) {
  answer_delete(context, "tracker_transactions", "Transaction not found.");
}

}  // namespace qmh::service
