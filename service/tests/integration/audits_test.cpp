// Counts in the suite's shape: a start snapshots the store's products (units
// by serial where the serials match the stock, else a count entry), scans,
// counts and missing marks change only the count, and a closed count
// refuses every write.
#include <iterator>
#include <map>

#include "rest/inventory/sample_inventory.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using AuditsTest = StandInTest;

// A POST to this path starts a count and a GET lists the counts; one count and its actions lie
// below it as /<id> and /<id>/<action>.
const std::string kAudits = "/api/v1/audits";

// A product of three units at Main, each with a store serial, in its own category.
struct SerialProduct {
  std::string id;
  // In the order the generate call returned them; the snapshot test relies on that when it
  // compares serials[0] with the first expected unit.
  std::vector<std::string> serials;
};

// Three requests, each needing the id from the one before: category, product, serials. Three
// serials for a quantity of 3 is the match that makes a start list units instead of a count entry.
// Call it once per test, since the category name is fixed and must be unique in the workspace.
SerialProduct make_serial_product(ApiClient& api) {
  auto category = api.send("POST", "/api/v1/categories", sample::kStaffId, nlohmann::json{{"name", "Meters"}}).json();
  auto product = api.send("POST", "/api/v1/products", sample::kStaffId,
                          nlohmann::json{{"sku", "QMH-8801"}, {"sales_description", "Laser Distance Meter"},
                                         {"quantity", 3}, {"category_id", category["id"]},
                                         {"location_id", sample::kHarborMainStoreId}})
                     .json();
  // The id must be a string here: if the product was refused, the conversion from JSON throws and
  // the test ends at this point.
  SerialProduct made{product["id"], {}};
  auto serials = api.send("POST", "/api/v1/products/" + made.id + "/serials/generate", sample::kStaffId,
                          nlohmann::json{{"count", 3}})
                     .json();
  for (const auto& serial : serials) made.serials.push_back(serial["store_serial"]);
  return made;
}

// Starts a count at Main from its current stock, so products must be made before the call. A null
// category asks for the whole store; otherwise the category is given by its name, not its id.
nlohmann::json start_count(ApiClient& api, const nlohmann::json& category) {
  Reply reply = api.send("POST", kAudits, sample::kStaffId,
                         nlohmann::json{{"scope", category.is_null() ? "all" : "category"},
                                        {"category", category},
                                        {"location_id", sample::kHarborMainStoreId},
                                        {"seed_from_inventory", true}});
  // EXPECT, because ASSERT needs a function that returns void. After a refused start the error
  // body is still returned, and the caller's own checks then fail on it.
  EXPECT_EQ(reply.status, 201) << reply.body;
  return reply.json();
}

// Only the id is read from the audit, so an older copy of the count works as well as the latest
// one.
Reply post(ApiClient& api, const nlohmann::json& audit, const std::string& action, const nlohmann::json& body,
           const std::string& user = sample::kStaffId) {
  return api.send("POST", kAudits + "/" + audit["id"].get<std::string>() + "/" + action, user, body);
}

// The pointer leads into the audit passed in: keep that object alive and do not assign to it while
// the pointer is in use. Null means the product has no count entry, which is also the case when
// its units are listed by serial.
const nlohmann::json* entry_of(const nlohmann::json& audit, const std::string& product_id) {
  for (const auto& entry : audit["counts"])
    if (entry["tenant_inventory_id"] == product_id) return &entry;
  return nullptr;
}

// The location in the query asks for the stock of Main, where the counts take place, so the figure
// can be compared before and after a count.
std::int64_t units_at_main(ApiClient& api, const std::string& product_id) {
  auto product = api.get("/api/v1/products/" + product_id + "?location_id=" + sample::kHarborMainStoreId,
                         sample::kOwnerId).json();
  return product["quantity"];
}

