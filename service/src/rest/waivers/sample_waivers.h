#pragma once
// The stand-in's sample waivers of Harbor Goods, one of each kind the app
// shows. README.md lists them. A large size adds 2,000 waivers signed on
// screen, each with its image, for benchmarks.
#include <SQLiteCpp/Database.h>

#include <cstdint>

#include "seed/sample_data.h"

namespace qmh::service::sample {

inline constexpr int kLargeWaiverCount = 2000;

// Inside the caller's transaction, after the sample customers.
void seed_waivers(SQLite::Database& db, std::int64_t now, SampleSize size);

}  // namespace qmh::service::sample
