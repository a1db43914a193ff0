#pragma once
// The stand-in's sample ledgers, one per sample workspace, as of the seed's
// day: the default chart (6500 "Advertising" inactive), last year's fiscal
// year closed and this year's with last month still open, opening
// balances, each month's sales summary and rent to date, the sample
// invoices' sales and payments, the store credits of the sample returns, a
// mis-posting reversed, and two drafts of today. The large size adds
// kLargeEntryCount posted entries to Harbor Goods for benchmarks. Beside
// the ledgers it seeds the older page's tracker (sample_tracker.h).
// README.md lists them.
#include <SQLiteCpp/Database.h>

#include <cstdint>

#include "seed/sample_data.h"

namespace qmh::service::sample {

inline constexpr int kLargeEntryCount = 20000;

// Inside the caller's transaction, after the sample invoices and returns.
void seed_accounting(SQLite::Database& db, std::int64_t now, SampleSize size);

}  // namespace qmh::service::sample
