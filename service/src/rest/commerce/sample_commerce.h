#pragma once
// Harbor Goods' storefronts: a live site with a collection of each kind and
// a draft site, each with its history in the activity log. README.md lists them.
#include <SQLiteCpp/Database.h>

#include <cstdint>

#include "seed/sample_data.h"

namespace qmh::service::sample {

inline constexpr const char* kLiveSiteId = "5eed0000-0000-4000-8000-0000000c5001";
inline constexpr const char* kDraftSiteId = "5eed0000-0000-4000-8000-0000000c5002";
inline constexpr const char* kLiveSiteSlug = "harbor-tools";
inline constexpr int kHarborSiteActivityCount = 4;
inline constexpr const char* kManualCollectionId = "5eed0000-0000-4000-8000-0000000c6001";
inline constexpr const char* kRulesCollectionId = "5eed0000-0000-4000-8000-0000000c6002";

// Inside the caller's transaction, after the inventory's samples, whose categories the live site shows.
void seed_commerce(SQLite::Database& db, std::int64_t now, SampleSize size);

}  // namespace qmh::service::sample
