#include "rest/returns/classic_return_records.h"

#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/workspace_row.h"

namespace qmh::service {
namespace {

const char* const kClassicColumns =
    "SELECT id, return_number, created_at, action_type, status, snapshot_invoice_number, snapshot_invoice_date, "
    "snapshot_customer_name, snapshot_customer_email, snapshot_customer_phone, snapshot_customer_address, "
    "tenant_inventory_id, snapshot_product_name, returned_quantity, snapshot_unit_price_cents, "
    "replacement_product_id, replacement_product_name, replacement_sku, replacement_quantity, "
    "replacement_unit_price_cents, return_reason, condition_notes, internal_notes, created_by_name FROM returns ";

const char* const kNewestFirst = " ORDER BY created_at DESC, sequence DESC";

nlohmann::json classic_return_of(SQLite::Statement& row) {
  auto text = [&](int column) { return optional_text(row.getColumn(column)).value_or(""); };
  auto dollars = [&](int column) { return static_cast<double>(row.getColumn(column).getInt64()) / 100; };
  nlohmann::json exchange_item;
  if (!row.getColumn(15).isNull())
    exchange_item = {{"product_id", text(15)},
                     {"product_name", text(16)},
                     {"sku", text(17)},
                     {"exchange_quantity", row.getColumn(18).getInt64()},
                     {"unit_price", dollars(19)}};
  return {{"id", text(0)},
          {"return_number", text(1)},
          {"created_at", text(2)},
          {"action_type", text(3)},
          {"merchandise_status", text(4)},
          {"invoice_number", text(5)},
          {"invoice_date", text(6)},
          {"customer", {{"name", text(7)}, {"email", text(8)}, {"phone", text(9)}, {"address", text(10)}}},
          {"line_item",
           {{"product_id", text(11)}, {"product_name", text(12)}, {"return_quantity", row.getColumn(13).getInt64()},
            {"unit_price", dollars(14)}}},
          {"exchange_item", exchange_item},
          {"return_reason", text(20)},
          {"condition_notes", text(21)},
          {"internal_notes", text(22)},
          {"created_by", text(23)}};
}

nlohmann::json all_of(SQLite::Statement& rows) {
  nlohmann::json items = nlohmann::json::array();
  while (rows.executeStep()) items.push_back(classic_return_of(rows));
  return items;
}

}  // namespace

nlohmann::json classic_return_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id) {
  return read_workspace_row(db, kClassicColumns, workspace_id, id, "Return not found.", classic_return_of);
}

nlohmann::json recent_classic_returns(SQLite::Database& db, const std::string& workspace_id, std::int64_t limit) {
  SQLite::Statement rows(db, std::string(kClassicColumns) + "WHERE workspace_id = ?" + kNewestFirst + " LIMIT ?");
  bind_all(rows, workspace_id, limit);
  return all_of(rows);
}

nlohmann::json classic_returns_of_invoice(SQLite::Database& db, const std::string& workspace_id,
                                          const std::string& invoice_id) {
  SQLite::Statement rows(db, std::string(kClassicColumns) + "WHERE workspace_id = ? AND invoice_id = ?" + kNewestFirst);
  bind_all(rows, workspace_id, invoice_id);
  return all_of(rows);
}

std::unordered_map<std::string, InvoiceReturnCounts> return_counts_of_invoices(SQLite::Database& db,
                                                                               const std::string& workspace_id,
                                                                               const std::vector<std::string>& ids) {
  std::unordered_map<std::string, InvoiceReturnCounts> counts;
  if (ids.empty()) return counts;
  std::string sql =
      "SELECT invoice_id, SUM(action_type = 'return'), SUM(action_type = 'exchange') FROM returns "
      "WHERE workspace_id = ? AND invoice_id IN (?";
  for (std::size_t i = 1; i < ids.size(); ++i) sql += ", ?";
  SQLite::Statement rows(db, sql + ") GROUP BY invoice_id");
  rows.bind(1, workspace_id);
  for (std::size_t i = 0; i < ids.size(); ++i) rows.bind(static_cast<int>(i) + 2, ids[i]);
  while (rows.executeStep())
    counts[rows.getColumn(0).getString()] = {rows.getColumn(1).getInt64(), rows.getColumn(2).getInt64()};
  return counts;
}

}  // namespace qmh::service
