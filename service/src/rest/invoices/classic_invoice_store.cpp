/*
 * Stores an invoice sent in the older shape and keeps its amounts, stock and payment status in
 * step. Creating one inserts a bare draft row and then fills it through the same field writer an
 * edit uses, so both paths store the same columns. An edit of an issued invoice also gives its
 * stock back before that write and takes it again afterwards, then settles the payments against
 * the new total. Nothing here opens a transaction, so a caller must run each call inside one for
 * its statements to stand or fall together.
 */
#include "rest/invoices/classic_invoice_store.h"

#include <SQLiteCpp/Statement.h>

#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/invoices/invoice_numbers.h"
#include "rest/invoices/invoice_state.h"
#include "rest/invoices/invoice_stock.h"
#include "rest/stock/product_stock.h"

namespace qmh::service {
namespace {

std::optional<std::string> text_or_null(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional(text);
}

// Only updates, so the row must exist already. A discount, plan or sales rep missing from the
// input sets its columns to null, which means an edit that leaves one out clears it; notes differ,
// since COALESCE keeps the stored text when none is sent.
void write_fields(SQLite::Database& db, const std::string& workspace_id, const std::string& id,
                  const ClassicInvoiceInput& input, const std::string& now) {
  auto amounts = input.amounts();
  // The discount is kept twice: as entered here, by type and value, and as the computed
  // discount_cents, so an editor can show 10 percent again rather than the sum it came to.
  std::optional<std::string> discount_type;
  std::optional<double> discount_value;
  if (input.discount) {
    discount_type = input.discount->percentage ? "percentage" : "fixed";
    discount_value = input.discount->amount;
  }
  std::optional<std::int64_t> term, down;
  if (input.plan) {
    term = input.plan->term_months;
    down = input.plan->down_payment_cents;
  }
  execute(db,
          "UPDATE invoices SET snapshot_customer_name = ?, snapshot_customer_email = ?, snapshot_customer_phone = ?, "
          "snapshot_customer_address = ?, invoice_date = ?, due_date = ?, subtotal_cents = ?, tax_cents = ?, "
          "total_cents = ?, delivery_fee_cents = ?, installation_fee_cents = ?, discount_cents = ?, "
          "fallback_tax_rate = ?, print_delivery_packet = ?, show_msrp = ?, extended_warranty_years = ?, "
          "discount_type = ?, discount_value = ?, plan_term_months = ?, plan_down_payment_cents = ?, "
          "sales_rep_name = ?, sales_rep_username = ?, sales_rep_email = ?, notes = COALESCE(?, notes), "
          "updated_at = ?, row_version = row_version + 1 WHERE id = ? AND workspace_id = ?",
          input.customer_name, input.customer_email, input.customer_phone, input.customer_address, input.invoice_date,
          input.due_date, amounts.subtotal_cents, amounts.tax_cents, amounts.total_cents, input.delivery_fee_cents,
          input.installation_fee_cents, amounts.discount_cents, std::to_string(input.tax_rate),
          input.print_delivery_packet ? 1 : 0, input.show_msrp ? 1 : 0, input.extended_warranty_years, discount_type,
          discount_value, term, down, input.sales_rep ? std::optional(input.sales_rep->name) : std::nullopt,
          input.sales_rep ? std::optional(input.sales_rep->username) : std::nullopt,
          input.sales_rep ? input.sales_rep->email : std::nullopt, input.notes, now, id, workspace_id);
  replace_invoice_lines(db, id, input.lines);
  // The lines were just written in this order; their MSRP follows by position.
  for (std::size_t i = 0; i < input.line_msrp_cents.size(); ++i)
    execute(db, "UPDATE invoice_lines SET msrp_cents = ? WHERE invoice_id = ? AND position = ?", input.line_msrp_cents[i],
            id, static_cast<std::int64_t>(i + 1));
}

}  // namespace

std::string insert_classic_invoice(SQLite::Database& db, const std::string& workspace_id, const ClassicInvoiceInput& input,
                                   const std::string& now) {
  // The first four characters of the ISO time are the year, so the number follows the moment of
  // creation in UTC and not the invoice date sent.
  auto number = next_invoice_number(db, workspace_id, now.substr(0, 4));
  std::string id = random_uuid();
  execute(db,
          "INSERT INTO invoices (id, workspace_id, location_id, invoice_number, number_sequence, status, invoice_date, "
          "due_date, created_at, updated_at) VALUES (?, ?, ?, ?, ?, 'draft', ?, ?, ?, ?)",
          id, workspace_id, stock_location(db, workspace_id, std::nullopt), number.text, number.sequence,
          input.invoice_date, input.due_date, now, now);
  write_fields(db, workspace_id, id, input, now);
  return id;
}

// The cause is taken by value, so changing its reason and label here does not reach the caller.
void update_classic_invoice(SQLite::Database& db, MovementCause cause, const std::string& id,
                            const ClassicInvoiceInput& input, const std::string& now) {
  const std::string workspace_id = cause.workspace_id;
  auto before = invoice_state(db, workspace_id, id);
  // Units an issued invoice holds follow its new lines.
  cause.reference_label = before.number;
  // The old units go back before write_fields replaces the lines. An edit from 3 units to 5
  // returns 3 and then takes 5, and a line dropped or swapped for another product needs no case of
  // its own.
  if (before.stock_taken) {
    cause.reason = "sale_cancelled";
    return_invoice_stock(db, cause, before);
  }
  write_fields(db, workspace_id, id, input, now);
  if (before.stock_taken) {
    cause.reason = "sale";
    // The state is read again because `before` still describes the old lines.
    take_invoice_stock(db, cause, invoice_state(db, workspace_id, id));
  }
  // The total may have changed: an invoice paid in full at 100 dollars and raised to 120 goes from
  // paid back to sent.
  settle_classic_payments(db, workspace_id, id, now);
}

// Adds the payments up afresh instead of adjusting the stored sum, so it is right after a payment
// is added, changed or removed, and running it twice gives the same sum.
void settle_classic_payments(SQLite::Database& db, const std::string& workspace_id, const std::string& id,
                             const std::string& now) {
  SQLite::Statement sum(db, "SELECT COALESCE(SUM(amount_cents), 0) FROM invoice_payments WHERE invoice_id = ?");
  bind_all(sum, id);
  sum.executeStep();
  std::int64_t paid = sum.getColumn(0).getInt64();
  auto invoice = invoice_state(db, workspace_id, id);
  std::string status = invoice.status;
  // Draft and cancelled keep their status whatever was paid. Elsewhere a total above zero that is
  // covered makes the invoice paid; one that is not covered turns paid into sent but leaves
  // overdue as it is.
  if (status != "cancelled" && status != "draft") {
    if (paid >= invoice.total_cents && invoice.total_cents > 0) status = "paid";
    else if (status == "paid") status = "sent";
  }
  // While the invoice stays paid the first paid_at is kept; once it is not, the moment is cleared,
  // so paying it again later records a new one.
  execute(db,
          "UPDATE invoices SET amount_paid_cents = ?, status = ?, paid_at = CASE WHEN ? = 'paid' THEN COALESCE(paid_at, ?) "
          "ELSE NULL END, updated_at = ? WHERE id = ? AND workspace_id = ?",
          paid, status, status, now, now, id, workspace_id);
}

}  // namespace qmh::service
