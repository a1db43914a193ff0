#pragma once
// Sample stock history and counts: a movement trail at Harbor Main Store, a
// completed, a cancelled and an open count there. The large size has the
// trail but no counts, and adds 50,000 movements and serials for 5,000 units
// at Harbor Main Store.
#include <SQLiteCpp/Database.h>

#include <cstdint>

#include "seed/sample_data.h"

namespace qmh::service::sample {

inline constexpr std::int64_t kLargeMovementCount = 50000;
inline constexpr std::int64_t kLargeSerialUnitCount = 5000;

// After the inventory's samples.
void seed_audits(SQLite::Database& db, std::int64_t now, SampleSize size);

}  // namespace qmh::service::sample
