#pragma once
// The stand-in's sample products: categories, products with stock at the
// stores of both sample workspaces, and unit serials. README.md lists them.
// A large size adds 10,000 products in Harbor Main Store for benchmarks.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>

#include "seed/sample_data.h"

namespace qmh::service::sample {

// QMH-1042, Cordless Impact Driver: 18 at Main, 12 at North Branch, 6 at the Outlet.
inline constexpr const char* kImpactDriverId = "5eed0000-0000-4000-8000-00000000d001";
// NWS-0001, of Northwind Studio.
inline constexpr const char* kNorthwindFrameId = "5eed0000-0000-4000-8000-00000000d101";
inline constexpr const char* kPowerToolsCategoryId = "5eed0000-0000-4000-8000-00000000e001";

inline constexpr std::int64_t kLargeProductCount = 10000;

// Inside the caller's transaction, after seed().
void seed_inventory(SQLite::Database& db, std::int64_t now, SampleSize size);

// One stored picture for each of the large size's products, served from
// `public_url`/media/ like an uploaded one. After seed_inventory() of the
// large size; its addresses need the service's public address, which the
// seed itself does not know.
void seed_large_inventory_pictures(SQLite::Database& db, const std::string& public_url);

}  // namespace qmh::service::sample
