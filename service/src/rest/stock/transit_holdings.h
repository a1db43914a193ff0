#pragma once
// Units of products that are out in transit locations, over every store.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qmh::service {

// Product id → units in transit, for the products that have any.
std::map<std::string, std::int64_t> units_in_transit(SQLite::Database& db, const std::vector<std::string>& product_ids);

}  // namespace qmh::service
