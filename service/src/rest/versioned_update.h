#pragma once
// Optimistic concurrency by `row_version`: an update names the version it
// read; when the row has moved on the update changes nothing and answers 409
// "concurrency_conflict" with {current_version, expected_version}. Every
// applied update raises the version by one.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rest/patch_mapping.h"

namespace qmh::service {

struct VersionedRow {
  const char* table;          // a table name written in code
  const char* scope_column;   // e.g. "workspace_id", or nullptr
  std::string scope_value;
  std::string id;
};

// 409 "concurrency_conflict" when an expected version is given and the
// stored one is another; for changes that check more before they update.
void require_current_version(std::optional<std::int64_t> expected_version, std::int64_t stored_version);

// Runs inside the caller's WriteTransaction, so the version read and the
// update are one step. Returns the row's version after the update; 404 when
// the row is missing.
// Without an expected version the update applies to whatever is stored.
std::int64_t update_versioned(SQLite::Database& db, const VersionedRow& row,
                              const std::vector<ColumnValue>& values,
                              std::optional<std::int64_t> expected_version,
                              const std::string& now_iso);

}  // namespace qmh::service
