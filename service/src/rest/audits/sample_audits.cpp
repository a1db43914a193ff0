#include "rest/audits/sample_audits.h"

#include <SQLiteCpp/Statement.h>

#include <algorithm>
#include <string>
#include <vector>

#include "clock.h"
#include "db/sql.h"
#include "rest/audits/audit_store.h"
#include "rest/inventory/sample_inventory.h"
#include "rest/inventory/store_serials.h"

namespace qmh::service::sample {
namespace {

constexpr const char* kOwnerName = "Olivia Owner";
constexpr const char* kStaffName = "Sam Staff";
constexpr std::int64_t kDay = 86400;

// One step of each sample product's history at Main, oldest first; the last
// step ends at the product's units there.
struct HistoryStep {
  const char* reason;
  std::int64_t delta;
  int days_ago;
  const char* reference;  // nullptr: none
  const char* actor;      // nullptr: the system
  const char* note;
};

const HistoryStep kHistory[] = {
    {"product_created", 0, 24, nullptr, kOwnerName, nullptr},
    {"received", 4, 18, "PO-2026-0311", kStaffName, nullptr},
    {"sale", -2, 12, "INV-2026-0140", kStaffName, nullptr},
    {"return", 1, 9, "RET-0007", kStaffName, nullptr},
    {"adjustment", -1, 5, nullptr, kOwnerName, "Shelf recount"},
    {"sale", -2, 1, "INV-2026-0152", kStaffName, nullptr},
};

class MovementWriter {
 public:
  explicit MovementWriter(SQLite::Database& db)
      : insert_(db,
                "INSERT INTO stock_movements (workspace_id, product_id, location_id, reason, delta, quantity_before, "
                "quantity_after, total_after, reorder_point, product_name, sku, location_name, reference_label, "
                "actor_name, note, created_at) "
                "SELECT ?, p.id, ?, ?, ?, ?, ?, ?, p.reorder_point, p.name, p.sku, l.name, ?, ?, ?, ? "
                "FROM products p, locations l WHERE p.id = ? AND l.id = ?") {}

  void write(const std::string& product_id, const HistoryStep& step, std::int64_t before, std::int64_t after,
             std::int64_t total_after, std::int64_t at) {
    bind_all(insert_, kHarborWorkspaceId, kHarborMainStoreId, step.reason, after - before, before, after, total_after,
             nullable(step.reference), nullable(step.actor), nullable(step.note), iso_utc(at), product_id,
             kHarborMainStoreId);
    insert_.exec();
    insert_.reset();
  }

