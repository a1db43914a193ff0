/*
 * Reads audits and carries out each change to them. start_audit copies the products in scope into
 * expected units or count entries, and later calls work on that snapshot only. Each change takes
 * an AuditRow from find_audit, refuses it if closed, then updates the snapshot tables by audit id.
 * A scan tries units first, then count entries, and is otherwise kept as unexpected. Since the
 * open check uses the row passed in, that row should be read in the same transaction as the
 * change.
 */
#include "rest/audits/audit_store.h"

#include <SQLiteCpp/Statement.h>

#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/document_numbers.h"
#include "rest/json_body.h"
#include "rest/workspace_row.h"

namespace qmh::service {
namespace {

// find_audit reads these columns by index and fills AuditRow in the same order, so the list, the
// indexes and the struct must change together.
constexpr const char* kAuditColumns =
    "id, workspace_id, audit_number, scope, category, location_id, status, started_at, completed_at, created_by_name";

// Works on the caller's copy and does not query again. Each change calls it before its first
// write.
void require_open(const AuditRow& audit) {
  if (audit.status != "in_progress") throw ApiError::conflict("audit_closed", "This audit is closed.");
}

// Gives 1 for an audit without rows, else one more than the highest position. The table name is
// joined into the SQL because a name cannot be bound, so it must be a literal from the code.
std::int64_t next_position(SQLite::Database& db, const char* table, const std::string& audit_id) {
  SQLite::Statement row(db, std::string("SELECT IFNULL(MAX(position), 0) + 1 FROM ") + table + " WHERE audit_id = ?");
  row.bind(1, audit_id);
  row.executeStep();
  return row.getColumn(0).getInt64();
}

// Returns nothing when no unit has the serial, which lets scan_code go on to the count entries.
// Case is ignored, and the unique index on audit and serial, also caseless, allows at most one
// match.
std::optional<ScanResult> scan_unit(SQLite::Database& db, const AuditRow& audit, const std::string& code,
                                    const AuditActor& actor) {
  SQLite::Statement unit(db, "SELECT id, store_serial, sku, product_name, scanned_at FROM audit_expected_units "
                             "WHERE audit_id = ? AND store_serial = ? COLLATE NOCASE");
  bind_all(unit, audit.id, code);
  if (!unit.executeStep()) return std::nullopt;
  ScanResult result{ScanKind::duplicate, unit.getColumn(0).getString(), unit.getColumn(1).getString(),
                    optional_text(unit.getColumn(2)), optional_text(unit.getColumn(3)),
                    optional_text(unit.getColumn(4))};
  // A repeated scan keeps the first scan's time and name and reports that first time. A missing
  // mark does not stop a scan: the unit becomes verified, and the mark stays in its row.
  if (result.scanned_at) return result;
  execute(db, "UPDATE audit_expected_units SET scanned_at = ?, scanned_by = ? WHERE id = ?", actor.now_iso,
          actor.name, *result.unit_id);
  result.kind = ScanKind::verified;
  result.scanned_at = actor.now_iso;
  return result;
}

// The first entry of the code still below its expected quantity; an entry
// already at it answers as a repeated scan.
std::optional<ScanResult> scan_entry(SQLite::Database& db, const AuditRow& audit, const std::string& code) {
  // Several products can share a SKU or barcode. Column 4 is 1 while an entry can still take a
  // scan, so sorting it descending picks such an entry first, then the lowest position. With A at
  // 2 of 2 and B at 0 of 1, the scan goes to B; the next one is a duplicate.
  SQLite::Statement entry(db, "SELECT product_id, sku, product_name, "
                              "counted_quantity IS NULL OR counted_quantity < expected_quantity FROM audit_counts "
                              "WHERE audit_id = ? AND (sku = ? COLLATE NOCASE OR barcode = ?) "
                              "ORDER BY 4 DESC, position LIMIT 1");
  bind_all(entry, audit.id, code, code);
  if (!entry.executeStep()) return std::nullopt;
  ScanResult result{ScanKind::duplicate, std::nullopt, std::nullopt, optional_text(entry.getColumn(1)),
                    optional_text(entry.getColumn(2)), std::nullopt};
  if (entry.getColumn(3).getInt() == 0) return result;
  // An uncounted entry starts from 0. MIN matters when nothing was expected: NULL with an expected
  // 0 becomes MIN(0, 1) = 0, so the entry turns from uncounted to counted without exceeding its
  // expectation.
  execute(db, "UPDATE audit_counts SET counted_quantity = MIN(expected_quantity, IFNULL(counted_quantity, 0) + 1) "
              "WHERE audit_id = ? AND product_id = ?",
          audit.id, entry.getColumn(0).getString());
  result.kind = ScanKind::counted;
  return result;
}

}  // namespace

AuditRow find_audit(SQLite::Database& db, const std::string& workspace_id, const std::string& audit_id) {
  return read_workspace_row(
      db, std::string("SELECT ") + kAuditColumns + " FROM audits", workspace_id, audit_id, "No such audit.",
      [](SQLite::Statement& row) {
        return AuditRow{row.getColumn(0).getString(),    row.getColumn(1).getString(),   row.getColumn(2).getString(),
                        row.getColumn(3).getString(),    optional_text(row.getColumn(4)), optional_text(row.getColumn(5)),
                        row.getColumn(6).getString(),    row.getColumn(7).getString(),   optional_text(row.getColumn(8)),
                        optional_text(row.getColumn(9))};
      });
}

// Inserts the audit row first, as units and entries refer to it. Status is left to the column
// default, in_progress. Returns the new id; the caller reads the row back through find_audit.
std::string start_audit(SQLite::Database& db, const AuditStart& start, const AuditActor& actor) {
  std::int64_t number = next_document_sequence(db, "audits", "sequence", start.workspace_id);
  std::string id = random_uuid();
  execute(db,
          "INSERT INTO audits (id, workspace_id, sequence, audit_number, scope, category, location_id, started_at, "
          "created_by, created_by_name) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          id, start.workspace_id, number, document_number("AUD", number), start.category ? "category" : "all", start.category,
          start.location_id, actor.now_iso, actor.user_id, actor.name);

  // The LEFT JOINs keep products that have no category or no stock row at the location; the latter
  // count as quantity 0. IFNULL on both sides lets an absent location match stock rows without
  // one, which a plain = would never do for NULL. Serials are counted per product, not per
  // location.
  SQLite::Statement products(
      db, std::string("SELECT p.id, p.sku, p.name, c.name, p.price_cents, p.upc, IFNULL(s.quantity, 0), "
                      "(SELECT COUNT(*) FROM product_serials ps WHERE ps.product_id = p.id AND ps.retired_at IS NULL) "
                      "FROM products p LEFT JOIN categories c ON c.id = p.category_id "
                      "LEFT JOIN product_stock s ON s.product_id = p.id AND IFNULL(s.location_id, '') = IFNULL(?, '') "
                      "WHERE p.workspace_id = ?") +
              (start.category ? " AND c.name = ?" : "") + " ORDER BY p.name COLLATE NOCASE, p.sku");
  // The location comes first because its placeholder stands in the join, ahead of the WHERE
  // clause.
  if (start.category)
    bind_all(products, start.location_id, start.workspace_id, *start.category);
  else
    bind_all(products, start.location_id, start.workspace_id);
  SQLite::Statement serials(db, "SELECT store_serial FROM product_serials WHERE product_id = ? AND retired_at IS NULL "
                                "ORDER BY number");
  SQLite::Statement unit(db, "INSERT INTO audit_expected_units (id, audit_id, position, store_serial, product_id, sku, "
                             "product_name, category, price_cents) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
  SQLite::Statement entry(db, "INSERT INTO audit_counts (audit_id, position, product_id, sku, barcode, product_name, "
                              "category, expected_quantity, serial_count) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
  std::int64_t unit_position = 0, entry_position = 0;
  while (products.executeStep()) {
    std::string product_id = products.getColumn(0).getString();
    auto sku = optional_text(products.getColumn(1));
    auto name = optional_text(products.getColumn(2));
    auto category = optional_text(products.getColumn(3));
    std::int64_t quantity = products.getColumn(6).getInt64();
    std::int64_t serial_count = products.getColumn(7).getInt64();
    // Quantity 3 with 3 current serials gives three unit rows. Quantity 3 with 2 serials gives one
    // entry expecting 3, with serial_count 2. Quantity 0 without serials gives an entry expecting
    // 0.
    if (quantity > 0 && serial_count == quantity) {
      bind_all(serials, product_id);
      while (serials.executeStep()) {
        bind_all(unit, random_uuid(), id, ++unit_position, serials.getColumn(0).getString(), product_id, sku, name,
                 category, products.getColumn(4).getInt64());
        unit.exec();
        unit.reset();
      }
      // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
      // reused statements are reset after each use. The continue then keeps a product from being
      // both units and an entry.
      serials.reset();
      continue;
    }
    bind_all(entry, id, ++entry_position, product_id, sku, optional_text(products.getColumn(5)), name, category,
             quantity, serial_count);
    entry.exec();
    entry.reset();
  }
  return id;
}

// Precedence matters: a code that is both a store serial and a SKU marks the unit. With
// count_entries false, a SKU or barcode without a matching serial ends up as unexpected.
ScanResult scan_code(SQLite::Database& db, const AuditRow& audit, const std::string& sent, const AuditActor& actor,
                     bool count_entries) {
  require_open(audit);
  std::string code = trimmed(sent);
  if (auto unit = scan_unit(db, audit, code, actor)) return *unit;
  if (count_entries)
    if (auto entry = scan_entry(db, audit, code)) return *entry;
  // Repeats are not merged: the same unknown code scanned twice leaves two rows with successive
  // positions.
  execute(db, "INSERT INTO audit_unexpected_scans (audit_id, position, code, scanned_at, scanned_by) VALUES (?, ?, ?, ?, ?)",
          audit.id, next_position(db, "audit_unexpected_scans", audit.id), code, actor.now_iso, actor.name);
  return {ScanKind::unexpected, std::nullopt, std::nullopt, std::nullopt, std::nullopt, actor.now_iso};
}

// With three units of which two are scanned, only the third is marked. Calling it again changes
// nothing, since marked units are skipped and counts are no longer NULL.
void mark_product_missing(SQLite::Database& db, const AuditRow& audit, const std::string& product_id,
                          const AuditActor& actor) {
  require_open(audit);
  // Looks in both tables, since a product is in one or the other. Without this check an unknown
  // product would pass silently, as updates that match no row are no error.
  SQLite::Statement known(db, "SELECT 1 FROM audit_expected_units WHERE audit_id = ? AND product_id = ? "
                              "UNION ALL SELECT 1 FROM audit_counts WHERE audit_id = ? AND product_id = ?");
  bind_all(known, audit.id, product_id, audit.id, product_id);
  if (!known.executeStep())
    throw ApiError::invalid_field("tenant_inventory_id", "names no product of this audit.");
  execute(db, "UPDATE audit_expected_units SET missing_marked_at = ?, missing_marked_by = ? "
              "WHERE audit_id = ? AND product_id = ? AND scanned_at IS NULL AND missing_marked_at IS NULL",
          actor.now_iso, actor.name, audit.id, product_id);
  execute(db, "UPDATE audit_counts SET counted_quantity = IFNULL(counted_quantity, 0) WHERE audit_id = ? AND product_id = ?",
          audit.id, product_id);
}

// Returning the id lets a caller that sent a serial look the unit up afterwards.
std::string mark_unit_missing(SQLite::Database& db, const AuditRow& audit, const std::string& unit,
                              const AuditActor& actor) {
  require_open(audit);
  SQLite::Statement row(db, "SELECT id, scanned_at IS NOT NULL FROM audit_expected_units "
                            "WHERE audit_id = ? AND (id = ? OR store_serial = ? COLLATE NOCASE)");
  bind_all(row, audit.id, unit, unit);
  if (!row.executeStep()) throw ApiError::invalid_field("expected_unit_id", "names no unit of this audit.");
  std::string id = row.getColumn(0).getString();
  if (row.getColumn(1).getInt() != 0) throw ApiError::conflict("unit_verified", "This unit was already scanned.");
  // IFNULL keeps the first mark's time and name when a unit is marked again.
  execute(db, "UPDATE audit_expected_units SET missing_marked_at = IFNULL(missing_marked_at, ?), "
              "missing_marked_by = IFNULL(missing_marked_by, ?) WHERE id = ?",
          actor.now_iso, actor.name, id);
  return id;
}

void set_counted_quantity(SQLite::Database& db, const AuditRow& audit, const std::string& product_id,
                          std::optional<std::int64_t> quantity) {
  require_open(audit);
  SQLite::Statement update(db, "UPDATE audit_counts SET counted_quantity = ? WHERE audit_id = ? AND product_id = ?");
  // An empty optional binds NULL, which puts the entry back to uncounted.
  if (quantity)
    bind_all(update, *quantity, audit.id, product_id);
  else
    bind_all(update, std::optional<std::string>(), audit.id, product_id);
  // exec returns the number of rows matched by the update, even if the value was already the same,
  // so 0 means the audit has no entry for the product. Products held as units are refused here as
  // well.
  if (update.exec() == 0) throw ApiError::invalid_field("tenant_inventory_id", "names no counted product of this audit.");
}

// The status must be one the table's CHECK accepts. completed_at is also set for a cancelled
// audit, so it records when the audit closed.
void close_audit(SQLite::Database& db, const AuditRow& audit, const std::string& status, const AuditActor& actor) {
  require_open(audit);
  execute(db, "UPDATE audits SET status = ?, completed_at = ? WHERE id = ?", status, actor.now_iso, audit.id);
}

}  // namespace qmh::service
