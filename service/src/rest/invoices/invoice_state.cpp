/*
 * Loads one invoice into an InvoiceState and works out the status it shows on a given day. Routes
 * read the state first, test their rules on it and then write, so it is a copy that does not
 * follow later updates. Only a stored "sent" is reinterpreted; other statuses are shown as stored.
 */
#include "rest/invoices/invoice_state.h"

#include <SQLiteCpp/Statement.h>

#include "clock.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/workspace_row.h"

namespace qmh::service {
namespace {

// Column numbers follow the SELECT in invoice_state, not the order of the struct: subtotal and tax
// are 13 and 14. Add new columns at the end, or the later numbers shift.
InvoiceState state_of(SQLite::Statement& row) {
  InvoiceState state;
  state.id = row.getColumn(0).getString();
  state.number = row.getColumn(1).getString();
  state.status = row.getColumn(2).getString();
  state.location_id = optional_text(row.getColumn(3));
  state.customer_email = row.getColumn(4).getString();
  state.invoice_date = row.getColumn(5).getString();
  state.due_date = row.getColumn(6).getString();
  state.emailed = row.getColumn(7).getInt() != 0;
  state.stock_taken = row.getColumn(8).getInt() != 0;
  state.total_cents = row.getColumn(9).getInt64();
  state.amount_paid_cents = row.getColumn(10).getInt64();
  state.delivery_fee_cents = row.getColumn(11).getInt64();
  state.row_version = row.getColumn(12).getInt64();
  state.subtotal_cents = row.getColumn(13).getInt64();
  state.tax_cents = row.getColumn(14).getInt64();
  return state;
}

}  // namespace

InvoiceState invoice_state(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  return read_workspace_row(db,
                            "SELECT id, invoice_number, status, location_id, snapshot_customer_email, invoice_date, "
                            "due_date, emailed_at IS NOT NULL, stock_taken, total_cents, amount_paid_cents, "
                            "delivery_fee_cents, row_version, subtotal_cents, tax_cents FROM invoices",
                            workspace_id, id, "No such invoice.", state_of);
}

std::string display_status(const InvoiceState& invoice, const std::string& today) {
  if (invoice.status != "sent") return invoice.status;
  // Days as YYYY-MM-DD text sort in calendar order. An invoice due 2025-03-10 is not overdue on
  // that day but is on 2025-03-11, whether e-mailed or not.
  if (invoice.balance_cents() > 0 && invoice.due_date < today) return "overdue";
  return invoice.emailed ? "sent" : "pending";
}

// Expects the result of display_status, not the stored status.
bool is_open_status(const std::string& display) {
  return display == "pending" || display == "sent" || display == "overdue";
}

std::string day_of(std::int64_t seconds) { return iso_utc(seconds).substr(0, 10); }

}  // namespace qmh::service
