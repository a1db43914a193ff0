// POST /api/v1/invoices/{id}/payments: a payment on an open invoice with a
// balance, above 0 and at most half a cent above the balance; the invoice is
// paid once nothing is owed. With an Idempotency-Key a repeated request gets
// the stored answer and records nothing new, so a resubmit after a lost
// answer never pays twice.
#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <cmath>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/activity_log.h"
#include "rest/api_error.h"
#include "rest/day_field.h"
#include "rest/idempotency.h"
#include "rest/invoices/classic_invoice_routes.h"
#include "rest/invoices/invoice_answer.h"
#include "rest/invoices/invoice_messages.h"
#include "rest/invoices/invoice_state.h"
#include "rest/invoices/invoices_routes.h"
#include "rest/json_body.h"
#include "rest/money.h"
#include "rest/versioned_update.h"

namespace qmh::service {
namespace {

// Amounts within half a cent of the balance pay it off.
constexpr double kTolerance = 0.005;

std::string name_of_user(SQLite::Database& db, const std::string& user_id) {
  SQLite::Statement row(db, "SELECT COALESCE(NULLIF(display_name, ''), NULLIF(name, ''), username) FROM users WHERE id = ?");
  bind_all(row, user_id);
  return row.executeStep() ? row.getColumn(0).getString() : "";
}

// The cents the payment records: never more than the balance it may round past.
std::int64_t payment_cents(const nlohmann::json& body, std::int64_t balance_cents) {
  auto amount = body.contains("amount") ? dollars_of(body["amount"]) : std::nullopt;
  if (!amount || *amount <= 0)
    throw ApiError(422, "validation_error", "Enter an amount greater than 0.", {{"field", "amount"}});
  if (*amount > static_cast<double>(balance_cents) / 100 + kTolerance)
    throw ApiError(422, "validation_error",
                   "The balance due is " + dollars_text(balance_cents) + "; the payment can’t exceed it.",
                   {{"field", "amount"}, {"balance_due", dollars_text(balance_cents)}});
  std::int64_t cents = std::min<std::int64_t>(std::llround(*amount * 100), balance_cents);
  if (cents <= 0) throw ApiError(422, "validation_error", "Enter an amount greater than 0.", {{"field", "amount"}});
  return cents;
}

void record_payment(RequestContext& context) {
  auto body = json_object_body(context.request);
  refuse_unknown_fields(body, {"amount", "paid_at", "method", "note"}, "a payment");
  const auto& workspace = context.active_workspace();
  std::string id = context.path_param(1);
  create_once(context, body, [&] {
    auto& db = context.db;
    auto invoice = invoice_state(db, workspace.id, id);
    if (!is_open_status(display_status(invoice, day_of(context.now()))) || invoice.balance_cents() <= 0)
      throw invalid_transition(kNoPayments);
    std::int64_t cents = payment_cents(body, invoice.balance_cents());
    std::string paid_at = required_day(body, "paid_at");
    std::string now = iso_utc(context.now());
    execute(db,
            "INSERT INTO invoice_payments (id, invoice_id, amount_cents, paid_at, method, note, created_by, created_at) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            random_uuid(), id, cents, paid_at, optional_text_field(body, "method", 40),
            optional_text_field(body, "note", 500), name_of_user(db, context.signed_in().id), now);
    std::int64_t paid = invoice.amount_paid_cents + cents;
    std::vector<ColumnValue> values{{"amount_paid_cents", std::to_string(paid)}};
    if (paid >= invoice.total_cents) {
      values.push_back({"status", "paid"});
      values.push_back({"paid_at", paid_at});
    }
    update_versioned(db, {"invoices", "workspace_id", workspace.id, id}, values, std::nullopt, now);
    log_activity(context, {"Invoice", id, invoice.number, "payment"});
    return StoredAnswer{201, invoice_answer(db, workspace.id, id)};
  });
}

}  // namespace

void install_invoice_payment_routes(ApiRouter& router) {
  router.post("/api/v1/invoices/([^/]+)/payments", Access::tenant(Role::staff),
              by_shape(record_payment, classic_record_payment));
}

}  // namespace qmh::service
