#pragma once
// Units of products that are out in transit locations, from the recorded
// movements: what left the store's stock less what came back.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qmh::service {

inline constexpr const char* kInventoryEndpoint = "INVENTORY";

// Product id → units in transit, for the products that have any.
std::map<std::string, std::int64_t> units_in_transit(SQLite::Database& db, const std::vector<std::string>& product_ids);

}  // namespace qmh::service
