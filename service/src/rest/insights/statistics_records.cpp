/*
 * Loads the records of one workspace from SQLite: the counted invoices with their lines, the
 * products with their stock, and the customers. One text constant holds the conditions for a
 * counted invoice and one helper binds its parameters, so the invoice query and the line query
 * select by the same rule. The invoices are read first and indexed by id, because the lines are
 * then attached through that index. Ordering is left to SQL, and the vectors keep the order of the
 * rows.
 */
#include "rest/insights/statistics_records.h"

#include <SQLiteCpp/Statement.h>

#include <unordered_map>

#include "db/sql.h"

namespace qmh::service::statistics {
namespace {

// Sent at some time or past draft, not cancelled, dated inside the two periods.
constexpr const char* kCountedInvoices =
    "FROM invoices i WHERE i.workspace_id = :workspace AND i.invoice_date BETWEEN :from AND :to "
    "AND i.status <> 'cancelled' AND (i.sent_at IS NOT NULL OR i.status <> 'draft') "
    "AND (:location IS NULL OR i.location_id = :location)";

// Fills the named parameters of kCountedInvoices for both statements that embed it. Without a
// location the parameter is bound as null, which makes ":location IS NULL" true and turns that
// filter off.
void bind_scope(SQLite::Statement& statement, const std::string& workspace_id, const std::string& from,
                const std::string& to, const std::optional<std::string>& location_id) {
  statement.bind(":workspace", workspace_id);
  statement.bind(":from", from);
  statement.bind(":to", to);
  if (location_id)
    statement.bind(":location", *location_id);
  else
    statement.bind(":location");
}

// Reads the invoices in one pass and their lines in a second, instead of one line query per
// invoice. BETWEEN compares the days as text, which orders "YYYY-MM-DD" correctly and includes
// both ends.
std::vector<Invoice> read_invoices(SQLite::Database& db, const std::string& workspace_id, const std::string& from,
                                   const std::string& to, const std::optional<std::string>& location_id) {
  SQLite::Statement rows(db, std::string("SELECT i.id, i.customer_id, i.snapshot_customer_name, i.invoice_date, "
                                         "i.total_cents, i.tax_cents ") +
                                 kCountedInvoices + " ORDER BY i.invoice_date DESC, i.invoice_number DESC");
  bind_scope(rows, workspace_id, from, to, location_id);
  std::vector<Invoice> invoices;
  std::unordered_map<std::string, std::size_t> index;
  while (rows.executeStep()) {
    // Taken before the push_back, the size is the slot this invoice is about to get: 0 for the
    // first. A slot number stays valid when the vector grows, where a pointer would not.
    index[rows.getColumn(0).getString()] = invoices.size();
    invoices.push_back({optional_text(rows.getColumn(1)), rows.getColumn(2).getString(), rows.getColumn(3).getString(),
                        rows.getColumn(4).getInt64(), rows.getColumn(5).getInt64(), {}});
  }
  // Sorted by position within an invoice, so plain appending leaves each invoice's lines in order,
  // whatever order the invoices themselves come in.
  SQLite::Statement lines(db, std::string("SELECT l.invoice_id, l.tenant_inventory_id, l.quantity, l.subtotal_cents "
                                          "FROM invoice_lines l WHERE l.invoice_id IN (SELECT i.id ") +
                                  kCountedInvoices + ") ORDER BY l.invoice_id, l.position");
  bind_scope(lines, workspace_id, from, to, location_id);
  while (lines.executeStep()) {
    auto owner = index.find(lines.getColumn(0).getString());
    if (owner == index.end()) continue;
    invoices[owner->second].lines.push_back(
        {optional_text(lines.getColumn(1)), lines.getColumn(2).getInt64(), lines.getColumn(3).getInt64()});
  }
  return invoices;
}

// The location filter sits inside the stock subquery, so a product with no stock there is still
// returned, its null sum turned into 0. With 3 units at one location and 5 at another, the
// quantity is 8 without a location and 3 for the first.
std::vector<Product> read_products(SQLite::Database& db, const std::string& workspace_id,
                                   const std::optional<std::string>& location_id) {
  SQLite::Statement rows(
      db,
      "SELECT p.id, p.sku, p.name, p.category_id, c.name, p.reorder_point, p.price_cents, p.cost_cents, "
      "IFNULL((SELECT SUM(s.quantity) FROM product_stock s WHERE s.product_id = p.id "
      "AND (:location IS NULL OR s.location_id = :location)), 0) "
      "FROM products p LEFT JOIN categories c ON c.id = p.category_id WHERE p.workspace_id = :workspace "
      "ORDER BY p.name COLLATE NOCASE, p.sku, p.id");
  rows.bind(":workspace", workspace_id);
  if (location_id)
    rows.bind(":location", *location_id);
  else
    rows.bind(":location");
  std::vector<Product> products;
  while (rows.executeStep()) {
    // Fills the first five members by their declared order in Product; moving those fields would
    // silently mix up the texts.
    Product product{rows.getColumn(0).getString(), rows.getColumn(1).getString(), rows.getColumn(2).getString(),
                    optional_text(rows.getColumn(3)), optional_text(rows.getColumn(4))};
    product.reorder_point = rows.getColumn(5).getInt64();
    product.price_cents = rows.getColumn(6).getInt64();
    // SQLite reads a null number as 0, so without this test an unknown cost would look like a cost
    // of nothing.
    if (!rows.getColumn(7).isNull()) product.cost_cents = rows.getColumn(7).getInt64();
    product.quantity = rows.getColumn(8).getInt64();
    products.push_back(std::move(product));
  }
  return products;
}

std::vector<Customer> read_customers(SQLite::Database& db, const std::string& workspace_id) {
  SQLite::Statement rows(db, "SELECT id, name, IFNULL(company, ''), IFNULL(city, ''), IFNULL(state, '') "
                             "FROM customers WHERE workspace_id = ? ORDER BY name COLLATE NOCASE, id");
  rows.bind(1, workspace_id);
  std::vector<Customer> customers;
  while (rows.executeStep())
    customers.push_back({rows.getColumn(0).getString(), rows.getColumn(1).getString(), rows.getColumn(2).getString(),
                         rows.getColumn(3).getString(), rows.getColumn(4).getString()});
  return customers;
}

}  // namespace

// The dates limit only the invoices. The route passes the first day of the previous period and the
// last day of the current one, so a single read covers both.
Records read_records(SQLite::Database& db, const std::string& workspace_id, const std::string& from,
                     const std::string& to, const std::optional<std::string>& location_id) {
  return {read_invoices(db, workspace_id, from, to, location_id), read_products(db, workspace_id, location_id),
          read_customers(db, workspace_id)};
}

}  // namespace qmh::service::statistics
