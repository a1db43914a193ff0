// The older screens' writes on /api/v1/invoices: create and update take the
// older body and compute the amounts; the status takes any of the five
// statuses the older page offers, and stock follows as in the suite (taken
// when an invoice leaves draft, given back when it is cancelled, deleted or
// set back to draft); an invoice without payments may be deleted, while one
// with payments keeps them, as in the suite: it is never deleted, cancelled or
// set back to draft; e-mail names its recipient.
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "db/sql.h"
#include "rest/activity_log.h"
#include "rest/api_error.h"
#include "rest/invoices/classic_invoice_answer.h"
#include "rest/invoices/classic_invoice_body.h"
#include "rest/invoices/classic_invoice_routes.h"
#include "rest/invoices/classic_invoice_store.h"
#include "rest/invoices/invoice_messages.h"
#include "rest/invoices/invoice_outbox.h"
#include "rest/invoices/invoice_state.h"
#include "rest/invoices/invoice_stock.h"
#include "rest/json_body.h"
#include "rest/returns/classic_return_records.h"
#include "rest/stock/stock_ledger.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

constexpr std::size_t kEmailChars = 300;

// Must accept the same words as the refusal in classic_change_status lists.
bool is_classic_status(const std::string& text) {
  return text == "draft" || text == "sent" || text == "paid" || text == "overdue" || text == "cancelled";
}

// So sent, paid and overdue hold stock. The result for the new status is also what
// classic_change_status stores in stock_taken.
bool holds_stock(const std::string& status) { return status != "draft" && status != "cancelled"; }

// Recorded money stays with its invoice: a status that would drop or hide it is
// refused, in the older page's own status words.
void refuse_losing_payments(const InvoiceState& invoice, const std::string& target) {
  // Repeating the present status passes even with payments, since nothing is lost by it; so does
  // any move among sent, paid and overdue.
  if (invoice.amount_paid_cents <= 0 || target == invoice.status) return;
  if (target == "draft" || target == "cancelled") throw cannot_mark(invoice.status, target);
}

bool looks_like_email(const std::string& text) {
  auto at = text.find('@');
  if (at == std::string::npos || at == 0 || text.find('@', at + 1) != std::string::npos) return false;
  auto dot = text.find('.', at + 2);
  return dot != std::string::npos && dot + 1 < text.size() && text.find_first_of(" \t\r\n") == std::string::npos;
}

}  // namespace

void classic_get_invoice(RequestContext& context) {
  context.send_json(200, classic_invoice_answer(context.db, context.active_workspace().id, context.path_param(1)));
}

// The number is given out, the lines written and the answer read within one transaction; the
// answer is built before the commit, so a failure while reading it back leaves the invoice
// uncommitted.
void classic_create_invoice(RequestContext& context) {
  auto body = json_object_body(context.request);
  const auto& workspace = context.active_workspace();
  auto& db = context.db;
  WriteTransaction transaction(db);
  auto input = classic_invoice_input(db, workspace.id, body);
  std::string id = insert_classic_invoice(db, workspace.id, input, iso_utc(context.now()));
  log_activity(context, {"Invoice", id, invoice_state(db, workspace.id, id).number, "create"});
  auto answer = classic_invoice_answer(db, workspace.id, id);
  transaction.commit();
  context.send_json(201, answer);
}

// The state is read before the update so that the activity log has the invoice's number. The cause
// starts as a sale; update_classic_invoice changes its reason as it gives units back and takes
// them again.
void classic_update_invoice(RequestContext& context) {
  auto body = json_object_body(context.request);
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    auto& db = context.db;
    auto invoice = invoice_state(db, workspace.id, id);
    update_classic_invoice(db, movement_cause(context, "sale"), id, classic_invoice_input(db, workspace.id, body),
                           iso_utc(context.now()));
    log_activity(context, {"Invoice", id, invoice.number, "update"});
    return classic_invoice_answer(db, workspace.id, id);
  });
}

// Payments are checked before anything is moved or removed, and the refusal holds in every status,
// as it looks only at the paid amount.
void classic_delete_invoice(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write_without_body(context, [&] {
    auto invoice = invoice_state(context.db, workspace.id, id);
    if (invoice.amount_paid_cents > 0) throw invalid_transition(kPaymentsNotDeleted);
    // Stock goes back while the invoice still exists. A draft or an invoice already cancelled
    // through the status route has no stock taken, so its units are not given back twice.
    if (invoice.stock_taken)
      return_invoice_stock(context.db, movement_cause(context, "sale_cancelled", invoice.number), invoice);
    execute(context.db, "DELETE FROM invoices WHERE id = ? AND workspace_id = ?", id, workspace.id);
    log_activity(context, {"Invoice", id, invoice.number, "delete"});
  });
}

