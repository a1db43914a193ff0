#pragma once
// The activity log's sample history: Harbor Goods' entries of several types
// and actions over the last week, one by an API key and one by a user who no
// longer exists (an id without a name), and one entry of Northwind Studio.
// README.md lists them.
#include <SQLiteCpp/Database.h>

#include <cstdint>

#include "seed/sample_data.h"

namespace qmh::service::sample {

inline constexpr int kHarborActivityCount = 7;
// The actor of the entry left by a user who was deleted since.
inline constexpr const char* kDeletedUserId = "5eed0000-0000-4000-8000-00000000b0ff";
inline constexpr const char* kApiKeyActor = "api-key-harbor-sync";

// Inside the caller's transaction, after the other domains' samples, whose records the entries name.
void seed_insights(SQLite::Database& db, std::int64_t now, SampleSize size);

}  // namespace qmh::service::sample
