// Payments in the older shape: recorded, edited and deleted, each answering
// the updated invoice; the invoice is paid while nothing is owed. A receipt
// is a PDF of one payment, for the caller's own workspace only.
#include <SQLiteCpp/Statement.h>

#include <cmath>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/activity_log.h"
#include "rest/api_error.h"
#include "rest/invoices/classic_invoice_answer.h"
#include "rest/invoices/classic_invoice_routes.h"
#include "rest/invoices/classic_invoice_store.h"
#include "rest/invoices/invoice_state.h"
#include "rest/invoices/payment_receipt_pdf.h"
#include "rest/json_body.h"
#include "rest/money.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

constexpr std::size_t kMethodChars = 40;
constexpr std::size_t kNoteChars = 500;
constexpr std::size_t kTimeChars = 40;

// Refuses a missing amount and one that rounds to no cents at all, such as 0.004. Rounding rather
// than truncating matters because 19.99 * 100 is slightly below 1999 in binary floating point and
// would lose a cent.
std::int64_t amount_cents(const nlohmann::json& body) {
  auto amount = body.contains("amount") ? dollars_of(body["amount"]) : std::nullopt;
  if (!amount || *amount <= 0 || std::llround(*amount * 100) <= 0)
    throw ApiError(422, "validation_error", "Payment amount must be greater than 0", {{"field", "amount"}});
  return std::llround(*amount * 100);
}

// An ISO 8601 moment as sent; the current time when absent.
std::string paid_at_of(const nlohmann::json& body, const std::string& now) {
  auto sent = optional_text_field(body, "paid_at", kTimeChars);
  if (!sent) return now;
  // The length is tested first so that positions 4 and 7 exist. Only the dashes of a leading date
  // such as 2024-05-01 are looked at; the text is then stored as it was sent.
  if (sent->size() < 10 || (*sent)[4] != '-' || (*sent)[7] != '-')
    throw ApiError::invalid_field("paid_at", "must be a date and time in ISO 8601.");
  return *sent;
}

// Looks for the payment under this invoice, so the id of another invoice's payment is answered as
// not found. It does not look at the workspace; callers run invoice_state first for that.
void require_payment(SQLite::Database& db, const std::string& invoice_id, const std::string& payment_id) {
  SQLite::Statement row(db, "SELECT 1 FROM invoice_payments WHERE id = ? AND invoice_id = ?");
  bind_all(row, payment_id, invoice_id);
  if (!row.executeStep()) throw ApiError::not_found("No such payment.");
}

}  // namespace

void classic_record_payment(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"amount", "paid_at", "method", "note"}, "a payment");
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    auto& db = context.db;
    auto invoice = invoice_state(db, workspace.id, id);
    // Only cancelled is refused: a draft may take a payment, and settle_classic_payments then adds
    // up the money but leaves it a draft.
    if (invoice.status == "cancelled") throw ApiError::conflict("invalid_transition", "A cancelled invoice takes no payments.");
    std::string now = iso_utc(context.now());
    // amount_cents and paid_at_of throw while the arguments are being built, so a bad amount or
    // time stops the request before the insert runs.
    execute(db,
            "INSERT INTO invoice_payments (id, invoice_id, amount_cents, paid_at, method, note, created_by, created_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            random_uuid(), id, amount_cents(body), paid_at_of(body, now), optional_text_field(body, "method", kMethodChars),
            optional_text_field(body, "note", kNoteChars), context.signed_in().id, now);
    // Must follow the insert, since it sums the stored rows, and come before the answer, which
    // shows the new paid amount and status.
    settle_classic_payments(db, workspace.id, id, now);
    log_activity(context, {"Invoice", id, invoice.number, "payment"});
    return classic_invoice_answer(db, workspace.id, id);
  });
}

// The amount is needed on each edit, as amount_cents refuses a body without one. An absent paid_at
// keeps the stored time, while an absent method or note is stored as null and so clears the old
// one.
void classic_update_payment(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"amount", "paid_at", "method", "note"}, "a payment");
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  std::string payment_id = context.path_param(2);
  answer_write(context, [&] {
    auto& db = context.db;
    auto invoice = invoice_state(db, workspace.id, id);
    // Without this check an unknown payment id would match no row in the update and still be
    // answered as a success.
    require_payment(db, id, payment_id);
    std::string now = iso_utc(context.now());
    execute(db,
            "UPDATE invoice_payments SET amount_cents = ?, paid_at = COALESCE(?, paid_at), method = ?, note = ? "
            "WHERE id = ? AND invoice_id = ?",
            amount_cents(body), optional_text_field(body, "paid_at", kTimeChars),
            optional_text_field(body, "method", kMethodChars), optional_text_field(body, "note", kNoteChars), payment_id,
            id);
    // A lower amount can reopen the invoice: with a total of 100 dollars, cutting a payment of 100
    // to 60 takes it from paid to sent and clears its paid_at.
    settle_classic_payments(db, workspace.id, id, now);
    log_activity(context, {"Invoice", id, invoice.number, "update"});
    return classic_invoice_answer(db, workspace.id, id);
  });
}

// Removes the payment for good and settles what is left; deleting the only payment brings the paid
// sum to 0 through the COALESCE in the settling query.
void classic_delete_payment(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  std::string payment_id = context.path_param(2);
  answer_write(context, [&] {
    auto& db = context.db;
    auto invoice = invoice_state(db, workspace.id, id);
    require_payment(db, id, payment_id);
    execute(db, "DELETE FROM invoice_payments WHERE id = ? AND invoice_id = ?", payment_id, id);
    settle_classic_payments(db, workspace.id, id, iso_utc(context.now()));
    log_activity(context, {"Invoice", id, invoice.number, "update"});
    return classic_invoice_answer(db, workspace.id, id);
  });
}

void classic_payment_receipt(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  // Comes first because the query below filters by payment and invoice but not by workspace; it
  // also supplies the number and the balance.
  auto invoice = invoice_state(context.db, workspace.id, id);
  SQLite::Statement row(context.db,
                        "SELECT p.amount_cents, p.paid_at, COALESCE(p.method, ''), COALESCE(p.note, ''), "
                        "i.snapshot_customer_name FROM invoice_payments p JOIN invoices i ON i.id = p.invoice_id "
                        "WHERE p.id = ? AND p.invoice_id = ?");
  bind_all(row, context.path_param(2), id);
  if (!row.executeStep()) throw ApiError::not_found("No such payment.");
  // The customer is the name stored on the invoice itself. The balance is the invoice's present
  // one, after all its payments, so a receipt printed again after a later payment shows a smaller
  // balance.
  std::vector<ReceiptLine> lines{{"Invoice", invoice.number},
                                 {"Customer", row.getColumn(4).getString()},
                                 {"Amount paid", "$" + dollars_text(row.getColumn(0).getInt64())},
                                 {"Paid at", row.getColumn(1).getString()},
                                 {"Balance due", "$" + dollars_text(invoice.balance_cents())}};
  // Method and note were read as empty text when null, and an empty one gets no line on the
  // receipt.
  if (auto method = row.getColumn(2).getString(); !method.empty()) lines.push_back({"Method", method});
  if (auto note = row.getColumn(3).getString(); !note.empty()) lines.push_back({"Note", note});
  context.response.set_content(payment_receipt_pdf("PAYMENT RECEIPT", lines), "application/pdf");
}

}  // namespace qmh::service