void classic_change_status(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"status"}, "a status change");
  // The word is checked before answer_write is entered, so an unknown status touches no row.
  std::string target = required_text_field(body, "status", 20);
  if (!is_classic_status(target)) throw ApiError::invalid_field("status", "must be draft, sent, paid, overdue or cancelled.");
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    auto& db = context.db;
    auto invoice = invoice_state(db, workspace.id, id);
    // Comes before the stock is moved, so a refused change has had no effect yet.
    refuse_losing_payments(invoice, target);
    std::string now = iso_utc(context.now());
    bool hold = holds_stock(target);
    // Comparing the wanted state with stock_taken moves units only on a real crossing: draft to
    // sent takes them, sent to overdue moves nothing, overdue to cancelled gives them back, and
    // cancelled to sent takes them again.
    if (hold && !invoice.stock_taken) take_invoice_stock(db, movement_cause(context, "sale", invoice.number), invoice);
    if (!hold && invoice.stock_taken)
      return_invoice_stock(db, movement_cause(context, "sale_cancelled", invoice.number), invoice);
    // COALESCE keeps the first moment: an invoice sent on Monday, then overdue, then marked sent
    // again on Friday still shows Monday. stock_taken is written together with the status, so the
    // next change can rely on it to know whether units are out.
    execute(db,
            "UPDATE invoices SET status = ?, stock_taken = ?, sent_at = CASE WHEN ? = 'sent' THEN COALESCE(sent_at, ?) "
            "ELSE sent_at END, paid_at = CASE WHEN ? = 'paid' THEN COALESCE(paid_at, ?) ELSE paid_at END, "
            "updated_at = ?, row_version = row_version + 1 WHERE id = ? AND workspace_id = ?",
            target, hold ? 1 : 0, target, now, target, now, now, id, workspace.id);
    log_activity(context, {"Invoice", id, invoice.number, "status_change"});
    return classic_invoice_answer(db, workspace.id, id);
  });
}

// The body is checked in full before the transaction opens. The outbox entry, the e-mail columns
// and the activity entry are then committed together; the update here leaves the invoice's status
// alone, so e-mailing a draft does not issue it or take stock.
void classic_send_email(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"recipient_email", "pdf_base64"}, "an invoice e-mail");
  std::string recipient = trimmed(required_text_field(body, "recipient_email", kEmailChars));
  if (!looks_like_email(recipient))
    throw ApiError(422, "validation_error", "The recipient email address is not valid.", {{"field", "recipient_email"}});
  std::size_t pdf_bytes = attached_pdf_bytes(body);
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  auto& db = context.db;
  WriteTransaction transaction(db);
  auto invoice = invoice_state(db, workspace.id, id);
  // Committing before the throw keeps what take_queued_failure changed, which leaving with the
  // transaction open would not. The invoice's own e-mail columns are not written on this path, and
  // the reason goes to the caller both as message and as detail.
  if (auto reason = take_queued_failure(db)) {
    transaction.commit();
    throw ApiError(502, "email_delivery_failed", *reason, {{"reason", *reason}});
  }
  std::string now = iso_utc(context.now());
  add_to_outbox(db, workspace.id, invoice, recipient, pdf_bytes, now);
  // Clearing email_error drops the reason of an earlier failure. The row is chosen by id alone,
  // which rests on invoice_state having looked the invoice up in this workspace first.
  execute(db, "UPDATE invoices SET emailed_at = ?, email_status = 'sent', email_error = NULL WHERE id = ?", now, id);
  log_activity(context, {"Invoice", id, invoice.number, "send"});
  transaction.commit();
  context.send_json(200, {{"message", "Invoice sent to " + recipient + "."}});
}

void classic_invoice_returns(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  // The result is dropped: the call is made only for the lookup in this workspace, which must come
  // before the returns are read.
  invoice_state(context.db, workspace.id, context.path_param(1));
  context.send_json(200, classic_returns_of_invoice(context.db, workspace.id, context.path_param(1)));
}

}  // namespace qmh::service
