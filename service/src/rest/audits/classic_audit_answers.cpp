/*
 * Builds the older page's JSON from the same audit tables. The row answer is the audit plus its
 * summary; the detail answer starts from that row and adds the units in three groups, the
 * unexpected scans and the mismatches. Each unit falls in exactly one group: verified if scanned,
 * else missing if marked, else unaccounted. That rule is written in the SQL classification, in
 * unit_of and in the summary query, and the three must agree or totals and lists will differ.
 */
#include "rest/audits/classic_audit_answers.h"

#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/json_body.h"

namespace qmh::service {
namespace {

// unit_of reads these by index, so a column added anywhere but at the end shifts the ones after
// it.
constexpr const char* kUnitColumns =
    "id, store_serial, sku, product_name, category, price_cents, scanned_at, scanned_by, missing_marked_at, "
    "missing_marked_by";

// A unit both scanned and marked missing counts as scanned.
constexpr const char* kClassification =
    "CASE WHEN scanned_at IS NOT NULL THEN 'verified' WHEN missing_marked_at IS NOT NULL THEN 'missing' "
    "ELSE 'unaccounted' END";

// For columns that may be NULL; the unit's id and serial are read directly.
nlohmann::json text_at(SQLite::Statement& row, int column) { return text_or_null(optional_text(row.getColumn(column))); }

// Expects a row selected with kUnitColumns. The price turns from cents into a decimal amount, 1999
// into 19.99, and a missing one into 0. A unit marked missing and scanned later has marked_missing
// false, yet marked_at and marked_by still show the earlier mark.
nlohmann::json unit_of(SQLite::Statement& row) {
  bool scanned = !row.getColumn(6).isNull();
  bool marked = !row.getColumn(8).isNull();
  return {{"expected_unit_id", row.getColumn(0).getString()},
          {"store_serial", row.getColumn(1).getString()},
          {"sku", text_at(row, 2)},
          {"product_name", text_at(row, 3)},
          {"category", text_at(row, 4)},
          {"price", row.getColumn(5).isNull() ? 0.0 : static_cast<double>(row.getColumn(5).getInt64()) / 100.0},
          {"classification", scanned ? "verified" : marked ? "missing" : "unaccounted"},
          {"marked_missing", marked && !scanned},
          {"scanned_at", text_at(row, 6)},
          {"scanned_by", text_at(row, 7)},
          {"marked_at", text_at(row, 8)},
          {"marked_by", text_at(row, 9)}};
}

// The classification must be one of the three words in kClassification; another word matches no
// row and gives an empty array.
nlohmann::json units_classified(SQLite::Database& db, const std::string& audit_id, const char* classification) {
  SQLite::Statement rows(db, std::string("SELECT ") + kUnitColumns + " FROM audit_expected_units WHERE audit_id = ? AND " +
                                 kClassification + " = ? ORDER BY position");
  bind_all(rows, audit_id, std::string(classification));
  nlohmann::json units = nlohmann::json::array();
  while (rows.executeStep()) units.push_back(unit_of(rows));
  return units;
}

// Ordered by position, so scans appear in the order they were stored, repeats included.
nlohmann::json unexpected_scans(SQLite::Database& db, const std::string& audit_id) {
  SQLite::Statement rows(db, "SELECT code, scanned_at, scanned_by FROM audit_unexpected_scans WHERE audit_id = ? "
                             "ORDER BY position");
  rows.bind(1, audit_id);
  nlohmann::json scans = nlohmann::json::array();
  while (rows.executeStep())
    scans.push_back({{"code", rows.getColumn(0).getString()},
                     {"scanned_at", rows.getColumn(1).getString()},
                     {"scanned_by", text_at(rows, 2)}});
  return scans;
}

// Products whose current serials did not match their units, so they were counted as a whole.
nlohmann::json data_mismatches(SQLite::Database& db, const std::string& audit_id) {
  // serial_count above 0 is enough to find a mismatch, because start_audit makes units, not an
  // entry, when the serials equal a quantity above 0. An entry of 3 with 2 serials is listed; one
  // of 3 with no serials is an ordinary count and is not.
  SQLite::Statement rows(db, "SELECT product_id, sku, product_name, expected_quantity, serial_count FROM audit_counts "
                             "WHERE audit_id = ? AND serial_count > 0 ORDER BY position");
  rows.bind(1, audit_id);
  nlohmann::json mismatches = nlohmann::json::array();
  while (rows.executeStep())
    mismatches.push_back({{"product_id", rows.getColumn(0).getString()},
                          {"sku", text_at(rows, 1)},
                          {"product_name", text_at(rows, 2)},
                          {"quantity", rows.getColumn(3).getInt64()},
                          {"serial_count", rows.getColumn(4).getInt64()}});
  return mismatches;
}

}  // namespace

// Of 5 units, 3 scanned (one of them also marked) and 1 only marked, it gives 5 expected, 3
// verified, 1 missing and 1 unaccounted; the last three add up to the first. Products held as
// count entries are not part of these totals.
nlohmann::json classic_audit_summary(SQLite::Database& db, const std::string& audit_id) {
  SQLite::Statement units(db, "SELECT COUNT(*), COUNT(scanned_at), "
                              "SUM(scanned_at IS NULL AND missing_marked_at IS NOT NULL), "
                              "SUM(scanned_at IS NULL AND missing_marked_at IS NULL) "
                              "FROM audit_expected_units WHERE audit_id = ?");
  // The aggregate returns one row even without units. SUM is then NULL, which SQLite reads as
  // integer 0, so the counts come out as 0.
  units.bind(1, audit_id);
  units.executeStep();
  // ?1 stands in both subqueries, so a single bind serves them.
  SQLite::Statement others(db, "SELECT (SELECT COUNT(*) FROM audit_unexpected_scans WHERE audit_id = ?1), "
                               "(SELECT COUNT(*) FROM audit_counts WHERE audit_id = ?1 AND serial_count > 0)");
  others.bind(1, audit_id);
  others.executeStep();
  return {{"expected_total", units.getColumn(0).getInt64()},  {"verified_count", units.getColumn(1).getInt64()},
          {"missing_count", units.getColumn(2).getInt64()},   {"unaccounted_count", units.getColumn(3).getInt64()},
          {"unexpected_count", others.getColumn(0).getInt64()}, {"data_mismatch_count", others.getColumn(1).getInt64()}};
}

// Runs the summary once and uses it twice: four totals are repeated at the top level, while the
// unexpected and mismatch counts are only inside summary.
nlohmann::json classic_audit_row(SQLite::Database& db, const AuditRow& audit) {
  auto summary = classic_audit_summary(db, audit.id);
  return {{"audit_id", audit.id},
          {"audit_number", audit.audit_number},
          {"status", audit.status},
          {"scope", audit.scope},
          {"category", text_or_null(audit.category)},
          {"started_at", audit.started_at},
          {"completed_at", text_or_null(audit.completed_at)},
          {"created_by", text_or_null(audit.created_by_name)},
          {"expected_total", summary["expected_total"]},
          {"verified_count", summary["verified_count"]},
          {"missing_count", summary["missing_count"]},
          {"unaccounted_count", summary["unaccounted_count"]},
          {"summary", summary}};
}

// Extends the row answer, so both show the same fields for an audit. The three unit lists together
// hold each expected unit once.
nlohmann::json classic_audit_detail(SQLite::Database& db, const AuditRow& audit) {
  nlohmann::json detail = classic_audit_row(db, audit);
  detail["verified"] = units_classified(db, audit.id, "verified");
  detail["missing"] = units_classified(db, audit.id, "missing");
  detail["unaccounted"] = units_classified(db, audit.id, "unaccounted");
  detail["unexpected"] = unexpected_scans(db, audit.id);
  detail["data_mismatches"] = data_mismatches(db, audit.id);
  return detail;
}

// unit_id must name a stored unit, such as the id mark_unit_missing returns; a store serial does
// not work here. The lookup is not limited to an audit, so the caller must have settled which
// audit the unit belongs to.
nlohmann::json classic_audit_unit(SQLite::Database& db, const std::string& unit_id) {
  SQLite::Statement row(db, std::string("SELECT ") + kUnitColumns + " FROM audit_expected_units WHERE id = ?");
  row.bind(1, unit_id);
  row.executeStep();
  return unit_of(row);
}

}  // namespace qmh::service
