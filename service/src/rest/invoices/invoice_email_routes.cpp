// E-mail and PDF of an invoice. Sending needs an issued invoice and a
// customer e-mail; a PDF the app made may come along as base64 and must be
// one. Mail goes to the invoice_outbox table, not out; the test controls can
// make the next sends fail with a reason, which the invoice then shows.
// POST .../pdf answers the address of a PDF the stand-in serves without a
// token, the address being the secret.
#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/activity_log.h"
#include "rest/api_error.h"
#include "rest/invoices/classic_invoice_routes.h"
#include "rest/invoices/invoice_answer.h"
#include "rest/invoices/invoice_messages.h"
#include "rest/invoices/invoice_outbox.h"
#include "rest/invoices/invoice_pdf.h"
#include "rest/invoices/invoice_state.h"
#include "rest/invoices/invoices_routes.h"
#include "rest/json_body.h"
#include "rest/money.h"
#include "rest/versioned_update.h"
#include "rest/write_answer.h"

namespace qmh::service {
namespace {

void send_email(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"pdf_base64"}, "an invoice e-mail");
  std::size_t pdf_bytes = attached_pdf_bytes(body);
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  auto& db = context.db;
  WriteTransaction transaction(db);
  auto invoice = invoice_state(db, workspace.id, id);
  std::string recipient = trimmed(invoice.customer_email);
  if (recipient.empty()) throw ApiError(422, "validation_error", kNoCustomerEmail, {{"field", "snapshot_customer_email"}});
  if (invoice.status == "draft") throw invalid_transition(kEmailBeforeCreate);
  if (invoice.status == "cancelled") throw invalid_transition(kCancelledNotEmailed);
  std::string now = iso_utc(context.now());
  VersionedRow row{"invoices", "workspace_id", workspace.id, id};
  if (auto reason = take_queued_failure(db)) {
    // The failure is the invoice's to show, so it is kept although the request fails.
    update_versioned(db, row, {{"email_status", "failed"}, {"email_error", *reason}, {"email_attempted_at", now}},
                     std::nullopt, now);
    transaction.commit();
    throw ApiError(502, "email_delivery_failed", "The invoice could not be emailed.", {{"reason", *reason}});
  }
  add_to_outbox(db, workspace.id, invoice, recipient, pdf_bytes, now);
  update_versioned(db, row,
                   {{"emailed_at", now}, {"email_attempted_at", now}, {"email_status", "sent"}, {"email_error", std::nullopt}},
                   std::nullopt, now);
  log_activity(context, {"Invoice", id, invoice.number, "send"});
  transaction.commit();
  context.send_json(200, invoice_answer(db, workspace.id, id));
}

void make_pdf_link(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  answer_write(context, [&] {
    invoice_state(context.db, workspace.id, id);
    std::string token = random_token(24);
    execute(context.db, "INSERT INTO invoice_pdf_links (token, workspace_id, invoice_id, created_at) VALUES (?, ?, ?, ?)",
            token, workspace.id, id, iso_utc(context.now()));
    return nlohmann::json{{"url", context.public_url + "/invoice-pdfs/" + token + ".pdf"}};
  });
}

void serve_pdf(RequestContext& context) {
  SQLite::Statement row(context.db,
                        "SELECT i.invoice_number, i.snapshot_customer_name, i.invoice_date, i.total_cents, "
                        "i.amount_paid_cents FROM invoice_pdf_links k JOIN invoices i ON i.id = k.invoice_id "
                        "AND i.workspace_id = k.workspace_id WHERE k.token = ?");
  bind_all(row, context.path_param(1));
  if (!row.executeStep()) throw ApiError::not_found("No such document.");
  std::int64_t total = row.getColumn(3).getInt64();
  std::string pdf = invoice_pdf({"Invoice " + row.getColumn(0).getString(), row.getColumn(1).getString(),
                                 "Date: " + row.getColumn(2).getString(), "Total: " + dollars_text(total),
                                 "Balance due: " + dollars_text(total - row.getColumn(4).getInt64())});
  context.response.set_content(pdf, "application/pdf");
}

}  // namespace

void install_invoice_email_routes(ApiRouter& router) {
  router.post("/api/v1/invoices/([^/]+)/email", Access::tenant(Role::staff), by_shape(send_email, classic_send_email));
  router.post("/api/v1/invoices/([^/]+)/pdf", Access::tenant(Role::read_only), make_pdf_link);
  router.get("/invoice-pdfs/([A-Za-z0-9_-]+)\\.pdf", Access::anyone(), serve_pdf);
}

}  // namespace qmh::service
