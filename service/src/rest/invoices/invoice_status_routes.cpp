// POST /api/v1/invoices/{id}/status: issuing a draft ("sent") takes its
// lines' units from the invoice's store; cancelling a draft, or an issued
// invoice without payments, makes it final and puts taken units back. Paid
// comes from payments and e-mailed from sending, never from here.
#include "clock.h"
#include "rest/activity_log.h"
#include "rest/api_error.h"
#include "rest/invoices/classic_invoice_routes.h"
#include "rest/invoices/invoice_answer.h"
#include "rest/invoices/invoice_messages.h"
#include "rest/invoices/invoice_state.h"
#include "rest/invoices/invoice_stock.h"
#include "rest/invoices/invoices_routes.h"
#include "rest/json_body.h"
#include "rest/stock/stock_ledger.h"
#include "rest/versioned_update.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

// Accepts statuses that no request can set here, such as "paid"; those reach cannot_mark and are
// refused as a transition, not as an unknown word.
bool is_status(const std::string& text) {
  return text == "draft" || text == "sent" || text == "overdue" || text == "paid" || text == "cancelled";
}

// Validates the wanted status, then decides by the displayed status which of two moves applies. A
// repeated request finds no matching move and throws, so stock is not moved twice.
void change_status(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"status"}, "a status change");
  std::string target = required_text_field(body, "status", 20);
  if (!is_status(target)) throw ApiError::invalid_field("status", "must be draft, sent, overdue, paid or cancelled.");
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    auto& db = context.db;
    auto invoice = invoice_state(db, workspace.id, id);
    // The rules below test the displayed status, so an issued invoice may appear as pending, sent
    // or overdue, and is_open_status covers the three.
    std::string display = display_status(invoice, day_of(context.now()));
    std::string now = iso_utc(context.now());
    VersionedRow row{"invoices", "workspace_id", workspace.id, id};
    if (target == "sent" && display == "draft") {
      // Taking stock comes first: when units are short it throws, and the invoice is not marked as
      // sent.
      take_invoice_stock(db, movement_cause(context, "sale", invoice.number), invoice);
      // The status and stock_taken change in one update, so a later cancel can rely on the flag.
      // The body carries no row_version, hence no expected version.
      update_versioned(db, row, {{"status", "sent"}, {"sent_at", now}, {"stock_taken", "1"}}, std::nullopt, now);
    } else if (target == "cancelled" && (display == "draft" || is_open_status(display)) &&
               invoice.amount_paid_cents == 0) {
      // A draft has the flag unset and skips this step.
      if (invoice.stock_taken) return_invoice_stock(db, movement_cause(context, "sale_cancelled", invoice.number), invoice);
      // Clearing the flag records that the units are back.
      update_versioned(db, row, {{"status", "cancelled"}, {"stock_taken", "0"}}, std::nullopt, now);
    } else {
      throw cannot_mark(display, target);
    }
    log_activity(context, {"Invoice", id, invoice.number, "status_change"});
    return invoice_answer(db, workspace.id, id);
  });
}

}  // namespace

void install_invoice_status_routes(ApiRouter& router) {
  router.post("/api/v1/invoices/([^/]+)/status", Access::tenant(Role::staff),
              by_shape(change_status, classic_change_status));
}

}  // namespace qmh::service
