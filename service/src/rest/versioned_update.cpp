/*
 * Updates one row, found by id and an optional scope column, under a row_version check. The stored
 * version is read first, compared with the expected one if given, then repeated in the UPDATE's
 * own filter. Table and column names are joined into the SQL text, so they must come from code;
 * values are bound.
 */
#include "rest/versioned_update.h"

#include <SQLiteCpp/Statement.h>

#include "db/sql.h"
#include "rest/api_error.h"

namespace qmh::service {
namespace {

// Shared by the SELECT and the UPDATE so both address the same row. The id placeholder comes
// before the scope one, and the binds must keep that order.
std::string row_filter(const VersionedRow& row) {
  std::string where = " WHERE id = ?";
  if (row.scope_column) where += std::string(" AND ") + row.scope_column + " = ?";
  return where;
}

std::optional<std::int64_t> stored_version(SQLite::Database& db, const VersionedRow& row) {
  SQLite::Statement select(db, std::string("SELECT row_version FROM ") + row.table + row_filter(row));
  if (row.scope_column)
    bind_all(select, row.id, row.scope_value);
  else
    bind_all(select, row.id);
  if (!select.executeStep()) return std::nullopt;
  return select.getColumn(0).getInt64();
}

ApiError conflict(std::int64_t current, std::int64_t expected) {
  return ApiError::conflict("concurrency_conflict",
                            "This record was changed since you opened it. Reload and try again.",
                            {{"current_version", current}, {"expected_version", expected}});
}

}  // namespace

void require_current_version(std::optional<std::int64_t> expected_version, std::int64_t stored_version) {
  if (expected_version && *expected_version != stored_version) throw conflict(stored_version, *expected_version);
}

std::int64_t update_versioned(SQLite::Database& db, const VersionedRow& row,
                              const std::vector<ColumnValue>& values,
                              std::optional<std::int64_t> expected_version,
                              const std::string& now_iso) {
  auto current = stored_version(db, row);
  if (!current) throw ApiError::not_found();
  require_current_version(expected_version, *current);
  // With nothing to set, the version stays as it is, though a missing row or a stale version has
  // already been refused.
  if (values.empty()) return *current;

  std::string sql = std::string("UPDATE ") + row.table + " SET ";
  for (const auto& value : values) sql += std::string(value.column) + " = ?, ";
  sql += "row_version = row_version + 1, updated_at = ?" + row_filter(row) + " AND row_version = ?";
  SQLite::Statement update(db, sql);
  // Binds follow the order of the SQL text: with two values and a scope they are 1 and 2 for the
  // values, 3 the time, 4 the id, 5 the scope and 6 the version.
  int index = 1;
  for (const auto& value : values) bind_optional(update, index++, value.value);
  update.bind(index++, now_iso);
  update.bind(index++, row.id);
  if (row.scope_column) update.bind(index++, row.scope_value);
  update.bind(index, *current);
  update.exec();
  return *current + 1;
}

}  // namespace qmh::service
