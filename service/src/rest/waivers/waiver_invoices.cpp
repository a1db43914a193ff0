/*
 * Reads invoices as LinkedInvoice values, either one by id or the latest open ones. Both queries
 * select kColumns, which invoice_of reads by index, and both must name the invoices table "i", as
 * the columns and the line subquery use that alias.
 */
#include "rest/waivers/waiver_invoices.h"

#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/workspace_row.h"

namespace qmh::service {
namespace {

// Empty snapshot texts are stored as '' by the invoices; a waiver keeps none.
constexpr const char* kColumns =
    "i.id, i.invoice_number, i.snapshot_customer_name, NULLIF(i.snapshot_customer_email, ''), "
    "NULLIF(i.snapshot_customer_phone, ''), NULLIF(i.snapshot_customer_address, ''), "
    "(SELECT l.snapshot_product_name FROM invoice_lines l WHERE l.invoice_id = i.id ORDER BY l.position LIMIT 1)";

// The indexes follow kColumns. The product name is unset when the invoice has no lines, since the
// subquery then gives NULL. The customer name is not turned to NULL when empty, so a caller may
// get "".
LinkedInvoice invoice_of(SQLite::Statement& row) {
  return {row.getColumn(0).getString(),      row.getColumn(1).getString(),      row.getColumn(2).getString(),
          optional_text(row.getColumn(3)), optional_text(row.getColumn(4)), optional_text(row.getColumn(5)),
          optional_text(row.getColumn(6))};
}

}  // namespace

// Looks by workspace and id alone, with no condition on status or store, unlike
// latest_open_invoices.
std::optional<LinkedInvoice> workspace_invoice(SQLite::Database& db, const std::string& workspace_id,
                                               const std::string& invoice_id) {
  return find_workspace_row(db, {std::string("SELECT ") + kColumns + " FROM invoices i", "i"}, workspace_id, invoice_id,
                            invoice_of);
}

std::vector<LinkedInvoice> latest_open_invoices(SQLite::Database& db, const std::string& workspace_id,
                                                std::size_t count) {
  // The inner join to locations is what drops invoices of archived stores. The number sequence
  // orders invoices of the same date, so the limit cuts at a fixed place.
  SQLite::Statement rows(db, std::string("SELECT ") + kColumns +
                                 " FROM invoices i JOIN locations store ON store.id = i.location_id WHERE i.workspace_id = ? "
                                 "AND store.archived_at IS NULL AND i.status NOT IN ('draft', 'cancelled') "
                                 "ORDER BY i.invoice_date DESC, i.number_sequence DESC LIMIT ?");
  bind_all(rows, workspace_id, static_cast<std::int64_t>(count));
  std::vector<LinkedInvoice> invoices;
  while (rows.executeStep()) invoices.push_back(invoice_of(rows));
  return invoices;
}

}  // namespace qmh::service
