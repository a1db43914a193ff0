#pragma once
// A count's rows and every change made to it, shared by the suite's and the
// older screens' answers. Changes run in the caller's transaction; a closed
// count refuses them (409) and no change touches stock.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <optional>
#include <string>

namespace qmh::service {

struct AuditRow {
  std::string id;
  std::string workspace_id;
  std::string audit_number;
  std::string scope;  // all or category
  std::optional<std::string> category;
  std::optional<std::string> location_id;
  std::string status;  // in_progress, completed or cancelled
  std::string started_at;
  std::optional<std::string> completed_at;
  std::optional<std::string> created_by_name;
};

// Who acts and when, for the marks a change leaves.
struct AuditActor {
  std::optional<std::string> user_id;
  std::optional<std::string> name;
  std::string now_iso;
};

struct AuditStart {
  std::string workspace_id;
  std::optional<std::string> category;  // none: all products
  std::optional<std::string> location_id;
};

// The count of this workspace (404 otherwise).
AuditRow find_audit(SQLite::Database& db, const std::string& workspace_id, const std::string& audit_id);

// Snapshots the location's products in scope: unit by unit when the product's
// current serials are as many as its units there, else as a count entry.
std::string start_audit(SQLite::Database& db, const AuditStart& start, const AuditActor& actor);

enum class ScanKind { verified, duplicate, counted, unexpected };

struct ScanResult {
  ScanKind kind;
  std::optional<std::string> unit_id;
  std::optional<std::string> store_serial;
  std::optional<std::string> sku;
  std::optional<std::string> product_name;
  std::optional<std::string> scanned_at;
};

// A store serial marks its unit; with `count_entries` a SKU or barcode raises
// its entry up to the expected quantity. Anything else is kept as unexpected.
ScanResult scan_code(SQLite::Database& db, const AuditRow& audit, const std::string& code, const AuditActor& actor,
                     bool count_entries);

// Marks the product's units that are neither scanned nor marked as missing;
// an entry keeps its count, or gets 0: what was counted becomes final.
void mark_product_missing(SQLite::Database& db, const AuditRow& audit, const std::string& product_id,
                          const AuditActor& actor);

// Marks one unit, named by its id or its store serial; answers the unit's id.
std::string mark_unit_missing(SQLite::Database& db, const AuditRow& audit, const std::string& unit,
                              const AuditActor& actor);

void set_counted_quantity(SQLite::Database& db, const AuditRow& audit, const std::string& product_id,
                          std::optional<std::int64_t> quantity);

// completed or cancelled; uncounted units stay unaccounted.
void close_audit(SQLite::Database& db, const AuditRow& audit, const std::string& status, const AuditActor& actor);

}  // namespace qmh::service
