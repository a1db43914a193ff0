/*
 * Turns the suite's invoice JSON into the older screens' shape. The invoices come from
 * invoices_with_ids; discount, plan and representative columns, line MSRPs and return counts are
 * then fetched once for the whole batch and merged into each invoice. The merged invoices are
 * finally put back into the order of the requested ids. A single invoice takes the same path with
 * a list of one id.
 */
#include "rest/invoices/classic_invoice_answer.h"

#include <SQLiteCpp/Statement.h>

#include <unordered_map>

#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/invoices/classic_invoice_amounts.h"
#include "rest/invoices/invoice_answer.h"
#include "rest/returns/classic_return_records.h"

namespace qmh::service {
namespace {

// These fields arrive as decimal texts and are overwritten in place with numbers.
constexpr const char* kMoneyFields[] = {"subtotal",     "tax",         "total",      "delivery_fee", "installation_fee",
                                        "discount_amount", "amount_paid", "balance_due"};

// Null and anything else that is not a text gives 0, including a value already converted to a
// number. A text that does not start with a number makes std::stod throw.
double number_of(const nlohmann::json& text) { return text.is_string() ? std::stod(text.get<std::string>()) : 0.0; }

double dollars(std::int64_t cents) { return static_cast<double>(cents) / 100; }

// The invoice columns merged in by add_classic_fields. An empty term means the invoice has no
// payment plan, and an empty rep_name that it has no representative.
struct ClassicColumns {
  std::optional<std::string> discount_type;
  double discount_value = 0;
  std::optional<std::int64_t> term;
  std::int64_t down_cents = 0;
  std::optional<std::string> rep_name, rep_username, rep_email;
};

// Needs at least one id: the SQL opens with one placeholder and the loop adds one for each further
// id, so three ids give "(?, ?, ?)". It does not filter by workspace; the caller only looks up
// invoices already read for the workspace.
std::unordered_map<std::string, ClassicColumns> classic_columns(SQLite::Database& db, const std::vector<std::string>& ids) {
  std::string sql =
      "SELECT id, discount_type, discount_value, plan_term_months, plan_down_payment_cents, sales_rep_name, "
      "sales_rep_username, sales_rep_email FROM invoices WHERE id IN (?";
  for (std::size_t i = 1; i < ids.size(); ++i) sql += ", ?";
  SQLite::Statement rows(db, sql + ")");
  bind_list(rows, ids);
  std::unordered_map<std::string, ClassicColumns> found;
  while (rows.executeStep()) {
    ClassicColumns columns;
    columns.discount_type = optional_text(rows.getColumn(1));
    columns.discount_value = rows.getColumn(2).isNull() ? 0 : rows.getColumn(2).getDouble();
    if (!rows.getColumn(3).isNull()) columns.term = rows.getColumn(3).getInt64();
    columns.down_cents = rows.getColumn(4).isNull() ? 0 : rows.getColumn(4).getInt64();
    columns.rep_name = optional_text(rows.getColumn(5));
    columns.rep_username = optional_text(rows.getColumn(6));
    columns.rep_email = optional_text(rows.getColumn(7));
    found.emplace(rows.getColumn(0).getString(), columns);
  }
  return found;
}

// Maps line ids, across all the invoices asked for, to MSRP cents. Lines without an MSRP are left
// out, and classic_line answers null for them. The placeholders need at least one id here too.
std::unordered_map<std::string, std::int64_t> line_msrps(SQLite::Database& db, const std::vector<std::string>& ids) {
  std::string sql = "SELECT id, msrp_cents FROM invoice_lines WHERE msrp_cents IS NOT NULL AND invoice_id IN (?";
  for (std::size_t i = 1; i < ids.size(); ++i) sql += ", ?";
  SQLite::Statement rows(db, sql + ")");
  bind_list(rows, ids);
  std::unordered_map<std::string, std::int64_t> found;
  while (rows.executeStep()) found.emplace(rows.getColumn(0).getString(), rows.getColumn(1).getInt64());
  return found;
}

// Works on its own copy of the line. The older names are added beside the suite's, but unit_price
// and subtotal keep their names and change from text to number.
nlohmann::json classic_line(nlohmann::json line, const std::unordered_map<std::string, std::int64_t>& msrps) {
  // A line without a stock product gets an empty text here, not null.
  line["product_id"] = line["tenant_inventory_id"].is_string() ? line["tenant_inventory_id"] : nlohmann::json("");
  line["product_name"] = line["snapshot_product_name"];
  line["serial_numbers"] = line["serial_units"];
  line["unit_price"] = number_of(line["unit_price"]);
  line["subtotal"] = number_of(line["subtotal"]);
  auto msrp = msrps.find(line["id"].get<std::string>());
  line["msrp"] = msrp == msrps.end() ? nlohmann::json() : nlohmann::json(dollars(msrp->second));
  return line;
}

// The caller must have checked that the term is set, as it is dereferenced here. The schedule is
// worked out anew for each answer from the total, the down payment and the invoice date.
nlohmann::json plan_of(const ClassicColumns& columns, std::int64_t total_cents, const std::string& invoice_date) {
  nlohmann::json schedule = nlohmann::json::array();
  for (const auto& entry : payment_schedule(total_cents, columns.down_cents, *columns.term, invoice_date))
    schedule.push_back({{"kind", entry.kind}, {"due_date", entry.due_date}, {"amount", dollars(entry.amount_cents)}});
  return {{"term_months", *columns.term}, {"down_payment", dollars(columns.down_cents)}, {"schedule", schedule}};
}

void add_classic_fields(nlohmann::json& invoice, const ClassicColumns& columns,
                        const std::unordered_map<std::string, std::int64_t>& msrps, const InvoiceReturnCounts& returns) {
  // Must come before the loop below, which turns the total into a number; number_of would then
  // return 0 for it. Rounding matters because 0.29 * 100 is slightly under 29 in a double and
  // would be cut to 28.
  std::int64_t total_cents = std::llround(number_of(invoice["total"]) * 100);
  for (const char* field : kMoneyFields) invoice[field] = number_of(invoice[field]);
  nlohmann::json customer = {{"name", invoice["snapshot_customer_name"]}, {"email", invoice["snapshot_customer_email"]}};
  // Phone and address appear only when they are not empty, while name and email are passed on in
  // any case.
  if (!invoice["snapshot_customer_phone"].get<std::string>().empty()) customer["phone"] = invoice["snapshot_customer_phone"];
  if (!invoice["snapshot_customer_address"].get<std::string>().empty())
    customer["address"] = invoice["snapshot_customer_address"];
  invoice["customer"] = customer;
  invoice["tax_rate"] = std::stod(invoice["fallback_tax_rate"].get<std::string>());
  if (invoice["notes"].is_null()) invoice["notes"] = "";
  // Missing notes become an empty text, but missing payment terms lose their key altogether.
  if (invoice["payment_terms"].is_null()) invoice.erase("payment_terms");
  for (auto& line : invoice["line_items"]) line = classic_line(line, msrps);
  for (auto& payment : invoice["payments"]) payment["amount"] = number_of(payment["amount"]);
  // The amount keeps its stored unit: a fraction for a percentage, dollars for a fixed discount.
  if (columns.discount_type) invoice["discount"] = {{"type", *columns.discount_type}, {"amount", columns.discount_value}};
  if (columns.term) invoice["payment_plan"] = plan_of(columns, total_cents, invoice["invoice_date"]);
  // The name decides whether there is a representative. A missing username is sent as an empty
  // text, a missing email is left out.
  if (columns.rep_name) {
    nlohmann::json rep = {{"name", *columns.rep_name}, {"username", columns.rep_username.value_or("")}};
    if (columns.rep_email) rep["email"] = *columns.rep_email;
    invoice["sales_rep"] = rep;
  }
  invoice["has_returns"] = returns.returns > 0;
  invoice["has_exchanges"] = returns.exchanges > 0;
  invoice["return_exchange_count"] = returns.returns + returns.exchanges;
}

}  // namespace

// The three lookups run once for the batch, however many invoices it holds.
nlohmann::json classic_invoices_with_ids(SQLite::Database& db, const std::string& workspace_id,
                                         const std::vector<std::string>& ids) {
  auto invoices = invoices_with_ids(db, workspace_id, ids);
  if (invoices.empty()) return invoices;
  auto columns = classic_columns(db, ids);
  auto msrps = line_msrps(db, ids);
  auto returns = return_counts_of_invoices(db, workspace_id, ids);
  std::unordered_map<std::string, nlohmann::json> by_id;
  for (auto& invoice : invoices) {
    const auto id = invoice["id"].get<std::string>();
    // The index operator supplies empty columns or zero counts for an invoice that has no entry in
    // a map.
    add_classic_fields(invoice, columns[id], msrps, returns[id]);
    by_id.emplace(invoice["id"].get<std::string>(), std::move(invoice));
  }
  nlohmann::json ordered = nlohmann::json::array();
  // An id that was not found in the workspace is skipped without an error, so the answer can be
  // shorter than the list.
  for (const auto& id : ids)
    if (auto it = by_id.find(id); it != by_id.end()) ordered.push_back(std::move(it->second));
  return ordered;
}

nlohmann::json classic_invoice_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  auto found = classic_invoices_with_ids(db, workspace_id, {id});
  if (found.empty()) throw ApiError::not_found("No such invoice.");
  return found.front();
}

}  // namespace qmh::service
