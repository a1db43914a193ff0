// The stock ledger: each stock change of the suite's endpoints writes one
// movement in its own transaction, listed newest first per workspace and
// location; returns name their return number.
#include <functional>

#include "clock.h"
#include "rest/inventory/sample_inventory.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using StockMovementsTest = StandInTest;

const std::string kMovements = "/api/v1/stock-movements";
const std::string kDriver = std::string("/api/v1/products/") + sample::kImpactDriverId;

std::string today() { return iso_utc(std::time(nullptr)).substr(0, 10); }

// Two drivers at 189.99 make the subtotal of 379.98. The body creates a draft; the stock moves
// when a later request sets the status to sent.
nlohmann::json draft_of_two_drivers() {
  return {{"invoice_date", today()},
          {"due_date", today()},
          {"location_id", sample::kHarborMainStoreId},
          {"snapshot_customer_name", "Ozama Facilities"},
          {"line_items",
           {{{"tenant_inventory_id", sample::kImpactDriverId},
             {"snapshot_product_name", "Cordless Impact Driver"},
             {"unit_price", 189.99},
             {"quantity", 2},
             {"subtotal", 379.98}}}}};
}

// What the newest movement must say after a step. The delta is signed from the store's view: a
// sale of two is -2, its cancellation 2.
struct Expected {
  const char* reason;
  std::int64_t delta;
  const char* location_id;
  // Names a kind and not the label itself, because the table is built before the invoice exists:
  // "invoice" is compared with the number drawn in that step, "transit" needs just some label.
  std::string reference;  // empty: none
};

// Reads the ledger as the owner, whereas the changes are made as staff. A movement that recorded
// the reader instead of the writer would fail the actor check.
class Ledger {
 public:
  // Keeps a reference, so the client must outlive the ledger; both tests and fixture hold to that.
  explicit Ledger(ApiClient& api) : api_(api) {}

  // Relies on the newest-first order: with a limit of 1 the one item is the latest movement in the
  // workspace, whatever its store.
  nlohmann::json newest() { return api_.get(kMovements + "?limit=1", sample::kOwnerId).json()["items"][0]; }
  // The total counts the movements beyond the page too, so it still grows by one when the page is
  // full.
  std::int64_t total() { return api_.get(kMovements, sample::kOwnerId).json()["total"]; }

 private:
  ApiClient& api_;
};