TEST_F(AuditsTest, AStartSnapshotsUnitsWhereSerialsMatchTheStockAndEntriesElsewhere) {
  SerialProduct meter = make_serial_product(api());
  auto meters = start_count(api(), "Meters");
  EXPECT_EQ(meters["scope"], "category");
  EXPECT_EQ(meters["status"], "in_progress");
  EXPECT_EQ(meters["created_by_name"], "Sam Staff");
  // Three serials for three units, so the product appears as three units and adds no count entry.
  // ASSERT, because the checks below index the first unit.
  ASSERT_EQ(meters["expected_units"].size(), 3u);
  EXPECT_EQ(meters["counts"].size(), 0u);
  EXPECT_EQ(meters["expected_units"][0]["store_serial"], meter.serials[0]);
  EXPECT_EQ(meters["expected_units"][0]["snapshot_product_id"], meter.id);
  EXPECT_EQ(meters["expected_units"][0]["snapshot_category"], "Meters");
  // Null until the unit is scanned; afterwards it holds a text, which is how the next test tells
  // scanned units from the others.
  EXPECT_TRUE(meters["expected_units"][0]["scanned_at"].is_null());

  // The driver has 3 serials for its 18 units at Main: counted as a whole.
  auto all = start_count(api(), nullptr);
  EXPECT_EQ(all["scope"], "all");
  EXPECT_TRUE(all["category"].is_null());
  const auto* driver = entry_of(all, sample::kImpactDriverId);
  ASSERT_NE(driver, nullptr);
  EXPECT_EQ((*driver)["expected_quantity"], 18);
  // Null means not counted yet, which differs from a count of 0.
  EXPECT_TRUE((*driver)["counted_quantity"].is_null());
  // The same three meters as before. The driver's 3 serials add nothing here: had they been listed
  // too, this would be 6.
  EXPECT_EQ(all["expected_units"].size(), 3u);
  // The first count is still open at this point, so a second one can be started beside it and gets
  // its own number.
  EXPECT_NE(all["audit_number"], meters["audit_number"]);
}

