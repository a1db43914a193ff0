#pragma once
// The transit domain as far as the older inventory page moves units: the
// workspace's transit locations (built-in ones made on first use) and moves
// of units out of sellable stock into one of them.
#include <SQLiteCpp/Database.h>

#include <cstdint>

#include "rest/api_router.h"
#include "seed/sample_data.h"

namespace qmh::service {

void install_transit_routes(ApiRouter& router);

// The built-in transit locations of the sample workspaces.
void seed_transit(SQLite::Database& db, std::int64_t now, sample::SampleSize size);

}  // namespace qmh::service
