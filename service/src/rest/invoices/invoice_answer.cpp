/*
 * Builds the JSON of invoices for single answers, filtered lists, pages and sets of ids. Each
 * public function turns its request into a WHERE text with matching values and hands both to
 * invoices_where, which reads the invoices, then their lines and payments, and joins them in
 * memory by invoice id. Paging picks the ids first and then reads just those. The row readers take
 * columns by number, so the column lists and the readers must change together. Filters use the
 * alias `i`, and its workspace condition is what keeps other workspaces out.
 */
#include "rest/invoices/invoice_answer.h"

#include <SQLiteCpp/Statement.h>

#include <span>
#include <unordered_map>
#include <vector>

#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/money.h"

namespace qmh::service {
namespace {

// invoice_of reads these by index, counted from 0: total_cents is 15, amount_paid_cents 23 and
// location_id 33. Add new columns at the end, or renumber the reader.
constexpr const char* kInvoiceColumns =
    "i.id, i.invoice_number, i.status, i.customer_id, i.snapshot_customer_name, i.snapshot_customer_email, "
    "i.snapshot_customer_phone, i.snapshot_customer_address, i.representative_id, i.invoice_date, i.due_date, "
    "i.payment_terms, i.notes, i.subtotal_cents, i.tax_cents, i.total_cents, i.delivery_fee_cents, "
    "i.discount_cents, i.installation_fee_cents, i.fallback_tax_rate, i.print_delivery_packet, i.show_msrp, "
    "i.extended_warranty_years, i.amount_paid_cents, i.sent_at, i.emailed_at, i.email_status, "
    "i.email_attempted_at, i.email_error, i.paid_at, i.row_version, i.created_at, i.updated_at, i.location_id";

// Tells null from empty text, which getString alone would not: a null column becomes JSON null.
nlohmann::json nullable_text(const SQLite::Column& column) {
  return column.isNull() ? nlohmann::json() : nlohmann::json(column.getString());
}

std::string money(const SQLite::Column& column) { return dollars_text(column.getInt64()); }

// Money is kept in cents and answered as dollar text, so no amount passes through floating point
// here. A cancelled invoice owes 0 whatever was paid; otherwise a total of 10000 cents with 2500
// paid leaves 7500, and paying more than the total gives a negative balance. The line and payment
// arrays start empty for invoices_where to fill, so an invoice without any answers [] rather than
// null.
nlohmann::json invoice_of(SQLite::Statement& row) {
  std::int64_t total = row.getColumn(15).getInt64();
  std::int64_t paid = row.getColumn(23).getInt64();
  bool cancelled = row.getColumn(2).getString() == "cancelled";
  return {
      {"id", row.getColumn(0).getString()},
      {"invoice_number", row.getColumn(1).getString()},
      {"status", row.getColumn(2).getString()},
      {"customer_id", nullable_text(row.getColumn(3))},
      {"snapshot_customer_name", row.getColumn(4).getString()},
      {"snapshot_customer_email", row.getColumn(5).getString()},
      {"snapshot_customer_phone", row.getColumn(6).getString()},
      {"snapshot_customer_address", row.getColumn(7).getString()},
      {"representative_id", nullable_text(row.getColumn(8))},
      {"invoice_date", row.getColumn(9).getString()},
      {"due_date", row.getColumn(10).getString()},
      {"payment_terms", nullable_text(row.getColumn(11))},
      {"notes", nullable_text(row.getColumn(12))},
      {"subtotal", money(row.getColumn(13))},
      {"tax", money(row.getColumn(14))},
      {"total", dollars_text(total)},
      {"delivery_fee", money(row.getColumn(16))},
      {"discount_amount", money(row.getColumn(17))},
      {"installation_fee", money(row.getColumn(18))},
      {"fallback_tax_rate", row.getColumn(19).getString()},
      {"print_delivery_packet", row.getColumn(20).getInt() != 0},
      {"show_msrp", row.getColumn(21).getInt() != 0},
      {"extended_warranty_years", row.getColumn(22).isNull() ? nlohmann::json() : nlohmann::json(row.getColumn(22).getInt())},
      {"amount_paid", dollars_text(paid)},
      {"balance_due", dollars_text(cancelled ? 0 : total - paid)},
      {"sent_at", nullable_text(row.getColumn(24))},
      {"emailed_at", nullable_text(row.getColumn(25))},
      {"email_status", nullable_text(row.getColumn(26))},
      {"email_attempted_at", nullable_text(row.getColumn(27))},
      {"email_error", nullable_text(row.getColumn(28))},
      {"paid_at", nullable_text(row.getColumn(29))},
      {"row_version", row.getColumn(30).getInt64()},
      {"created_at", row.getColumn(31).getString()},
      {"updated_at", row.getColumn(32).getString()},
      {"location_id", nullable_text(row.getColumn(33))},
      {"line_items", nlohmann::json::array()},
      {"payments", nlohmann::json::array()},
  };
}

// Columns from 1: invoice id first, then the line.
nlohmann::json line_of(SQLite::Statement& row) {
  // serial_units is stored as JSON text and parsed so that it is answered as JSON, not as a quoted
  // string. The parse throws on malformed text, so the column must hold valid JSON, and an empty
  // string is not.
  return {{"id", row.getColumn(1).getString()},
          {"tenant_inventory_id", nullable_text(row.getColumn(2))},
          {"snapshot_product_name", row.getColumn(3).getString()},
          {"snapshot_unit_price", money(row.getColumn(4))},
          {"unit_price", money(row.getColumn(5))},
          {"quantity", row.getColumn(6).getInt64()},
          {"subtotal", money(row.getColumn(7))},
          {"line_tax", money(row.getColumn(8))},
          {"serial_units", nlohmann::json::parse(row.getColumn(9).getString())}};
}

// Column 0 is again the invoice id, which invoices_where uses to find the invoice the payment
// belongs to.
nlohmann::json payment_of(SQLite::Statement& row) {
  return {{"id", row.getColumn(1).getString()},         {"amount", money(row.getColumn(2))},
          {"paid_at", row.getColumn(3).getString()},    {"method", nullable_text(row.getColumn(4))},
          {"note", nullable_text(row.getColumn(5))},    {"created_by", nullable_text(row.getColumn(6))},
          {"created_at", row.getColumn(7).getString()}};
}

// The invoice id leads here and in the payment columns, as the grouping in invoices_where reads
// column 0 of both.
constexpr const char* kLineColumns =
    "l.invoice_id, l.id, l.tenant_inventory_id, l.snapshot_product_name, l.snapshot_unit_price_cents, "
    "l.unit_price_cents, l.quantity, l.subtotal_cents, l.line_tax_cents, l.serial_units";
constexpr const char* kPaymentColumns =
    "p.invoice_id, p.id, p.amount_cents, p.paid_at, p.method, p.note, p.created_by, p.created_at";

// The members of an invoice's activity; its payments keep only these of theirs.
constexpr const char* kActivityMembers[] = {"id", "invoice_number", "status", "invoice_date", "customer_id",
                                            "snapshot_customer_name", "representative_id", "subtotal", "total",
                                            "discount_amount", "amount_paid", "balance_due", "payments"};
constexpr const char* kActivityPaymentMembers[] = {"amount", "paid_at", "created_at"};

// Copies just the named members. at() throws on a name the object lacks, so each listed name must
// be one that invoice_of or payment_of writes.
nlohmann::json only(const nlohmann::json& object, std::span<const char* const> members) {
  nlohmann::json kept = nlohmann::json::object();
  for (const char* member : members) kept[member] = object.at(member);
  return kept;
}

// Trims the payments after the invoice, on the copy; the invoice passed in is left as it was.
nlohmann::json activity_of(const nlohmann::json& invoice) {
  auto activity = only(invoice, kActivityMembers);
  for (auto& payment : activity["payments"]) payment = only(payment, kActivityPaymentMembers);
  return activity;
}

// The invoices the filter keeps, with their lines and payments read in one query each; only their activity
// when asked for, without reading the lines.
nlohmann::json invoices_where(SQLite::Database& db, const std::string& filter, const std::vector<std::string>& values,
                              bool activity_only = false) {
  nlohmann::json list = nlohmann::json::array();
  // Maps an invoice id to its index in `list`. Lines and payments are placed through at(), which
  // throws for an unlisted id, where operator[] would quietly add index 0 and hang the row on the
  // first invoice.
  std::unordered_map<std::string, std::size_t> position;
  // The filter text goes into the SQL as it stands, so it must be built from fixed pieces with
  // placeholders, and the request's values must travel only in `values`.
  SQLite::Statement invoices(db, std::string("SELECT ") + kInvoiceColumns + " FROM invoices i WHERE " + filter +
                                     " ORDER BY i.invoice_date DESC, i.invoice_number DESC");
  bind_list(invoices, values);
  while (invoices.executeStep()) {
    position.emplace(invoices.getColumn(0).getString(), list.size());
    list.push_back(invoice_of(invoices));
  }
  // No invoices means no lines or payments to look for, so the other queries are skipped.
  if (list.empty()) return list;
  if (!activity_only) {
    // The same filter and values are used again, which is why this query joins invoices under the
    // alias `i`. Three queries serve a list of any length, instead of two more for each invoice.
    SQLite::Statement lines(db, std::string("SELECT ") + kLineColumns + " FROM invoice_lines l JOIN invoices i ON i.id = "
                                    "l.invoice_id WHERE " + filter + " ORDER BY l.invoice_id, l.position");
    bind_list(lines, values);
    while (lines.executeStep()) list[position.at(lines.getColumn(0).getString())]["line_items"].push_back(line_of(lines));
  }
  // Payments come in the order they were recorded, not by paid_at; rowid settles those created at
  // the same moment.
  SQLite::Statement payments(db, std::string("SELECT ") + kPaymentColumns + " FROM invoice_payments p JOIN invoices i "
                                     "ON i.id = p.invoice_id WHERE " + filter + " ORDER BY p.invoice_id, p.created_at, p.rowid");
  bind_list(payments, values);
  while (payments.executeStep())
    list[position.at(payments.getColumn(0).getString())]["payments"].push_back(payment_of(payments));
  // Trimming waits until the payments are attached, since `payments` is one of the kept members
  // and line_items is not.
  if (activity_only)
    for (auto& invoice : list) invoice = activity_of(invoice);
  return list;
}

// The first placeholder is fixed, so there must be at least one id; callers return early on none.
// Three ids give `i.id IN (?, ?, ?)`.
std::string id_filter(std::size_t ids) {
  std::string filter = "i.workspace_id = ? AND i.id IN (?";
  for (std::size_t i = 1; i < ids; ++i) filter += ", ?";
  return filter + ")";
}

// Puts the workspace first, matching the placeholder order of id_filter.
std::vector<std::string> with_workspace(const std::string& workspace_id, const std::vector<std::string>& ids) {
  std::vector<std::string> values{workspace_id};
  values.insert(values.end(), ids.begin(), ids.end());
  return values;
}

}  // namespace

// An invoice of another workspace is answered exactly like one that does not exist.
nlohmann::json invoice_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  auto found = invoices_where(db, "i.workspace_id = ? AND i.id = ?", {workspace_id, id});
  if (found.empty()) throw ApiError::not_found("No such invoice.");
  return found.front();
}