TEST_F(AuditsTest, ACountIsScannedCountedMarkedCompletedAndThenClosedToWrites) {
  SerialProduct meter = make_serial_product(api());
  auto audit = start_count(api(), nullptr);
  // Taken before the first scan, to be compared with the stock after the count is completed.
  std::int64_t drivers_before = units_at_main(api(), sample::kImpactDriverId);

  struct Step {
    const char* name;
    const char* action;
    nlohmann::json body;
  };
  // The steps build on one another. The first scan takes one of the three meters, so marking the
  // rest missing leaves 2. The driver is scanned by SKU twice and by barcode once, which makes 3.
  // An unknown code is still answered with 200, and changes none of the totals checked below.
  const Step steps[] = {
      {"a serial, in another letter case and with spaces", "submit-scan", {{"code", " " + meter.serials[0] + " "}}},
      {"the driver's SKU twice", "submit-scan", {{"code", "qmh-1042"}}},
      {"", "submit-scan", {{"code", "QMH-1042"}}},
      {"the driver's barcode", "submit-scan", {{"code", "012345678905"}}},
      {"an unknown code", "submit-scan", {{"code", "NOPE-1"}}},
      {"the remaining meters marked missing", "mark-missing", {{"tenant_inventory_id", meter.id}}},
      {"the tyres typed", "counts", {{"tenant_inventory_id", "5eed0000-0000-4000-8000-00000000d002"}, {"counted_quantity", 4}}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    Reply reply = post(api(), audit, step.action, step.body);
    // ASSERT, because the next step takes the count's id from this reply.
    ASSERT_EQ(reply.status, 200) << reply.body;
    audit = reply.json();
  }
  int scanned = 0, missing = 0;
  for (const auto& unit : audit["expected_units"]) {
    // is_string() gives 0 or 1, so the sum is the number of units that carry a time.
    scanned += unit["scanned_at"].is_string();
    missing += unit["missing_marked_at"].is_string();
  }
  EXPECT_EQ(scanned, 1);
  EXPECT_EQ(missing, 2);
  // Two SKU scans and one barcode scan raise the same entry, from null to 3.
  EXPECT_EQ((*entry_of(audit, sample::kImpactDriverId))["counted_quantity"], 3);
  EXPECT_EQ((*entry_of(audit, "5eed0000-0000-4000-8000-00000000d002"))["counted_quantity"], 4);

  ASSERT_EQ(post(api(), audit, "complete", nlohmann::json::object()).status, 200);
  // Read again by a read-only member, so the check is on the stored count and not on the reply to
  // the completion. Reading still works after the count is closed.
  auto closed = api().get(kAudits + "/" + audit["id"].get<std::string>(), sample::kReadOnlyId).json();
  EXPECT_EQ(closed["status"], "completed");
  EXPECT_TRUE(closed["completed_at"].is_string());
  // One body carries the fields of the scan, the mark and the typed count together, so the 409
  // comes from the closed state and not from a missing field. Completing a second time is refused
  // as well.
  for (const auto& action : {"submit-scan", "mark-missing", "counts", "complete", "cancel"}) {
    SCOPED_TRACE(action);
    EXPECT_EQ(post(api(), audit, action,
                   {{"code", "QMH-1042"}, {"tenant_inventory_id", sample::kImpactDriverId}, {"counted_quantity", 1}})
                  .status,
              409);
  }
  // The driver was counted as 3 against 18 expected, and completing the count still leaves the
  // stock as it was.
  EXPECT_EQ(units_at_main(api(), sample::kImpactDriverId), drivers_before);
}

TEST_F(AuditsTest, SerialsThatDifferOnlyInLetterCaseAreNeverMade) {
  // "CASE-ab" and "CASEAB" both give serials "SN-CASE" + "ab"/"AB": one code to a scanner.
  std::vector<std::string> serials;
  for (const char* sku : {"CASE-ab", "CASEAB"}) {
    Reply product = api().send("POST", "/api/v1/products", sample::kStaffId,
                               nlohmann::json{{"sku", sku}, {"sales_description", "Case probe"}, {"quantity", 1},
                                              {"location_id", sample::kHarborMainStoreId}});
    ASSERT_EQ(product.status, 201) << product.body;
    Reply made = api().send("POST", "/api/v1/products/" + product.json()["id"].get<std::string>() + "/serials/generate",
                            sample::kStaffId, nlohmann::json{{"count", 1}});
    ASSERT_EQ(made.status, 201) << made.body;
    serials.push_back(made.json()[0]["store_serial"]);
  }
  // The hyphen of "CASE-ab" is dropped and its letter case kept. The second product gets 0002
  // because the numbering treats both prefixes as one; with 0001 the two serials would be equal
  // once lowered.
  EXPECT_EQ(serials, (std::vector<std::string>{"SN-CASEab-0001", "SN-CASEAB-0002"}));

  // Started after both serials exist. Each product has one unit and one serial, so both are listed
  // as expected units.
  auto audit = start_count(api(), nullptr);
  for (const auto& serial : serials) {
    SCOPED_TRACE(serial);
    std::string lower = serial;
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values other than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Reply scan = post(api(), audit, "submit-scan", {{"code", lower}});
    ASSERT_EQ(scan.status, 200) << scan.body;
    audit = scan.json();
  }
  int scanned = 0;
  // placeholder
  for (const auto& unit : audit["expected_units"])
    scanned += unit["store_serial"].get<std::string>().starts_with("SN-CASE") && unit["scanned_at"].is_string();
  // One unit per scan. Had both codes led to the same unit, only 1 would be marked.
  EXPECT_EQ(scanned, 2);
}

// Six scans of a product with 4 expected units: the first four raise the entry to 4, the fifth and
// sixth leave it there.
TEST_F(AuditsTest, AScanRaisesAnEntryOnlyUpToItsExpectedQuantity) {
  auto audit = start_count(api(), "Automotive");
  // Shop rags are not automotive; the tyres at Main are 4.
  for (int i = 0; i < 6; ++i) audit = post(api(), audit, "submit-scan", {{"code", "QMH-0884"}}).json();
  EXPECT_EQ((*entry_of(audit, "5eed0000-0000-4000-8000-00000000d002"))["counted_quantity"], 4);
  EXPECT_EQ(entry_of(audit, "5eed0000-0000-4000-8000-00000000d009"), nullptr);
}

TEST_F(AuditsTest, RefusesBadValuesReadOnlyMembersAndOtherWorkspaces) {
  auto audit = start_count(api(), nullptr);
  const std::string driver = sample::kImpactDriverId;
  struct Case {
    const char* name;
    nlohmann::json body;
    int status;
  };
  // Whole numbers from 0 up are taken. Null and a missing field are different things: null clears
  // the count and gives 200, while leaving the field out gives 422.
  const Case counts[] = {
      {"a fraction", {{"tenant_inventory_id", driver}, {"counted_quantity", 2.5}}, 422},
      {"a negative count", {{"tenant_inventory_id", driver}, {"counted_quantity", -1}}, 422},
      {"a text", {{"tenant_inventory_id", driver}, {"counted_quantity", "3"}}, 422},
      {"no count", {{"tenant_inventory_id", driver}}, 422},
      {"a product not in the count", {{"tenant_inventory_id", "nope"}, {"counted_quantity", 1}}, 422},
      {"zero", {{"tenant_inventory_id", driver}, {"counted_quantity", 0}}, 200},
      {"cleared", {{"tenant_inventory_id", driver}, {"counted_quantity", nullptr}}, 200},
  };
  for (const auto& c : counts) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(post(api(), audit, "counts", c.body).status, c.status);
  }
  // A category scope needs its category, and an unknown scope is refused. A location of another
  // workspace is a bad value here, so it gives 422 and not 404.
  EXPECT_EQ(api().send("POST", kAudits, sample::kStaffId, nlohmann::json{{"scope", "category"}}).status, 422);
  EXPECT_EQ(api().send("POST", kAudits, sample::kStaffId, nlohmann::json{{"scope", "shelf"}}).status, 422);
  EXPECT_EQ(api().send("POST", kAudits, sample::kStaffId,
                       nlohmann::json{{"scope", "all"}, {"location_id", sample::kNorthwindShopId}}).status,
            422);

  // A read-only member may list the counts but neither start one nor scan into one.
  EXPECT_EQ(api().send("POST", kAudits, sample::kReadOnlyId, nlohmann::json{{"scope", "all"}}).status, 403);
  EXPECT_EQ(post(api(), audit, "submit-scan", {{"code", "QMH-1042"}}, sample::kReadOnlyId).status, 403);
  EXPECT_EQ(api().get(kAudits, sample::kReadOnlyId).status, 200);

  // This user belongs to both workspaces, so the header alone decides which one is asked. From
  // Northwind the count is answered with 404, as if it did not exist.
  httplib::Headers northwind = {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}};
  std::string path = kAudits + "/" + audit["id"].get<std::string>();
  EXPECT_EQ(api().get(path, sample::kTwoWorkspacesId, northwind).status, 404);
  EXPECT_EQ(api().send("POST", path + "/cancel", sample::kTwoWorkspacesId, nlohmann::json::object(), northwind).status,
            404);
  for (const auto& record : api().get(kAudits, sample::kTwoWorkspacesId, northwind).json())
    EXPECT_NE(record["id"], audit["id"]);
}