 private:
  SQLite::Statement insert_;
};

// The product's units at Main and over all stores.
struct Units {
  std::string product_id;
  std::int64_t at_main;
  std::int64_t total;
};

std::vector<Units> units_at_main(SQLite::Database& db, const char* sku_pattern) {
  SQLite::Statement rows(db, "SELECT p.id, s.quantity, p.units_total FROM products p JOIN product_stock s "
                             "ON s.product_id = p.id AND s.location_id = ? WHERE p.workspace_id = ? AND p.sku LIKE ? "
                             "ORDER BY p.sku");
  bind_all(rows, kHarborMainStoreId, kHarborWorkspaceId, std::string(sku_pattern));
  std::vector<Units> units;
  while (rows.executeStep())
    units.push_back({rows.getColumn(0).getString(), rows.getColumn(1).getInt64(), rows.getColumn(2).getInt64()});
  return units;
}

// Replays kHistory backwards from today's units, so each trail ends where stock is now.
void seed_history(SQLite::Database& db, std::int64_t now) {
  MovementWriter writer(db);
  for (const auto& product : units_at_main(db, "QMH-%")) {
    std::int64_t after = product.at_main;
    std::vector<std::int64_t> levels(std::size(kHistory) + 1);
    levels.back() = after;
    for (std::size_t k = std::size(kHistory) - 1; k >= 1; --k) levels[k] = std::max<std::int64_t>(0, levels[k + 1] - kHistory[k].delta);
    levels[0] = 0;
    for (std::size_t k = 0; k < std::size(kHistory); ++k) {
      std::int64_t before = levels[k], next = levels[k + 1];
      if (before == next) continue;
      writer.write(product.product_id, kHistory[k], before, next, product.total - product.at_main + next,
                   now - kHistory[k].days_ago * kDay + static_cast<std::int64_t>(k) * 3600);
    }
  }
}

std::string start_sample_count(SQLite::Database& db, std::optional<std::string> category, std::int64_t at) {
  return start_audit(db, {kHarborWorkspaceId, std::move(category), kHarborMainStoreId},
                     {kOwnerId, kOwnerName, iso_utc(at)});
}

// A completed count of the power tools with one discrepancy, a cancelled one
// of the safety gear and an open count of everything, started yesterday.
void seed_counts(SQLite::Database& db, std::int64_t now) {
  std::string completed = start_sample_count(db, "Power tools", now - 6 * kDay);
  execute(db, "UPDATE audit_counts SET counted_quantity = expected_quantity - (product_id = ?) WHERE audit_id = ?",
          kImpactDriverId, completed);
  execute(db, "UPDATE audits SET status = 'completed', completed_at = ? WHERE id = ?", iso_utc(now - 6 * kDay + 5400),
          completed);
  std::string cancelled = start_sample_count(db, "Safety", now - 3 * kDay);
  execute(db, "UPDATE audits SET status = 'cancelled', completed_at = ? WHERE id = ?", iso_utc(now - 3 * kDay + 900),
          cancelled);
  start_sample_count(db, std::nullopt, now - kDay);
}

// Serials for the bulk power tools at Main until 5,000 units carry one each,
// so a power-tools count there is counted unit by unit.
void seed_large_serials(SQLite::Database& db, std::int64_t now) {
  SQLite::Statement rows(db, "SELECT p.id, s.quantity FROM products p JOIN product_stock s ON s.product_id = p.id "
                             "AND s.location_id = ? WHERE p.workspace_id = ? AND p.category_id = ? AND p.sku LIKE 'BULK-%' "
                             "AND s.quantity > 0 ORDER BY p.sku");
  bind_all(rows, kHarborMainStoreId, kHarborWorkspaceId, kPowerToolsCategoryId);
  std::vector<std::pair<std::string, std::int64_t>> products;
  std::int64_t units = 0;
  while (units < kLargeSerialUnitCount && rows.executeStep()) {
    std::int64_t quantity = std::min(rows.getColumn(1).getInt64(), kLargeSerialUnitCount - units);
    products.emplace_back(rows.getColumn(0).getString(), quantity);
    units += quantity;
  }
  std::string stamp = iso_utc(now);
  for (const auto& [id, quantity] : products) {
    execute(db, "UPDATE product_stock SET quantity = ? WHERE product_id = ? AND location_id = ?", quantity, id,
            kHarborMainStoreId);
    generate_serials(db, kHarborWorkspaceId, id, quantity, stamp);
  }
}

// The bulk products' trails, each a turn through the steps that ends at the product's units at Main.
void seed_large_movements(SQLite::Database& db, std::int64_t now) {
  auto products = units_at_main(db, "BULK-%");
  // Seeded without the large inventory, there are no bulk products to trail.
  if (products.empty()) return;
  MovementWriter writer(db);
  const HistoryStep steps[] = {{"sale", -1, 0, "INV-BULK", kStaffName, nullptr},
                               {"received", 3, 0, "PO-BULK", kStaffName, nullptr},
                               {"adjustment", -1, 0, nullptr, kOwnerName, nullptr},
                               {"sale_cancelled", 1, 0, "INV-BULK", kStaffName, nullptr},
                               {"transfer_out", -1, 0, "TRF-BULK", kStaffName, nullptr}};
  constexpr std::size_t kAdjustment = 2;
  struct Move {
    std::size_t step;
    std::int64_t after;
  };
  // Built backwards from today's units: a step that would have started below 0 is an adjustment down instead.
  std::size_t count = products.size();
  std::vector<std::vector<Move>> trails(count);
  for (std::size_t p = 0; p < count; ++p) {
    std::size_t moves = static_cast<std::size_t>(kLargeMovementCount) / count + (p < static_cast<std::size_t>(kLargeMovementCount) % count);
    auto& trail = trails[p];
    trail.resize(moves);
    std::int64_t after = products[p].at_main;
    for (std::size_t k = moves; k-- > 0;) {
      std::size_t step = (p + k) % std::size(steps);
      if (after - steps[step].delta < 0) step = kAdjustment;
      trail[k] = {step, after};
      after -= steps[step].delta;
    }
  }
  for (std::int64_t i = 0; i < kLargeMovementCount; ++i) {
    std::size_t p = static_cast<std::size_t>(i) % count;
    const auto& product = products[p];
    const Move& move = trails[p][static_cast<std::size_t>(i) / count];
    const auto& step = steps[move.step];
    writer.write(product.product_id, step, move.after - step.delta, move.after, product.total - product.at_main + move.after,
                 now - 30 * kDay + i * 50);
  }
}

}  // namespace

void seed_audits(SQLite::Database& db, std::int64_t now, SampleSize size) {
  seed_history(db, now);
  // The large size's counts are the benchmark's own: sample counts over its bulk products would only slow the seed.
  if (size != SampleSize::large) {
    seed_counts(db, now);
    return;
  }
  seed_large_serials(db, now);
  seed_large_movements(db, now);
}

}  // namespace qmh::service::sample
