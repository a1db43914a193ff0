/*
 * Builds the JSON answer for one audit from its AuditRow plus two queries, one over the expected
 * units and one over the count entries. Both queries go by audit id alone, so the workspace check
 * has to happen earlier, when find_audit reads the row. Names, SKUs and categories come from the
 * audit's own snapshot tables, so a later change to a product does not alter the answer. Nothing
 * here writes.
 */
#include "rest/audits/audit_record.h"

#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/json_body.h"

namespace qmh::service {
namespace {

// For the snapshot and mark columns that may be NULL; required columns are read with getString
// directly.
nlohmann::json text_at(SQLite::Statement& row, int column) { return text_or_null(optional_text(row.getColumn(column))); }

// Ordered by position, which start_audit numbers from 1 in product order, so the list keeps the
// same order on each read. An audit without units gives an empty array, not null.
nlohmann::json expected_units(SQLite::Database& db, const std::string& audit_id) {
  SQLite::Statement rows(db, "SELECT id, store_serial, product_id, sku, product_name, category, scanned_at, "
                             "missing_marked_at FROM audit_expected_units WHERE audit_id = ? ORDER BY position");
  rows.bind(1, audit_id);
  nlohmann::json units = nlohmann::json::array();
  while (rows.executeStep())
    units.push_back({{"id", rows.getColumn(0).getString()},
                     {"store_serial", rows.getColumn(1).getString()},
                     {"snapshot_product_id", text_at(rows, 2)},
                     {"snapshot_sku", text_at(rows, 3)},
                     {"snapshot_product_name", text_at(rows, 4)},
                     {"snapshot_category", text_at(rows, 5)},
                     {"scanned_at", text_at(rows, 6)},
                     {"missing_marked_at", text_at(rows, 7)}});
  return units;
}

nlohmann::json count_entries(SQLite::Database& db, const std::string& audit_id) {
  SQLite::Statement rows(db, "SELECT product_id, sku, product_name, category, expected_quantity, counted_quantity "
                             "FROM audit_counts WHERE audit_id = ? ORDER BY position");
  rows.bind(1, audit_id);
  nlohmann::json counts = nlohmann::json::array();
  // A NULL counted_quantity means not counted yet and is sent as null. It must stay distinct from
  // 0, which says someone counted and found none; getInt64 alone would turn both into 0.
  while (rows.executeStep())
    counts.push_back({{"tenant_inventory_id", rows.getColumn(0).getString()},
                      {"snapshot_sku", text_at(rows, 1)},
                      {"snapshot_product_name", text_at(rows, 2)},
                      {"snapshot_category", text_at(rows, 3)},
                      {"expected_quantity", rows.getColumn(4).getInt64()},
                      {"counted_quantity", rows.getColumn(5).isNull() ? nlohmann::json(nullptr)
                                                                      : nlohmann::json(rows.getColumn(5).getInt64())}});
  return counts;
}

}  // namespace

nlohmann::json audit_record(SQLite::Database& db, const AuditRow& audit) {
  return {{"id", audit.id},
          {"audit_number", audit.audit_number},
          {"scope", audit.scope},
          {"category", text_or_null(audit.category)},
          {"location_id", text_or_null(audit.location_id)},
          {"status", audit.status},
          {"started_at", audit.started_at},
          {"completed_at", text_or_null(audit.completed_at)},
          {"created_by_name", text_or_null(audit.created_by_name)},
          {"expected_units", expected_units(db, audit.id)},
          {"counts", count_entries(db, audit.id)}};
}

}  // namespace qmh::service
