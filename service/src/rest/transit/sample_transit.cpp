/*
 * Seeds transit locations, the movements into and out of them, and the balances those movements
 * leave. TransitWriter inserts each movement at once but adds up the balances in memory, and
 * write_balances() stores them at the end. The balances are thus derived from the movements and
 * agree with them. Times are counted back from the given now, so the sample keeps the same age
 * whenever it is seeded.
 */
#include "rest/transit/sample_transit.h"

#include <SQLiteCpp/Statement.h>

#include <map>
#include <string>
#include <tuple>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/inventory/sample_inventory.h"
#include "rest/transit/transit_records.h"

namespace qmh::service::sample {
namespace {

struct SampleLocation {
  const char* id;
  const char* workspace_id;
  const char* name;
  bool builtin;
  int age_days;
};

// The age in days sets both created_at and updated_at of the location.
const SampleLocation kLocations[] = {
    {kHarborRepairId, kHarborWorkspaceId, "Repair", true, 120},
    {kHarborWarrantyId, kHarborWorkspaceId, "Supplier warranty", false, 60},
    {kHarborInspectionId, kHarborWorkspaceId, "Quality inspection", false, 30},
    {kNorthwindRepairId, kNorthwindWorkspaceId, "Repair", true, 120},
};

// One move of units between a store's stock and a transit location, or between two transit
// locations. The store stays the same in both cases, because balances are kept per store.
struct SampleMove {
  const char* id;
  const char* product_id;
  const char* store_id;
  // Stock is written as "INVENTORY" in source and destination. That text has to equal
  // kInventoryEndpoint, or the writer would keep a balance for the stock itself.
  const char* source;
  const char* destination;
  int quantity;
  const char* actor;
  int days_ago;
  // The list may name fewer serials than the quantity: the first driver move takes 3 units and
  // names one serial.
  const char* serials;  // a JSON list, or nullptr
};

constexpr const char* kDriver = kImpactDriverId;
constexpr const char* kTire = "5eed0000-0000-4000-8000-00000000d002";
constexpr const char* kGloves = "5eed0000-0000-4000-8000-00000000d005";
constexpr const char* kMultimeter = "5eed0000-0000-4000-8000-00000000d006";

// Units already out when the sample starts: the stores' stock counts are what is left.
const SampleMove kMoves[] = {
    {"5eed0000-0000-4000-8000-00000000f201", kDriver, kHarborMainStoreId, "INVENTORY", kHarborRepairId, 3, "sam.staff", 8,
     R"(["SN-QMH1042-0001"])"},
    {"5eed0000-0000-4000-8000-00000000f202", kMultimeter, kHarborMainStoreId, "INVENTORY", kHarborInspectionId, 3,
     "adam.admin", 40, nullptr},
    {"5eed0000-0000-4000-8000-00000000f203", kDriver, kHarborMainStoreId, kHarborRepairId, "INVENTORY", 1, "sam.staff", 3,
     nullptr},
    {"5eed0000-0000-4000-8000-00000000f204", kTire, kHarborMainStoreId, "INVENTORY", kHarborInspectionId, 2, "olivia.owner",
     9, nullptr},
    {"5eed0000-0000-4000-8000-00000000f205", kMultimeter, kHarborMainStoreId, kHarborInspectionId, kHarborWarrantyId, 3,
     "adam.admin", 34, nullptr},
    {"5eed0000-0000-4000-8000-00000000f206", kGloves, kNorthBranchId, "INVENTORY", kHarborRepairId, 1, "sam.staff", 5,
     nullptr},
};

using BalanceKey = std::tuple<std::string, std::string, std::string>;  // product, place, store

// Running state of one balance: the units held so far and the times of its first and latest
// movement, which become created_at and updated_at.
struct Held {
  std::string workspace_id;
  std::int64_t units = 0;
  std::string first;
  std::string last;
};

// Both statements are prepared once and reused for every row, which matters for the large size.
// The writer must not outlive the database it was given.
class TransitWriter {
 public:
  explicit TransitWriter(SQLite::Database& db)
      : movement_(db,
                  "INSERT INTO transit_movements (id, workspace_id, product_id, source, destination, quantity, serials, "
                  "actor, location_id, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        balance_(db,
                 "INSERT INTO transit_balances (id, workspace_id, product_id, transit_location_id, location_id, "
                 "in_transit_quantity, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)") {}

  // Movements must come oldest first, so each balance keeps its first and last time.
  void record(const std::string& id, const std::string& workspace_id, const std::string& product,
              const std::string& store, const std::string& source, const std::string& destination,
              std::int64_t quantity, const std::string& actor, const std::optional<std::string>& serials,
              const std::string& at) {
    bind_all(movement_, id, workspace_id, product, source, destination, quantity, serials, actor, store, at);
    movement_.exec();
    // SQLite accepts new bindings on a statement that has run only after a reset.
    movement_.reset();
    // A move between two transit locations changes two balances, one down and one up. Stock has no
    // balance here, so a move out of stock changes just the destination and a return just the
    // source.
    if (source != kInventoryEndpoint) change({product, source, store}, workspace_id, -quantity, at);
    if (destination != kInventoryEndpoint) change({product, destination, store}, workspace_id, quantity, at);
  }

