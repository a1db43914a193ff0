#include "rest/waivers/waiver_numbering.h"

#include <SQLiteCpp/Statement.h>

namespace qmh::service {

std::int64_t next_waiver_sequence(SQLite::Database& db, const std::string& workspace_id) {
  SQLite::Statement row(db, "SELECT IFNULL(MAX(sequence), 0) + 1 FROM waivers WHERE workspace_id = ?");
  row.bind(1, workspace_id);
  row.executeStep();
  return row.getColumn(0).getInt64();
}

std::string waiver_number(std::int64_t sequence, const std::string& created_at_iso) {
  std::string digits = std::to_string(sequence);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return "WVR-" + created_at_iso.substr(0, 4) + "-" + digits;
}

}  // namespace qmh::service
