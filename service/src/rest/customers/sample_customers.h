#pragma once
// The stand-in's sample customers of both sample workspaces. README.md lists them.
// A large size adds 2,000 customers to Harbor Goods for benchmarks.
#include <SQLiteCpp/Database.h>

#include <cstdint>

#include "seed/sample_data.h"

namespace qmh::service::sample {

// Dana Whitfield of Harbor Goods, dana.whitfield@example.com.
inline constexpr const char* kDanaWhitfieldId = "5eed0000-0000-4000-8000-000000010001";
// Of Northwind Studio.
inline constexpr const char* kNorthwindCustomerId = "5eed0000-0000-4000-8000-000000010101";

inline constexpr int kHarborCustomerCount = 6;
// The large size adds these to Harbor Goods for benchmarks.
inline constexpr int kLargeCustomerCount = 2000;

// Inside the caller's transaction, after seed().
void seed_customers(SQLite::Database& db, std::int64_t now, SampleSize size);

}  // namespace qmh::service::sample
