#pragma once
// The stand-in's sample customers of both sample workspaces, the sample
// invoices' customers among them. README.md lists them. A large size adds
// 2,000 customers to Harbor Goods for benchmarks.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>

#include "seed/sample_data.h"

namespace qmh::service::sample {

// Dana Whitfield of Harbor Goods, dana.whitfield@example.com.
inline constexpr const char* kDanaWhitfieldId = "5eed0000-0000-4000-8000-000000010001";
// Of Northwind Studio.
inline constexpr const char* kNorthwindCustomerId = "5eed0000-0000-4000-8000-000000010101";
// Harbor Goods' customers of the sample invoices.
inline constexpr const char* kCibaoId = "5eed0000-0000-4000-8000-000000010007";
inline constexpr const char* kMaleconId = "5eed0000-0000-4000-8000-000000010008";
inline constexpr const char* kYaqueId = "5eed0000-0000-4000-8000-000000010009";

inline constexpr int kHarborCustomerCount = 11;
// The large size adds these to Harbor Goods for benchmarks.
inline constexpr int kLargeCustomerCount = 2000;

// The id of the large size's n-th customer (1 to kLargeCustomerCount).
std::string large_customer_id(int n);
// Its four-digit number, which its name and e-mail carry.
std::string large_customer_number(int n);

// Inside the caller's transaction, after seed().
void seed_customers(SQLite::Database& db, std::int64_t now, SampleSize size);

}  // namespace qmh::service::sample
