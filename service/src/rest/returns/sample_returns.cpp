/*
 * Fills the sample workspaces with returns by running each through create_return, so they meet the
 * same checks and get their numbers and stock movements in the same way as real ones.
 * insert_return backdates each one and then writes its final status straight into the row. A fixed
 * table covers every status, and the large size adds one return for each of a run of main store
 * invoices. The invoices, products, stock and staff user must be seeded beforehand.
 */
#include "rest/returns/sample_returns.h"

#include <SQLiteCpp/Statement.h>

#include <optional>
#include <string>
#include <vector>

#include "clock.h"
#include "db/sql.h"
#include "rest/inventory/sample_inventory.h"
#include "rest/returns/return_store.h"
#include "rest/stock/product_stock.h"
#include "rest/user_names.h"

namespace qmh::service::sample {
namespace {

// One day in seconds, the unit of the times passed around here.
constexpr std::int64_t kDay = 86400;
constexpr const char* kGlovesInvoice = "5eed0000-0000-4000-8000-0000000f0005";
constexpr const char* kTiresInvoice = "5eed0000-0000-4000-8000-0000000f0004";
constexpr const char* kHammerInvoice = "5eed0000-0000-4000-8000-0000000f0006";
constexpr const char* kFrameInvoice = "5eed0000-0000-4000-8000-0000000f0101";
constexpr const char* kGloves = "5eed0000-0000-4000-8000-00000000d005";
constexpr const char* kTires = "5eed0000-0000-4000-8000-00000000d002";
constexpr const char* kHammer = "5eed0000-0000-4000-8000-00000000d008";

struct SampleReturn {
  const char* workspace_id;
  const char* invoice_id;
  const char* product_id;
  std::int64_t quantity;
  const char* status;
  int days_ago;
  const char* notes;
  const char* replacement_id;  // an exchange's, else null
};

// Rows on the same invoice and product draw on the same purchased units. The four gloves rows take
// 1 + 1 + 1 + 2 = 5, so that invoice must have at least 5 to give; a further row beyond what is
// left makes create_return throw and stops the seeding.
const SampleReturn kReturns[] = {
    {kHarborWorkspaceId, kGlovesInvoice, kGloves, 1, "received", 1,
     "Reason: Defective\nResolution: Store credit\nSeam split at the cuff.", nullptr},
    {kHarborWorkspaceId, kGlovesInvoice, kGloves, 1, "pending-inspection", 3,
     "Reason: Damaged in delivery\nResolution: Exchange", kGloves},
    {kHarborWorkspaceId, kHammerInvoice, kHammer, 1, "restock-candidate", 6,
     "Reason: Changed mind\nResolution: Refund\nRefund method: Cash\nRefund amount: 24.5", nullptr},
    {kHarborWorkspaceId, kTiresInvoice, kTires, 1, "needs-repair", 8,
     "Reason: Defective\nResolution: Store credit\nSlow leak near the bead.", nullptr},
    {kHarborWorkspaceId, kGlovesInvoice, kGloves, 1, "damaged", 9, "Reason: Damaged in delivery\nResolution: Store credit",
     nullptr},
    {kHarborWorkspaceId, kHammerInvoice, kHammer, 1, "return-complete", 12, "Reason: Wrong item\nResolution: Store credit",
     nullptr},
    {kHarborWorkspaceId, kGlovesInvoice, kGloves, 2, "hold", 14,
     "Reason: Not as described\nResolution: Store credit\nWaiting for the original packaging.", nullptr},
    {kNorthwindWorkspaceId, kFrameInvoice, kNorthwindFrameId, 1, "received", 2,
     "Reason: Changed mind\nResolution: Store credit", nullptr},
};

std::optional<std::string> invoice_location(SQLite::Database& db, const std::string& invoice_id) {
  SQLite::Statement row(db, "SELECT location_id FROM invoices WHERE id = ?");
  row.bind(1, invoice_id);
  row.executeStep();
  return optional_text(row.getColumn(0));
}

// Made as the app makes one, then moved on to its status a day later.
void insert_return(SQLite::Database& db, const SampleReturn& sample, std::int64_t now,
                   const std::optional<std::string>& by) {
  NewReturn input;
  input.invoice_id = sample.invoice_id;
  input.product_id = sample.product_id;
  input.returned_quantity = sample.quantity;
  input.notes = sample.notes;
  // A replacement id is what makes a sample an exchange, and each exchange hands out one unit.
  input.exchange = sample.replacement_id != nullptr;
  if (input.exchange) {
    input.replacement_product_id = sample.replacement_id;
    input.replacement_quantity = 1;
  }
  std::int64_t created = now - sample.days_ago * kDay;
  // The sample stock lists the units as they stand, the sample exchange's replacement already handed out:
  // it comes back first so that the exchange takes it with its movement.
  if (input.exchange) {
    // With 10 units listed, the count is raised to 11 here and create_return brings it back to 10.
    // It must happen before that call, which would otherwise refuse the exchange when the listed
    // stock is 0.
    auto location = invoice_location(db, sample.invoice_id);
    set_units(db, sample.replacement_id, location, units_at(db, sample.replacement_id, location) + input.replacement_quantity);
  }
  std::string id = create_return(db, sample.workspace_id, input, by, created);
  // create_return already leaves a return as received, so there is nothing to move on and
  // row_version stays at 1.
  if (std::string(sample.status) == "received") return;
  // The status is set directly, without the transition rules or their stock step, so a sample put
  // at return-complete adds no units to the store. The update is stamped 43200 seconds after
  // creation: a return made 3 days ago was last changed 2.5 days ago.
  execute(db, "UPDATE returns SET status = ?, row_version = 2, updated_at = ? WHERE id = ?", std::string(sample.status),
          iso_utc(created + kDay / 2), id);
}

// Harbor Main Store's issued invoices, oldest number first, with their first line's product.
std::vector<std::pair<std::string, std::string>> main_store_lines(SQLite::Database& db, int count) {
  // Drafts and cancelled invoices are left out because create_return refuses them, and lines
  // without a product because a return has to name one. The limit is an upper bound; fewer
  // invoices simply give fewer returns.
  SQLite::Statement rows(db,
                         "SELECT i.id, l.tenant_inventory_id FROM invoices i JOIN invoice_lines l ON l.invoice_id = i.id "
                         "AND l.position = 1 WHERE i.workspace_id = ? AND i.location_id = ? AND i.status NOT IN "
                         "('draft', 'cancelled') AND l.tenant_inventory_id IS NOT NULL ORDER BY i.number_sequence LIMIT ?");
  bind_all(rows, kHarborWorkspaceId, kHarborMainStoreId, count);
  std::vector<std::pair<std::string, std::string>> lines;
  while (rows.executeStep()) lines.emplace_back(rows.getColumn(0).getString(), rows.getColumn(1).getString());
  return lines;
}

void seed_large_returns(SQLite::Database& db, std::int64_t now, const std::optional<std::string>& by) {
  const char* const statuses[] = {"received", "pending-inspection", "restock-candidate", "needs-repair",
                                  "damaged",  "return-complete",    "hold"};
  const char* const notes[] = {"Reason: Defective\nResolution: Store credit", "Reason: Wrong item\nResolution: Exchange",
                               "Reason: Changed mind\nResolution: Refund\nRefund method: Cash\nRefund amount: 10"};
  int n = 0;
  for (const auto& [invoice_id, product_id] : main_store_lines(db, kLargeReturnCount)) {
    // The remainders spread the samples over 7 statuses, 3 notes and 90 days: n = 10 gives
    // needs-repair, the second note and 10 days ago. The text pointers borrow from the list being
    // looped over, which lives until the loop ends, and insert_return copies them into its own
    // strings.
    SampleReturn sample{kHarborWorkspaceId, invoice_id.c_str(), product_id.c_str(), 1, statuses[n % 7], n % 90,
                        notes[n % 3], nullptr};
    insert_return(db, sample, now, by);
    ++n;
  }
}

}  // namespace

void seed_returns(SQLite::Database& db, std::int64_t now, SampleSize size) {
  auto by = user_display_name(db, kStaffId);
  // The fixed samples go in first, so they are numbered ahead of the large set, and all of them
  // carry the same staff member's name.
  for (const auto& sample : kReturns) insert_return(db, sample, now, by);
  if (size == SampleSize::large) seed_large_returns(db, now, by);
}

}  // namespace qmh::service::sample
