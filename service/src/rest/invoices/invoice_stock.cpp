/*
 * Moves an invoice's units out of its store and back again. Both directions first add up the lines
 * per product, then write each product's new count through change_units under the caller's cause.
 * The workspace comes from the cause and the store from the invoice, so the two must belong
 * together. Taking checks stock first; returning does not.
 */
#include "rest/invoices/invoice_stock.h"

#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <string>
#include <vector>

#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/stock/product_stock.h"

namespace qmh::service {
namespace {

struct ProductUnits {
  std::string product_id;
  std::string name;
  std::int64_t quantity;
};

// Units per product over all lines, of products still in the workspace.
std::vector<ProductUnits> units_by_product(SQLite::Database& db, const std::string& workspace_id,
                                           const std::string& invoice_id) {
  // Two lines of 2 and 3 units of one product become a single row of 5. The inner join leaves out
  // lines with no product id, since NULL matches nothing. Ordering by the first position decides
  // which shortage is reported first.
  SQLite::Statement rows(db,
                         "SELECT l.tenant_inventory_id, p.name, SUM(l.quantity) FROM invoice_lines l "
                         "JOIN products p ON p.id = l.tenant_inventory_id AND p.workspace_id = ? "
                         "WHERE l.invoice_id = ? GROUP BY l.tenant_inventory_id ORDER BY MIN(l.position)");
  bind_all(rows, workspace_id, invoice_id);
  std::vector<ProductUnits> units;
  while (rows.executeStep())
    units.push_back({rows.getColumn(0).getString(), rows.getColumn(1).getString(), rows.getColumn(2).getInt64()});
  return units;
}

}  // namespace

void take_invoice_stock(SQLite::Database& db, const MovementCause& cause, const InvoiceState& invoice) {
  auto wanted = units_by_product(db, cause.workspace_id, invoice.id);
  // A separate pass, so that a shortage in a later product is found before units of an earlier one
  // are taken.
  for (const auto& product : wanted) {
    std::int64_t available = units_at(db, product.product_id, invoice.location_id);
    if (available < product.quantity)
      throw ApiError::conflict("insufficient_stock",
                               "Only " + std::to_string(available) + " of " + product.name +
                                   " left at this store; the invoice needs " + std::to_string(product.quantity) + ".",
                               {{"product_id", product.product_id},
                                {"available", available},
                                {"requested", product.quantity}});
  }
  // change_units is given the new count, not the difference: 9 at the store less 5 gives 4.
  for (const auto& product : wanted)
    change_units(db, cause, product.product_id, invoice.location_id,
                 units_at(db, product.product_id, invoice.location_id) - product.quantity);
}

void return_invoice_stock(SQLite::Database& db, const MovementCause& cause, const InvoiceState& invoice) {
  for (const auto& product : units_by_product(db, cause.workspace_id, invoice.id))
    change_units(db, cause, product.product_id, invoice.location_id,
                 units_at(db, product.product_id, invoice.location_id) + product.quantity);
}

}  // namespace qmh::service
