#pragma once
// The numbers a workspace's documents carry: a prefix, "-" and the
// workspace's running number in at least four digits, as "AUD-0042", or with
// the year in the prefix "RMA-2026-0042". The running number goes on across years.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace qmh::service {

// One above the workspace's highest `column` of `table` (both written in
// code); read inside the write transaction that stores it, which writers take
// one at a time, so two creates never take the same.
std::int64_t next_document_sequence(SQLite::Database& db, std::string_view table, std::string_view column,
                                    const std::string& workspace_id);

std::string document_number(const std::string& prefix, std::int64_t sequence);

}  // namespace qmh::service
