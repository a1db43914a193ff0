#pragma once
// What the rules of an invoice read: its stored state and the status it
// shows today. A stored "sent" invoice shows as pending until it is
// e-mailed, and as overdue once its due day has passed with a balance.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <optional>
#include <string>

namespace qmh::service {

struct InvoiceState {
  std::string id;
  std::string number;
  std::string status;
  std::optional<std::string> location_id;
  std::string customer_email;
  std::string invoice_date;
  std::string due_date;
  bool emailed = false;
  bool stock_taken = false;
  std::int64_t subtotal_cents = 0;
  std::int64_t tax_cents = 0;
  std::int64_t total_cents = 0;
  std::int64_t amount_paid_cents = 0;
  std::int64_t delivery_fee_cents = 0;
  std::int64_t row_version = 0;

  std::int64_t balance_cents() const { return status == "cancelled" ? 0 : total_cents - amount_paid_cents; }
};

// 404 unless the invoice is one of the workspace's.
InvoiceState invoice_state(SQLite::Database& db, const std::string& workspace_id, const std::string& id);

// "draft", "pending", "sent", "overdue", "paid" or "cancelled"; today is "YYYY-MM-DD" in UTC.
std::string display_status(const InvoiceState& invoice, const std::string& today);

bool is_open_status(const std::string& display);

// The UTC calendar day of a moment.
std::string day_of(std::int64_t seconds);

}  // namespace qmh::service
