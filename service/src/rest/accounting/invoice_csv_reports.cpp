// The invoice summary and detail reports: the one place the accounting
// reports read invoices. Amounts are dollars with two decimals; the balance
// of a cancelled invoice is 0.
#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/accounting/csv_reports.h"
#include "rest/csv_rows.h"

namespace qmh::service {
namespace {

// Header names are matched to cells by position alone: their order has to be the order in which
// write_invoice_columns writes, with balance_due straight after amount_paid.
constexpr const char* kInvoiceColumns =
    "invoice_id,invoice_number,invoice_date,due_date,status,payment_terms,subtotal,tax_rate,tax,discount_amount,total,"
    "amount_paid,balance_due,customer_name,customer_email,customer_phone,customer_address,created_at,updated_at,sent_at,"
    "paid_at,notes";

// The 22 invoice columns are the statement's first 21 (the balance is computed).
constexpr const char* kInvoiceSelect =
    "SELECT i.id, i.invoice_number, i.invoice_date, i.due_date, i.status, IFNULL(i.payment_terms, ''), i.subtotal_cents, "
    "i.fallback_tax_rate, i.tax_cents, i.discount_cents, i.total_cents, i.amount_paid_cents, i.snapshot_customer_name, "
    "i.snapshot_customer_email, i.snapshot_customer_phone, i.snapshot_customer_address, i.created_at, i.updated_at, "
    "IFNULL(i.sent_at, ''), IFNULL(i.paid_at, ''), IFNULL(i.notes, '')";
// Also the index of the first column a report appends to kInvoiceSelect. A column added to that
// list has to raise it, or the reports read their own columns from the wrong place.
constexpr int kInvoiceSelectWidth = 21;

// Writes the shared cells and leaves the row open, so that each report can append its own cells
// before calling end_row. Columns are read by index, in the order of kInvoiceSelect.
void write_invoice_columns(CsvRows& csv, SQLite::Statement& row) {
  auto text = [&](int column) { csv.text(row.getColumn(column).getString()); };
  auto cents = [&](int column) { csv.cents(row.getColumn(column).getInt64()); };
  for (int column : {0, 1, 2, 3, 4, 5}) text(column);
  cents(6);
  csv.number(row.getColumn(7).getString());
  for (int column : {8, 9, 10, 11}) cents(column);
  bool cancelled = row.getColumn(4).getString() == "cancelled";
  // Computed from columns 10 and 11: a total of 12000 cents with 5000 paid leaves 7000. Nothing
  // clamps it, so a payment above the total gives a negative balance.
  csv.cents(cancelled ? 0 : row.getColumn(10).getInt64() - row.getColumn(11).getInt64());
  for (int column = 12; column < kInvoiceSelectWidth; ++column) text(column);
}

}  // namespace

std::string invoice_summary_csv(SQLite::Database& db, const std::string& workspace_id) {
  // Returns are grouped per invoice before the join, so an invoice with several keeps one row. In
  // SQLite a comparison is 1 or 0, so each SUM counts its matches: two returns and one exchange
  // give 2 and 1.
  SQLite::Statement rows(db, std::string(kInvoiceSelect) +
                                 ", IFNULL(r.returns, 0), IFNULL(r.exchanges, 0) FROM invoices i "
                                 "LEFT JOIN (SELECT invoice_id, SUM(action_type = 'return') AS returns, "
                                 "SUM(action_type = 'exchange') AS exchanges FROM returns WHERE workspace_id = ? "
                                 "GROUP BY invoice_id) r ON r.invoice_id = i.id "
                                 "WHERE i.workspace_id = ? ORDER BY i.number_sequence");
  // Bound twice because the subquery and the outer query each filter by workspace.
  bind_all(rows, workspace_id, workspace_id);
  CsvRows csv(std::string(kInvoiceColumns) + ",has_returns,has_exchanges,return_exchange_count");
  while (rows.executeStep()) {
    write_invoice_columns(csv, rows);
    std::int64_t returns = rows.getColumn(kInvoiceSelectWidth).getInt64();
    std::int64_t exchanges = rows.getColumn(kInvoiceSelectWidth + 1).getInt64();
    csv.flag(returns > 0).flag(exchanges > 0).number(returns + exchanges);
    csv.end_row();
  }
  return csv.str();
}

// Gives one row per invoice line and repeats the invoice's own cells on each. A line whose product
// isn't found in the workspace is kept, with an empty SKU.
std::string invoice_detail_csv(SQLite::Database& db, const std::string& workspace_id) {
  // An invoice without lines keeps one row, its line columns empty.
  SQLite::Statement rows(db, std::string(kInvoiceSelect) +
                                 ", l.id IS NOT NULL, IFNULL(l.tenant_inventory_id, ''), IFNULL(l.snapshot_product_name, ''), "
                                 "IFNULL(p.sku, ''), l.quantity, l.unit_price_cents, l.subtotal_cents FROM invoices i "
                                 "LEFT JOIN invoice_lines l ON l.invoice_id = i.id "
                                 "LEFT JOIN products p ON p.id = l.tenant_inventory_id AND p.workspace_id = i.workspace_id "
                                 "WHERE i.workspace_id = ? ORDER BY i.number_sequence, l.position");
  bind_all(rows, workspace_id);
  CsvRows csv(std::string(kInvoiceColumns) +
              ",line_product_id,line_product_name,line_sku,line_quantity,line_unit_price,line_subtotal");
  while (rows.executeStep()) {
    write_invoice_columns(csv, rows);
    const int line = kInvoiceSelectWidth;
    // The select turns missing texts into empty ones, so this flag is what tells an invoice
    // without lines from a line without a product.
    if (rows.getColumn(line).getInt() != 0) {
      csv.text(rows.getColumn(line + 1).getString()).text(rows.getColumn(line + 2).getString()).text(rows.getColumn(line + 3).getString());
      csv.number(rows.getColumn(line + 4).getInt64()).cents(rows.getColumn(line + 5).getInt64()).cents(rows.getColumn(line + 6).getInt64());
    } else {
      // Six blanks stand for the six line columns, so the row stays as wide as the header.
      for (int i = 0; i < 6; ++i) csv.blank();
    }
    csv.end_row();
  }
  return csv.str();
}

}  // namespace qmh::service
