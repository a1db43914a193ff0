#pragma once
// The older accounting page's sample tracker, one per sample workspace, as
// of the seed's New York day: accounts of each type, categories with
// "Miscellaneous", and last year's and this year's transactions to date:
// rent, sales, purchases, utilities, services and marketing each month,
// income booked for the workspace's issued sample invoices, and one voided
// duplicate. The large size adds kLargeTransactionCount transactions to
// Harbor Goods over the two years. README.md lists them.
#include <SQLiteCpp/Database.h>

#include <cstdint>

#include "seed/sample_data.h"

namespace qmh::service::sample {

inline constexpr int kLargeTransactionCount = 20000;

// Inside the caller's transaction, after the sample invoices.
void seed_tracker(SQLite::Database& db, std::int64_t now, SampleSize size);

}  // namespace qmh::service::sample
