#pragma once
// Where a request's units go and how they are kept: one row per product and
// location. A request that names no location uses the workspace's primary
// location, and a workspace without locations keeps its units in a row
// without location.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <optional>
#include <string>

namespace qmh::service {

// The named location when it is one of the workspace's (422 otherwise),
// else the primary location, else none.
std::optional<std::string> stock_location(SQLite::Database& db, const std::string& workspace_id,
                                          const std::optional<std::string>& named);

std::int64_t units_at(SQLite::Database& db, const std::string& product_id,
                      const std::optional<std::string>& location_id);

// Units at every location but this one.
std::int64_t units_elsewhere(SQLite::Database& db, const std::string& product_id,
                             const std::optional<std::string>& location_id);

// Sets the units of one location; the bin too when one is given.
void set_units(SQLite::Database& db, const std::string& product_id, const std::optional<std::string>& location_id,
               std::int64_t quantity, const std::optional<std::optional<std::string>>& bin = std::nullopt);

}  // namespace qmh::service
