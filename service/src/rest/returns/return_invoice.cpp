#include "rest/returns/return_invoice.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "db/sql.h"

namespace qmh::service {

std::optional<ReturnInvoice> find_return_invoice(SQLite::Database& db, const std::string& workspace_id,
                                                 const std::string& reference) {
  SQLite::Statement row(db,
                        "SELECT id, invoice_number, invoice_date, status, total_cents, notes, location_id, "
                        "representative_id, snapshot_customer_name, snapshot_customer_email, snapshot_customer_phone, "
                        "snapshot_customer_address FROM invoices WHERE workspace_id = ? AND (id = ? OR invoice_number = ?) "
                        "ORDER BY id = ? DESC LIMIT 1");
  bind_all(row, workspace_id, reference, reference, reference);
  if (!row.executeStep()) return std::nullopt;
  ReturnInvoice invoice{row.getColumn(0).getString(), row.getColumn(1).getString(), row.getColumn(2).getString(),
                        row.getColumn(3).getString(),  row.getColumn(4).getInt64(),  optional_text(row.getColumn(5)),
                        optional_text(row.getColumn(6)), optional_text(row.getColumn(7)), row.getColumn(8).getString(),
                        row.getColumn(9).getString(),  row.getColumn(10).getString(), row.getColumn(11).getString(),
                        {}};
  SQLite::Statement lines(db,
                          "SELECT tenant_inventory_id, snapshot_product_name, unit_price_cents, quantity, subtotal_cents, "
                          "serial_units FROM invoice_lines WHERE invoice_id = ? AND tenant_inventory_id IS NOT NULL "
                          "ORDER BY position");
  lines.bind(1, invoice.id);
  while (lines.executeStep())
    invoice.lines.push_back({lines.getColumn(0).getString(), lines.getColumn(1).getString(), lines.getColumn(2).getInt64(),
                             lines.getColumn(3).getInt64(), lines.getColumn(4).getInt64(),
                             nlohmann::json::parse(lines.getColumn(5).getString())});
  return invoice;
}

std::int64_t returned_units(SQLite::Database& db, const std::string& invoice_id, const std::string& product_id) {
  SQLite::Statement sum(db, "SELECT IFNULL(SUM(returned_quantity), 0) FROM returns WHERE invoice_id = ? AND tenant_inventory_id = ?");
  bind_all(sum, invoice_id, product_id);
  sum.executeStep();
  return sum.getColumn(0).getInt64();
}

const ReturnInvoiceLine* returned_line(const ReturnInvoice& invoice, const std::string& product_id,
                                       std::optional<std::int64_t> purchased_quantity) {
  const ReturnInvoiceLine* first = nullptr;
  for (const auto& line : invoice.lines) {
    if (line.product_id != product_id) continue;
    if (purchased_quantity && line.quantity == *purchased_quantity) return &line;
    if (!first) first = &line;
  }
  return first;
}

std::int64_t eligible_units(SQLite::Database& db, const ReturnInvoice& invoice, const ReturnInvoiceLine& line) {
  std::int64_t bought = 0;
  for (const auto& each : invoice.lines)
    if (each.product_id == line.product_id) bought += each.quantity;
  std::int64_t left = bought - returned_units(db, invoice.id, line.product_id);
  return std::max<std::int64_t>(0, std::min(line.quantity, left));
}

}  // namespace qmh::service