  void write_balances() {
    for (const auto& [key, held] : held_) {
      // An emptied place gets no row. The multimeters show it: 3 go into inspection and later on
      // to the warranty location, so inspection ends at 0 and is skipped while warranty is written
      // with 3.
      if (held.units <= 0) continue;
      bind_all(balance_, random_uuid(), held.workspace_id, std::get<0>(key), std::get<1>(key), std::get<2>(key),
               held.units, held.first, held.last);
      balance_.exec();
      balance_.reset();
    }
  }

 private:
  void change(const BalanceKey& key, const std::string& workspace_id, std::int64_t units, const std::string& at) {
    auto& held = held_[key];
    // An empty first time marks a key that operator[] has just created. A balance that drops to
    // zero and is filled again keeps its first time.
    if (held.first.empty()) held = {workspace_id, 0, at, at};
    held.units += units;
    held.last = at;
  }

  SQLite::Statement movement_;
  SQLite::Statement balance_;
  std::map<BalanceKey, Held> held_;
};

// 2,000 bulk products, each with ten moves in and out of a location of the main store: 5 units left held.
void record_large_moves(TransitWriter& writer, std::int64_t now) {
  const char* const places[] = {kHarborRepairId, kHarborWarrantyId, kHarborInspectionId};
  const char* const actors[] = {"sam.staff", "adam.admin", "olivia.owner"};
  // Moves form the outer loop, so every product gets its first move before any gets its second.
  // Within one pass higher product numbers have earlier times, but a balance belongs to a single
  // product, whose own moves still run forward.
  for (std::int64_t move = 0; move < kLargeMovesPerProduct; ++move) {
    for (std::int64_t i = 1; i <= kLargeTransitProductCount; ++i) {
      std::string number = std::to_string(i);
      // Pads to five digits, so 42 becomes 00042 and completes the id's last group. The count must
      // stay below 100,000: with six digits the unsigned subtraction would wrap around and
      // insert() would throw.
      number.insert(0, 5 - number.size(), '0');
      std::string product = "5eed0000-0000-4000-9000-0000000" + number;
      // Depends on the product alone, so units come back from the place they went to. Product 1
      // uses the warranty location, product 2 inspection and product 3 repair.
      const char* place = places[i % 3];
      bool out = move % 2 == 0;
      // Moves of one product lie a week apart, the last one a week before now, and each product is
      // shifted back by its number in minutes. With ten moves, product 1 starts 70 days and one
      // minute ago.
      std::string at = iso_utc(now - (kLargeMovesPerProduct - move) * 7 * 86400 - i * 60);
      // Ordered ids keep the inserts at the end of the index: the large reset stays quick.
      std::string id = std::to_string(move * kLargeTransitProductCount + i);
      id.insert(0, 12 - id.size(), '0');
      // Even moves take 2 units out and odd ones bring 1 back, so a balance never goes below zero
      // and each pair of moves leaves 1 unit held.
      writer.record("5eed0000-0000-4000-a000-" + id, kHarborWorkspaceId, product, kHarborMainStoreId, out ? kInventoryEndpoint : place,
                    out ? place : kInventoryEndpoint, out ? 2 : 1, actors[i % 3], std::nullopt, at);
    }
  }
}

}  // namespace

void seed_transit(SQLite::Database& db, std::int64_t now, SampleSize size) {
  for (const auto& location : kLocations) {
    std::string at = iso_utc(now - static_cast<std::int64_t>(location.age_days) * 86400);
    execute(db,
            "INSERT INTO transit_locations (id, workspace_id, name, is_builtin, created_at, updated_at) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            location.id, location.workspace_id, location.name, location.builtin ? 1 : 0, at, at);
  }
  TransitWriter writer(db);
  if (size == SampleSize::large) record_large_moves(writer, now);
  // kMoves is not in time order, so it is sorted here by descending age, as record() requires;
  // moves of equal age keep their order in the table. The drivers go out 8 days ago and one
  // returns 3 days ago, which leaves 2 in repair.
  std::multimap<int, const SampleMove*, std::greater<>> oldest_first;
  for (const auto& move : kMoves) oldest_first.emplace(move.days_ago, &move);
  // Every move is stored under the Harbor workspace, so a move for another workspace added to
  // kMoves would need a workspace of its own.
  for (const auto& [days, move] : oldest_first)
    writer.record(move->id, kHarborWorkspaceId, move->product_id, move->store_id, move->source, move->destination,
                  move->quantity, move->actor, nullable(move->serials), iso_utc(now - days * 86400));
  // Must follow the last record(): until here the balances exist only in memory, and a second call
  // would insert them again under new ids.
  writer.write_balances();
}

}  // namespace qmh::service::sample