// Without a page the filter goes straight to invoices_where and every match is returned.
nlohmann::json invoice_list(SQLite::Database& db, const std::string& workspace_id, const InvoiceListFilter& filter) {
  std::string where = "i.workspace_id = ?";
  std::vector<std::string> values{workspace_id};
  if (filter.location_id) {
    where += " AND i.location_id = ?";
    values.push_back(*filter.location_id);
  }
  if (filter.start_date) {
    where += " AND i.invoice_date >= ?";
    values.push_back(*filter.start_date);
  }
  if (!filter.page) return invoices_where(db, where, values, filter.activity_only);
  // A LIMIT on the invoices alone would not narrow the line and payment queries, which share only
  // the filter. So the page is first resolved to ids, and those become the filter for all three.
  SQLite::Statement page(db, "SELECT i.id FROM invoices i WHERE " + where +
                                 " ORDER BY i.invoice_date DESC, i.invoice_number DESC LIMIT ? OFFSET ?");
  bind_list(page, values);
  // SQLite counts parameters from 1: with a workspace and a start date bound as 1 and 2, the limit
  // is 3 and the offset 4.
  page.bind(static_cast<int>(values.size() + 1), filter.page->limit);
  page.bind(static_cast<int>(values.size() + 2), filter.page->offset);
  std::vector<std::string> ids;
  while (page.executeStep()) ids.push_back(page.getColumn(0).getString());
  // A page past the end is an empty list, and id_filter cannot be built from no ids.
  if (ids.empty()) return nlohmann::json::array();
  // The order is applied again by invoices_where, as IN does not keep the order of the ids.
  return invoices_where(db, id_filter(ids.size()), with_workspace(workspace_id, ids), filter.activity_only);
}

// The answer is sorted newest invoice date first, not in the order of `ids`. An id given twice
// appears once, and one that is unknown or belongs to another workspace is left out without an
// error, so the list may be shorter than `ids`.
nlohmann::json invoices_with_ids(SQLite::Database& db, const std::string& workspace_id,
                                 const std::vector<std::string>& ids) {
  if (ids.empty()) return nlohmann::json::array();
  return invoices_where(db, id_filter(ids.size()), with_workspace(workspace_id, ids));
}

}  // namespace qmh::service
