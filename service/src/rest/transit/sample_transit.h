#pragma once
// The sample workspaces' transit locations, movements and balances.
#include <SQLiteCpp/Database.h>

#include <cstdint>

#include "seed/sample_data.h"

namespace qmh::service::sample {

inline constexpr const char* kHarborRepairId = "5eed0000-0000-4000-8000-00000000f001";
inline constexpr const char* kHarborWarrantyId = "5eed0000-0000-4000-8000-00000000f002";
inline constexpr const char* kHarborInspectionId = "5eed0000-0000-4000-8000-00000000f003";
inline constexpr const char* kNorthwindRepairId = "5eed0000-0000-4000-8000-00000000f101";

// Bulk products that hold units in transit at the main store in the large size, and moves per product.
inline constexpr std::int64_t kLargeTransitProductCount = 2000;
inline constexpr std::int64_t kLargeMovesPerProduct = 10;

void seed_transit(SQLite::Database& db, std::int64_t now, SampleSize size);

}  // namespace qmh::service::sample