TEST_F(AuditsTest, TheSampleCountsListNewestFirstWithTheirState) {
  auto records = api().get(kAudits, sample::kOwnerId).json();
  // Exactly three, so the test needs the sample data without any count added by a start.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0]["status"], "in_progress");
  EXPECT_EQ(records[1]["status"], "cancelled");
  EXPECT_EQ(records[2]["status"], "completed");
  EXPECT_EQ(records[2]["category"], "Power tools");
  // The times are compared as text, which puts them in time order only while they share one
  // fixed-width ISO form.
  EXPECT_GT(records[0]["started_at"].get<std::string>(), records[1]["started_at"].get<std::string>());
  EXPECT_FALSE(records[0]["counts"].empty());
}

TEST_F(AuditsTest, TheLargeSeedHoldsFiftyThousandMovementsAndAFiveThousandUnitCount) {
  ASSERT_EQ(api().control("POST", "reset", nlohmann::json{{"seed", "large"}, {"large_domains", {"inventory", "audits"}}}).status, 200);
  // One item is enough, because total counts the matching movements and not those on the page.
  auto trail = api().get("/api/v1/stock-movements?limit=1&location_id=" + std::string(sample::kHarborMainStoreId),
                         sample::kOwnerId).json();
  EXPECT_GE(trail["total"].get<std::int64_t>(), 50000);
  auto tools = start_count(api(), "Power tools");
  EXPECT_EQ(tools["expected_units"].size(), 5000u);
}

