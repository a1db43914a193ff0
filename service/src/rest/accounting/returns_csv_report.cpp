// The returns and exchanges report: the one place the accounting reports
// read returns. An exchange's price difference is the replacement's value
// less the returned units' value, and what is left to pay the part above 0;
// a plain return has neither. Serial numbers are not kept with returns.
#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "db/sql.h"
#include "rest/accounting/csv_reports.h"
#include "rest/csv_rows.h"

namespace qmh::service {
namespace {

// These 24 names must match, in number and order, the cells that returns_report_csv writes for a
// row.
constexpr const char* kHeader =
    "return_exchange_id,return_number,invoice_id,invoice_number,customer_id,customer_name,action_type,returned_item_id,"
    "returned_item_name,returned_sku,returned_serial_number,returned_quantity,replacement_item_id,replacement_item_name,"
    "replacement_sku,replacement_serial_number,replacement_quantity,price_difference,additional_amount_due,reason,notes,"
    "created_at,updated_at,created_by";

}  // namespace

std::string returns_report_csv(SQLite::Database& db, const std::string& workspace_id) {
  // The left joins keep a return whose invoice or product no longer exists, with its customer id
  // or returned SKU left empty. Names, invoice number and prices come from the return's own row,
  // while the returned SKU is the product's present one.
  SQLite::Statement rows(db,
                         "SELECT r.id, r.return_number, r.invoice_id, IFNULL(r.snapshot_invoice_number, ''), IFNULL(i.customer_id, ''), "
                         "IFNULL(r.snapshot_customer_name, ''), r.action_type, IFNULL(r.tenant_inventory_id, ''), "
                         "r.snapshot_product_name, IFNULL(p.sku, ''), r.returned_quantity, IFNULL(r.replacement_product_id, ''), "
                         "IFNULL(r.replacement_product_name, ''), IFNULL(r.replacement_sku, ''), r.replacement_quantity, "
                         "r.snapshot_unit_price_cents, r.replacement_unit_price_cents, IFNULL(r.return_reason, ''), "
                         "IFNULL(r.notes, ''), r.created_at, r.updated_at, IFNULL(r.created_by_name, '') FROM returns r "
                         "LEFT JOIN invoices i ON i.id = r.invoice_id AND i.workspace_id = r.workspace_id "
                         "LEFT JOIN products p ON p.id = r.tenant_inventory_id AND p.workspace_id = r.workspace_id "
                         "WHERE r.workspace_id = ? ORDER BY r.sequence");
  bind_all(rows, workspace_id);
  CsvRows csv(kHeader);
  while (rows.executeStep()) {
    auto text = [&](int column) { csv.text(rows.getColumn(column).getString()); };
    for (int column : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) text(column);
    // The blank is the returned serial number; without it the cells after it would slip one column
    // to the left.
    csv.blank().number(rows.getColumn(10).getInt64());
    for (int column : {11, 12, 13}) text(column);
    csv.blank();
    // A replacement quantity is what makes a row an exchange here; action_type is only printed.
    bool exchange = !rows.getColumn(14).isNull();
    if (exchange) {
      std::int64_t quantity = rows.getColumn(14).getInt64();
      // One unit returned at 120.00 for one at 150.00 gives 3000 cents, shown as both difference
      // and amount due. The other way round the difference is -3000 and the amount due 0.
      std::int64_t difference = quantity * rows.getColumn(16).getInt64() - rows.getColumn(10).getInt64() * rows.getColumn(15).getInt64();
      csv.number(quantity).cents(difference).cents(std::max<std::int64_t>(difference, 0));
    } else {
      // Stands for the replacement quantity, the price difference and the amount due, so the
      // reason still lands in its own column.
      csv.blank().blank().blank();
    }
    for (int column : {17, 18, 19, 20, 21}) text(column);
    csv.end_row();
  }
  return csv.str();
}

}  // namespace qmh::service
