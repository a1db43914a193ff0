#pragma once
// Waiver numbers: "WVR-", the year it was made, "-" and the workspace's
// next number in at least four digits. The numbers run on across years.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>

namespace qmh::service {

// One above the workspace's highest; inside the write transaction that
// stores it, so two creates never take the same.
std::int64_t next_waiver_sequence(SQLite::Database& db, const std::string& workspace_id);

std::string waiver_number(std::int64_t sequence, const std::string& created_at_iso);

}  // namespace qmh::service
