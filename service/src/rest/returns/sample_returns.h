#pragma once
// The stand-in's sample returns: Harbor Goods has one in every status at
// its North Branch and Outlet, so its Main Store starts with none and its
// invoices' units stay free for new returns; Northwind Studio has one of its
// own. README.md lists them. The large size adds 2,000 returns at Harbor
// Main Store, on the large size's invoices, for benchmarks.
#include <SQLiteCpp/Database.h>

#include <cstdint>

#include "seed/sample_data.h"

namespace qmh::service::sample {

inline constexpr int kLargeReturnCount = 2000;

// Inside the caller's transaction, after the sample invoices.
void seed_returns(SQLite::Database& db, std::int64_t now, SampleSize size);

}  // namespace qmh::service::sample