// Walks the movements from newest to oldest and checks that they form a chain for each product:
// every step adds up, none starts below zero, and the newest one ends at the stock.
TEST_F(AuditsTest, TheLargeSeedsBulkTrailsEachEndAtTheProductsStock) {
  ASSERT_EQ(api().control("POST", "reset", nlohmann::json{{"seed", "large"}, {"large_domains", {"inventory", "audits"}}}).status, 200);
  const std::string main_store = sample::kHarborMainStoreId;
  // Newest first: the first movement met of a product is its last.
  std::map<std::string, nlohmann::json> next_of;
  // Set once per product, from the newest movement, and compared with the stock at the end.
  std::map<std::string, std::int64_t> last_after;
  // Breaks are counted and reported once at the end, not as one failure per movement.
  std::size_t broken = 0;
  // The step must equal the page limit, or movements would be skipped or read twice. The loop ends
  // at a page with fewer than 200 items; when the total is a multiple of 200, that is an empty
  // page.
  for (std::int64_t offset = 0;; offset += 200) {
    auto page = api().get("/api/v1/stock-movements?limit=200&offset=" + std::to_string(offset) + "&location_id=" + main_store,
                          sample::kOwnerId).json();
    for (const auto& movement : page["items"]) {
      // rfind with position 0 can match only at the start, so this is a prefix test that does not
      // search the whole SKU.
      if (movement["sku"].get<std::string>().rfind("BULK-", 0) != 0) continue;
      std::string product = movement["product_id"];
      EXPECT_EQ(movement["quantity_after"].get<std::int64_t>() - movement["quantity_before"].get<std::int64_t>(), movement["delta"]);
      EXPECT_GE(movement["quantity_before"].get<std::int64_t>(), 0);
      // The entry found is the newer neighbour. If it went from 12 to 10, the movement at hand
      // must end at 12.
      auto later = next_of.find(product);
      if (later == next_of.end())
        last_after[product] = movement["quantity_after"];
      else if (later->second["quantity_before"] != movement["quantity_after"])
        ++broken;
      // Must come after the comparison: this movement is now the newer neighbour for the next
      // older one.
      next_of[product] = movement;
    }
    if (page["items"].size() < 200) break;
  }
  EXPECT_EQ(broken, 0u) << "movements that do not start where the one before ended";
  ASSERT_GT(last_after.size(), 1000u);
  // Some products across the range: their last movement ends at their units at Main.
  std::size_t checked = 0;
  // Takes every 997th product in id order. The minimum keeps the iterator from passing the end:
  // with 2500 products it stops at 0, 997 and 1994, then moves the remaining 506 to the end. Three
  // checks need at least 1995 products.
  for (auto it = last_after.begin(); it != last_after.end(); std::advance(it, std::min<std::size_t>(997, std::distance(it, last_after.end())))) {
    auto product = api().get("/api/v1/products/" + it->first, sample::kOwnerId).json();
    // Stays 0 when the product has no entry for Main, so its trail must then end at 0.
    std::int64_t at_main = 0;
    for (const auto& entry : product["stock_by_location"])
      if (entry["location_id"] == main_store) at_main = entry["quantity"];
    EXPECT_EQ(it->second, at_main) << it->first;
    ++checked;
  }
  EXPECT_GE(checked, 3u);
}

}  // namespace
}  // namespace qmh::service::testing
