#pragma once
// The stand-in's sample sales team of both sample workspaces, with their
// terms by month. README.md lists them. A large size adds 50 representatives
// to Harbor Goods for benchmarks.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>

#include "seed/sample_data.h"

namespace qmh::service::sample {

// Grace Holm, sales manager of Harbor Goods: 2.5 %, 40,000 a month.
inline constexpr const char* kGraceHolmId = "5eed0000-0000-4000-8000-000000020001";
// Theo Marsh: 3 % until this quarter, 3.5 % since.
inline constexpr const char* kTheoMarshId = "5eed0000-0000-4000-8000-000000020002";
inline constexpr const char* kPriyaNairId = "5eed0000-0000-4000-8000-000000020003";
inline constexpr const char* kJonasReyesId = "5eed0000-0000-4000-8000-000000020004";
// Wendy Cole, inactive, 3 % and 10,000 a month without any terms.
inline constexpr const char* kWendyColeId = "5eed0000-0000-4000-8000-000000020005";
// Of Northwind Studio.
inline constexpr const char* kNorthwindRepresentativeId = "5eed0000-0000-4000-8000-000000020101";

inline constexpr int kHarborRepresentativeCount = 5;
inline constexpr int kLargeRepresentativeCount = 50;

// The id of the large size's n-th representative, from 1.
std::string large_representative_id(int n);

// Inside the caller's transaction, after seed().
void seed_representatives(SQLite::Database& db, std::int64_t now, SampleSize size);

}  // namespace qmh::service::sample