// Runs a table of changes to one product and, after each, compares the ledger's growth and its
// newest entry with the expected row. The steps build on each other, so their order is part of the
// test.
TEST_F(StockMovementsTest, EachStockChangeWritesOneMovementWithItsReason) {
  Ledger ledger(api());
  // The steps capture these three by reference. The issued invoice fills the id and the number for
  // its cancellation and for the label check; the move to transit fills the bench for the way
  // back.
  std::string invoice_id;
  std::string invoice_number;
  std::string bench;
  struct Step {
    const char* name;
    // Returns nothing because ASSERT needs a void function. A failing ASSERT leaves just this
    // lambda, so the loop still runs its checks for the step.
    std::function<void()> change;
    Expected expected;
  };
  // Cancelling needs the invoice issued before it and the return from transit needs the move
  // before it. A new step must not come between such a pair if it uses their variables.
  const Step steps[] = {
      {"an intake at North Branch",
       [&] {
         // The intake names the product by code and SKU, not by id. The checks on name and total
         // below prove that the four units landed on the impact driver.
         ASSERT_EQ(api().send("POST", "/api/v1/inventory/intake", sample::kStaffId,
                              nlohmann::json{{"upc", "111122223333"}, {"sku", "QMH-1042"}, {"condition", "NEW"},
                                             {"price", 189.99}, {"quantity", 4}, {"location_id", sample::kNorthBranchId}})
                       .status,
                   200);
       },
       {"intake", 4, sample::kNorthBranchId, ""}},
      {"an issued invoice",
       [&] {
         // Two requests but one expected movement: creating the draft must write nothing, and
         // setting it to sent writes the sale of two.
         auto draft = api().send("POST", "/api/v1/invoices", sample::kStaffId, draft_of_two_drivers()).json();
         invoice_id = draft["id"];
         invoice_number = draft["invoice_number"];
         ASSERT_EQ(api().send("POST", "/api/v1/invoices/" + invoice_id + "/status", sample::kStaffId,
                              nlohmann::json{{"status", "sent"}}).status,
                   200);
       },
       {"sale", -2, sample::kHarborMainStoreId, "invoice"}},
      {"the invoice cancelled",
       [&] {
         ASSERT_EQ(api().send("POST", "/api/v1/invoices/" + invoice_id + "/status", sample::kStaffId,
                              nlohmann::json{{"status", "cancelled"}}).status,
                   200);
       },
       {"sale_cancelled", 2, sample::kHarborMainStoreId, "invoice"}},
      {"a move to transit",
       [&] {
         // Takes the first location in the list, so the step does not depend on a particular id.
         bench = api().get("/api/v1/transit/locations", sample::kStaffId).json()[0]["id"];
         ASSERT_EQ(api().send("POST", "/api/v1/transit/move", sample::kStaffId,
                              nlohmann::json{{"tenant_inventory_id", sample::kImpactDriverId}, {"source", "INVENTORY"},
                                             {"destination", bench}, {"quantity", 1}})
                       .status,
                   201);
       },
       {"transit_out", -1, sample::kHarborMainStoreId, "transit"}},
      {"the unit back from transit",
       [&] {
         // The same move with its ends swapped; the unit returns to the main store's stock and the
         // delta turns from -1 to 1.
         ASSERT_EQ(api().send("POST", "/api/v1/transit/move", sample::kStaffId,
                              nlohmann::json{{"tenant_inventory_id", sample::kImpactDriverId}, {"source", bench},
                                             {"destination", "INVENTORY"}, {"quantity", 1}})
                       .status,
                   201);
       },
       {"transit_in", 1, sample::kHarborMainStoreId, "transit"}},
      {"a quantity edited at the main store",
       [&] {
         // Reads the present quantity first, so the delta is 3 whatever the earlier steps left.
         // That quantity is the total over all stores, and the difference is booked on the store
         // named in the request.
         auto driver = api().get(kDriver, sample::kStaffId).json();
         ASSERT_EQ(api().send("PUT", kDriver, sample::kStaffId,
                              nlohmann::json{{"quantity", driver["quantity"].get<std::int64_t>() + 3},
                                             {"location_id", sample::kHarborMainStoreId}})
                       .status,
                   200);
       },
       {"adjustment", 3, sample::kHarborMainStoreId, ""}},
      {"units received with a note",
       [&] {
         // No store is sent, and the units are expected at the main store. The note is checked
         // after the loop.
         ASSERT_EQ(api().send("POST", kDriver + "/receive", sample::kStaffId,
                              nlohmann::json{{"quantity", 5}, {"note", "PO 7710"}}).status,
                   200);
       },
       {"received", 5, sample::kHarborMainStoreId, ""}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    // Read anew for each step, so the check below demands exactly one movement per step and not
    // merely some growth.
    std::int64_t before = ledger.total();
    step.change();
    EXPECT_EQ(ledger.total(), before + 1);
    auto movement = ledger.newest();
    EXPECT_EQ(movement["reason"], step.expected.reason);
    EXPECT_EQ(movement["delta"], step.expected.delta);
    // Ties the delta to the stock it describes: for the sale of two, the quantity after must be
    // two below the quantity before.
    EXPECT_EQ(movement["quantity_after"].get<std::int64_t>() - movement["quantity_before"].get<std::int64_t>(),
              step.expected.delta);
    EXPECT_EQ(movement["location_id"], step.expected.location_id);
    EXPECT_EQ(movement["product_name"], "Cordless Impact Driver");
    EXPECT_EQ(movement["sku"], "QMH-1042");
    EXPECT_EQ(movement["actor_name"], "Sam Staff");
    // The total covers the stores together, unlike quantity_after, which is for one store. It must
    // be compared before the next step changes the product again.
    EXPECT_EQ(movement["total_after"], api().get(kDriver, sample::kOwnerId).json()["quantity"]);
    // Can be checked only now that the step has drawn the number.
    if (step.expected.reference == "invoice") EXPECT_EQ(movement["reference_label"], invoice_number);
    if (step.expected.reference == "transit") EXPECT_FALSE(movement["reference_label"].get<std::string>().empty());
    if (step.expected.reference.empty()) EXPECT_TRUE(movement["reference_label"].is_null());
  }
  // Holds because receiving with a note is the last step; a step added after it would become the
  // newest movement.
  EXPECT_EQ(ledger.newest()["note"], "PO 7710");
}

// Harbor Main Store: 3 multimeters, sent; 1 floor jack, e-mailed.
const std::string kMultimeterInvoice = "5eed0000-0000-4000-8000-0000000f0002";
const std::string kJackInvoice = "5eed0000-0000-4000-8000-0000000f0003";
const std::string kMultimeter = "5eed0000-0000-4000-8000-00000000d006";
const std::string kJack = "5eed0000-0000-4000-8000-00000000d004";
const std::string kGloves = "5eed0000-0000-4000-8000-00000000d005";

// One unit per return by default. The exchange case takes the same body and adds the replacement's
// product and quantity.
nlohmann::json return_of_one(const std::string& invoice_id, const std::string& product_id,
                             const char* action = "return") {
  return {{"invoice_id", invoice_id},
          {"tenant_inventory_id", product_id},
          {"action_type", action},
          {"returned_quantity", 1}};
}

// Drives returns through their statuses and checks that the finished change as a whole writes one
// movement, or none for a write-off, labelled with the return's number.
TEST_F(StockMovementsTest, ReturnsWriteTheirMovementsUnderTheReturnNumber) {
  Ledger ledger(api());
  // Uses EXPECT because ASSERT cannot stand in a function that returns a value. An answer without
  // a body becomes null JSON instead of being parsed.
  auto send = [&](const std::string& method, const std::string& path,
                  const std::optional<nlohmann::json>& body = std::nullopt) {
    Reply reply = api().send(method, path, sample::kStaffId, body);
    EXPECT_LT(reply.status, 300) << method << " " << path << ": " << reply.body;
    return reply.body.empty() ? nlohmann::json() : reply.json();
  };
  // Opens a new return of one multimeter, walks it through the statuses in the given order and
  // answers the record as it was created, which already carries the return number. Three cases use
  // it, one unit each, and so take up the invoice's 3 multimeters; a fourth would ask for more
  // than was sold.
  auto completed_after = [&](std::initializer_list<const char*> statuses) {
    auto record = send("POST", "/api/v1/returns", return_of_one(kMultimeterInvoice, kMultimeter));
    for (const char* status : statuses)
      send("POST", "/api/v1/returns/" + record["id"].get<std::string>() + "/status",
           nlohmann::json{{"status", status}});
    return record;
  };
  // Lives outside the table because one case stores the exchange here and the next deletes it.
  nlohmann::json exchange;
  struct Case {
    const char* name;
    std::function<nlohmann::json()> change;  // answers the return behind it
    const char* reason;                      // nullptr: stock stays, nothing is written
    std::int64_t delta;
    // The product whose stock should change, which for an exchange is the replacement and not the
    // returned item. It is nullptr where nothing is written.
    const std::string* product_id;
  };
  // Restocked and repaired units both return to stock with a delta of 1, a damaged one does not.
  // The last two cases belong together and must keep their order.
  const Case cases[] = {
      {"a restocked return completed",
       [&] { return completed_after({"pending-inspection", "restock-candidate", "return-complete"}); }, "return", 1,
       &kMultimeter},
      {"a return needing repair completed",
       [&] { return completed_after({"pending-inspection", "needs-repair", "return-complete"}); }, "return", 1,
       &kMultimeter},
      {"a written-off return completed",
       [&] { return completed_after({"pending-inspection", "damaged", "return-complete"}); }, nullptr, 0, nullptr},
      {"an exchange handing out two gloves",
       [&] {
         // The movement expected is for the two gloves handed out. As the total may grow by just
         // one, taking in the jack must not write a movement at this point.
         auto body = return_of_one(kJackInvoice, kJack, "exchange");
         body["replacement_product_id"] = kGloves;
         body["replacement_quantity"] = 2;
         // Stores the answer for the next case and returns it in one step.
         return exchange = send("POST", "/api/v1/returns", body);
       },
       "exchange", -2, &kGloves},
      {"the exchange deleted while received",
       [&] {
         // Deleting the exchange puts the two gloves back, 2 against the -2 before. The stored
         // record is returned because the new movement must carry the same return number.
         send("DELETE", "/api/v1/returns/" + exchange["id"].get<std::string>());
         return exchange;
       },
       "return_voided", 2, &kGloves},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::int64_t before = ledger.total();
    auto record = c.change();
    // The early continue also keeps the null product pointer from being followed below.
    if (!c.reason) {
      EXPECT_EQ(ledger.total(), before);
      continue;
    }
    // One movement for the whole walk: the steps before completion must write none of their own.
    EXPECT_EQ(ledger.total(), before + 1);
    auto movement = ledger.newest();
    EXPECT_EQ(movement["reason"], c.reason);
    EXPECT_EQ(movement["delta"], c.delta);
    EXPECT_EQ(movement["quantity_after"].get<std::int64_t>() - movement["quantity_before"].get<std::int64_t>(), c.delta);
    // Fetched after the change, so name, total and store quantity are compared with the stock as
    // it now stands.
    auto product = api().get("/api/v1/products/" + *c.product_id, sample::kOwnerId).json();
    EXPECT_EQ(movement["product_name"], product["name"]);
    EXPECT_EQ(movement["total_after"], product["quantity"]);
    // The movement belongs to the main store, so its quantity_after is matched with that store's
    // entry; total_after above is matched with the sum over stores.
    for (const auto& entry : product["stock_by_location"]) {
      if (entry["location_id"] == sample::kHarborMainStoreId) EXPECT_EQ(movement["quantity_after"], entry["quantity"]);
    }
    EXPECT_EQ(movement["location_id"], sample::kHarborMainStoreId);
    // Holds for the deletion too: the movement that undoes the exchange names the exchange's own
    // return.
    EXPECT_EQ(movement["reference_label"], record["return_number"]);
    EXPECT_EQ(movement["actor_name"], "Sam Staff");
  }
}

// Opening stock counts as a change from 0, so a product created with 6 units writes one movement;
// saving the same 6 again must not write a second.
TEST_F(StockMovementsTest, ANewProductWritesItsOpeningStockAndAnUnchangedQuantityNothing) {
  Ledger ledger(api());
  std::int64_t before = ledger.total();
  // No store is given, and the opening stock is expected at Harbor Main Store.
  Reply created = api().send("POST", "/api/v1/products", sample::kStaffId,
                             nlohmann::json{{"sku", "QMH-7001"}, {"sales_description", "Shop vacuum"}, {"quantity", 6}});
  ASSERT_EQ(created.status, 201) << created.body;
  auto movement = ledger.newest();
  EXPECT_EQ(movement["reason"], "product_created");
  EXPECT_EQ(movement["quantity_before"], 0);
  EXPECT_EQ(movement["quantity_after"], 6);
  EXPECT_EQ(movement["location_name"], "Harbor Main Store");
  std::string id = created.json()["id"];
  // Sends the quantity the product already has, a difference of 0. The total below must still be
  // one above the start, from the creation alone.
  ASSERT_EQ(api().send("PUT", "/api/v1/products/" + id, sample::kStaffId, nlohmann::json{{"quantity", 6}}).status, 200);
  EXPECT_EQ(ledger.total(), before + 1);
}

// A transfer is one request but two stock changes, one per store, so the ledger must grow by two.
TEST_F(StockMovementsTest, ATransferWritesItsTwoSidesWithItsNote) {
  Ledger ledger(api());
  std::int64_t before = ledger.total();
  Reply moved = api().send("POST", "/api/v1/locations/transfers", sample::kStaffId,
                           nlohmann::json{{"product_id", sample::kImpactDriverId},
                                          {"from_location_id", sample::kHarborMainStoreId},
                                          {"to_location_id", sample::kHarborOutletId},
                                          {"quantity", 2},
                                          {"note", "Weekend sale stock"}});
  ASSERT_EQ(moved.status, 201) << moved.body;
  // Two items are exactly the two sides of this transfer, as nothing else has changed stock since.
  auto newest = api().get(kMovements + "?limit=2", sample::kOwnerId).json()["items"];
  EXPECT_EQ(ledger.total(), before + 2);
  // The outgoing side is written first, so in a newest-first list it stands second and the
  // incoming side stands at index 0.
  EXPECT_EQ(newest[1]["reason"], "transfer_out");
  EXPECT_EQ(newest[1]["delta"], -2);
  EXPECT_EQ(newest[1]["location_id"], sample::kHarborMainStoreId);
  EXPECT_EQ(newest[0]["reason"], "transfer_in");
  // The outlet starts with 6 drivers and receives 2.
  EXPECT_EQ(newest[0]["quantity_after"], 8);
  EXPECT_EQ(newest[0]["location_name"], "Harbor Outlet");
  for (const auto& movement : newest) EXPECT_EQ(movement["note"], "Weekend sale stock");
  // Units only moved between stores: the total over all of them stays.
  EXPECT_EQ(newest[0]["total_after"], newest[1]["total_after"]);
}

// Uses a different quantity for each receipt, so a delta alone tells which movement stands at
// which place in the list.
TEST_F(StockMovementsTest, PagesNewestFirstPerLocationAndWorkspace) {
  // Receives 1, 2 and 3 units at the outlet, in that order; newest first they must come back as 3,
  // 2, 1.
  for (int i = 1; i <= 3; ++i)
    ASSERT_EQ(api().send("POST", kDriver + "/receive", sample::kStaffId,
                         nlohmann::json{{"quantity", i}, {"location_id", sample::kHarborOutletId}}).status,
              200);
  // This one goes to the main store by default. It must stay out of the outlet's list and lead the
  // list of the whole workspace.
  ASSERT_EQ(api().send("POST", kDriver + "/receive", sample::kStaffId, nlohmann::json{{"quantity", 9}}).status, 200);

  auto outlet = kMovements + "?location_id=" + sample::kHarborOutletId;
  auto first = api().get(outlet + "&limit=2", sample::kReadOnlyId).json();
  // Three movements in pages of two: offset 2 skips the 3 and the 2 and leaves the 1.
  auto second = api().get(outlet + "&limit=2&offset=2", sample::kReadOnlyId).json();
  // Counts the three outlet movements although the page holds two.
  EXPECT_EQ(first["total"], 3);
  ASSERT_EQ(first["items"].size(), 2u);
  ASSERT_EQ(second["items"].size(), 1u);
  EXPECT_EQ(first["items"][0]["delta"], 3);
  EXPECT_EQ(first["items"][1]["delta"], 2);
  EXPECT_EQ(second["items"][0]["delta"], 1);
  // The sequence number falls along the list, so the order does not rest on timestamps that could
  // be equal.
  EXPECT_GT(first["items"][0]["seq"], first["items"][1]["seq"]);
  EXPECT_EQ(first["items"][0]["location_name"], "Harbor Outlet");

  EXPECT_EQ(api().get(kMovements, sample::kOwnerId).json()["items"][0]["delta"], 9);
  // A limit above 200 is lowered to 200 and not refused; the answer tells the limit that was
  // applied.
  EXPECT_EQ(api().get(kMovements + "?limit=201", sample::kOwnerId).json()["limit"], 200);
  // The shop exists but belongs to Northwind, so in Harbor it is refused as a filter instead of
  // giving an empty list.
  EXPECT_EQ(api().get(kMovements + "?location_id=" + sample::kNorthwindShopId, sample::kOwnerId).status, 422);
  auto northwind = api().get(kMovements, sample::kTwoWorkspacesId, {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}});
  // The receipts above were Harbor's, so Northwind's ledger still holds nothing.
  EXPECT_EQ(northwind.json()["total"], 0);
}

}  // namespace
}  // namespace qmh::service::testing
