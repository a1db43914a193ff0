#pragma once
// The stand-in's sample invoices: Harbor Goods has one in every status the
// app shows (draft, pending, e-mailed, overdue, partly paid, paid,
// cancelled) at its three open stores, on its sample products, and
// Northwind Studio one of its own, each linked to its sample customer but the
// walk-in sale; North Branch's two are credited to Priya Nair and Theo Marsh,
// so the sample returns on them are too. README.md lists them. The large size adds 20,000 invoices of
// the large size's 2,000 customers for benchmarks, 5,000 of them in Harbor
// Main Store, attributed in turn to the large size's 50 representatives.
#include <SQLiteCpp/Database.h>

#include <cstdint>

#include "seed/sample_data.h"

namespace qmh::service::sample {

inline constexpr std::int64_t kLargeInvoiceCount = 20000;
// The sample team's sales: two a month for each representative over this many months.
inline constexpr int kTeamMonths = 14;
// Four representatives sold in every one of those months, Wendy Cole in all but the last three.
inline constexpr std::int64_t kTeamSaleCount = kTeamMonths * 2 * 4 + (kTeamMonths - 3) * 2;
// The seven sample invoices and the team's sales.
inline constexpr std::int64_t kHarborSampleInvoiceCount = 7 + kTeamSaleCount;
inline constexpr std::int64_t kLargeMainStoreInvoices = 5000;

// Inside the caller's transaction, after seed_inventory().
void seed_invoices(SQLite::Database& db, std::int64_t now, SampleSize size);

}  // namespace qmh::service::sample
