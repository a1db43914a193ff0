// Transit: the workspace's locations with their name rule, the Repair lock
// and the delete rule; moves with their five rules in order, each kind's
// effect on the stock of its own store, two moves racing for the last unit;
// transfers between stores; roles and the workspace boundary.
#include <map>
#include <thread>

#include "rest/inventory/sample_inventory.h"
#include "rest/transit/sample_transit.h"
#include "support/classic_shape.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using TransitTest = StandInTest;

const std::string kLocations = "/api/v1/transit/locations";
const std::string kMove = "/api/v1/transit/move";
const std::string kBalances = "/api/v1/transit/balances";
const std::string kRepair = sample::kHarborRepairId;
const std::string kWarranty = sample::kHarborWarrantyId;
const std::string kInspection = sample::kHarborInspectionId;
const std::string kMain = sample::kHarborMainStoreId;
const std::string kNorth = sample::kNorthBranchId;
const std::string kDriver = sample::kImpactDriverId;
const std::string kMultimeter = "5eed0000-0000-4000-8000-00000000d006";
const httplib::Headers kInNorthwind = {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}};

// One end of a move is a transit location's id or the word INVENTORY for the store's stock. The
// quantity is raw JSON so that a test can send 1.5 or -1, and a null store leaves the choice to
// the service, which takes the main store.
nlohmann::json move_body(const std::string& product, const std::string& source, const std::string& destination,
                         nlohmann::json quantity, const nlohmann::json& store = nullptr) {
  return {{"tenant_inventory_id", product}, {"source", source}, {"destination", destination},
          {"quantity", quantity}, {"serials", nullptr}, {"location_id", store}};
}

// Stock per store as a map, so two readings can be compared whole and the order of the entries in
// the answer does not matter.
std::map<std::string, std::int64_t> stock_of(const std::string& product) {
  std::map<std::string, std::int64_t> stock;
  auto answer = StandInTest::api().get("/api/v1/products/" + product, sample::kOwnerId).json();
  for (const auto& entry : answer["stock_by_location"]) stock[entry["location_id"]] = entry["quantity"];
  return stock;
}

// Units of a product in a transit location on behalf of one store. The three filters together
// narrow the balances to at most the row that is read.
std::int64_t held(const std::string& product, const std::string& place, const std::string& store = kMain) {
  auto list = StandInTest::api()
                  .get(kBalances + "?location_id=" + store + "&tenant_inventory_id=" + product + "&transit_location_id=" + place,
                       sample::kReadOnlyId)
                  .json();
  // No row means nothing is held, so a location the product has never entered and one it has left
  // both read as 0.
  return list.empty() ? 0 : list[0]["in_transit_quantity"].get<std::int64_t>();
}

TEST_F(TransitTest, LocationsAreTheWorkspacesWithRepairFirstInBothShapes) {
  Reply reply = api().get(kLocations, sample::kReadOnlyId);
  ASSERT_EQ(reply.status, 200) << reply.body;
  auto list = reply.json();
  ASSERT_TRUE(list.is_array());
  std::vector<std::string> names;
  for (const auto& location : list) names.push_back(location["name"]);
  // Compares names, number and order at once: the built-in Repair leads and the others follow by
  // name.
  EXPECT_EQ(names, (std::vector<std::string>{"Repair", "Quality inspection", "Supplier warranty"}));
  EXPECT_EQ(list[0]["is_builtin"], true);
  EXPECT_EQ(list[0]["id"], kRepair);
  // The same id is sent under two keys, and clients may read either, so both are pinned.
  EXPECT_EQ(list[0]["location_id"], kRepair);
  EXPECT_EQ(list[0]["tenant_id"], sample::kHarborWorkspaceId);

  // The same path for the other workspace lists its own Repair and none of Harbor's three.
  auto northwind = api().get(kLocations, sample::kTwoWorkspacesId, kInNorthwind).json();
  ASSERT_EQ(northwind.size(), 1u);
  EXPECT_EQ(northwind[0]["id"], sample::kNorthwindRepairId);

  // Switches the answers from a bare array to an object with count and locations. It comes last
  // because the checks above read the array.
  ask_classic(true);
  auto classic = api().get(kLocations, sample::kReadOnlyId).json();
  EXPECT_EQ(classic["count"], 3);
  EXPECT_EQ(classic["locations"][0]["location_id"], kRepair);
}

// A table of writes that run in order on the same data. Two of them succeed and change the names
// that the checks after the loop rely on.
TEST_F(TransitTest, LocationWritesFollowTheNameRuleTheRepairLockAndTheDeleteRule) {
  struct Case {
    const char* name;
    std::string method;
    std::string path;
    // Null stands for a request without a body, as the deletes send it; an empty object is still
    // sent, to test a missing name.
    nlohmann::json body;
    int status;
    // Empty for the writes that succeed, whose answers have no error to compare.
    std::string error;
  };
  const std::string repair = kLocations + "/" + kRepair;
  const std::string warranty = kLocations + "/" + kWarranty;
  // The first name is 103 characters as sent and passes, so blanks are trimmed before the limit of
  // 100 applies. Names clash regardless of case and outer blanks, yet a location may take its own
  // name in other case. Repair's lock comes before the name rule: an empty new name answers 409,
  // not 422.
  const Case cases[] = {
      {"100 characters after trimming", "POST", kLocations, {{"name", "  " + std::string(100, 'a') + " "}}, 201, ""},
      {"101 characters", "POST", kLocations, {{"name", std::string(101, 'b')}}, 422, "validation_error"},
      {"blanks only", "POST", kLocations, {{"name", "   "}}, 422, "validation_error"},
      {"no name", "POST", kLocations, nlohmann::json::object(), 422, "validation_error"},
      {"\"repair\" beside Repair", "POST", kLocations, {{"name", " repair "}}, 409, "DUPLICATE_NAME"},
      {"its own name in other case", "PUT", warranty, {{"name", "SUPPLIER WARRANTY"}}, 200, ""},
      {"another's name", "PUT", warranty, {{"name", "quality inspection"}}, 409, "DUPLICATE_NAME"},
      {"renaming Repair, before the name rule", "PUT", repair, {{"name", ""}}, 409, "BUILTIN_LOCATION"},
      {"deleting Repair", "DELETE", repair, nullptr, 409, "BUILTIN_LOCATION"},
      {"deleting a location that holds units", "DELETE", warranty, nullptr, 409, "TRANSIT_LOCATION_IN_USE"},
      {"a missing location", "PUT", kLocations + "/5eed0000-0000-4000-8000-00000000ffff", {{"name", "X"}}, 404, "not_found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = api().send(c.method, c.path, sample::kStaffId, c.body.is_null() ? std::nullopt : std::optional(c.body));
    EXPECT_EQ(reply.status, c.status) << reply.body;
    if (!c.error.empty()) {
      EXPECT_EQ(reply.json()["error"], c.error);
    }
  }
  // Repeats the refused delete to read its details. The message shows the name in capitals because
  // the rename in the table was stored as sent.
  auto in_use = api().send("DELETE", warranty, sample::kStaffId).json();
  EXPECT_EQ(in_use["details"]["held_units"], 3);
  EXPECT_EQ(in_use["message"], "SUPPLIER WARRANTY still holds 3 units. Move them out first.");
  auto names = api().get(kLocations, sample::kStaffId).json();
  EXPECT_EQ(names[0]["name"], "Repair");
  // The name was stored without its blanks, and it sorts ahead of the other two, right behind
  // Repair.
  EXPECT_EQ(names[1]["name"], std::string(100, 'a'));
}

// Creates its own location, so the units moved in are the only ones that can block the delete.
TEST_F(TransitTest, ALocationIsDeletedOnceItsLastUnitsLeave) {
  Reply created = api().send("POST", kLocations, sample::kStaffId, nlohmann::json{{"name", "Paint shop"}});
  ASSERT_EQ(created.status, 201) << created.body;
  std::string shop = created.json()["id"];
  ASSERT_EQ(api().send("POST", kMove, sample::kStaffId, move_body(kDriver, "INVENTORY", shop, 2)).status, 201);
  // Two units are inside, so the delete is refused; once the same two are back in stock it must
  // pass.
  EXPECT_EQ(api().send("DELETE", kLocations + "/" + shop, sample::kStaffId).status, 409);
  ASSERT_EQ(api().send("POST", kMove, sample::kStaffId, move_body(kDriver, shop, "INVENTORY", 2)).status, 201);
  EXPECT_EQ(held(kDriver, shop), 0);
  EXPECT_EQ(api().send("DELETE", kLocations + "/" + shop, sample::kStaffId).status, 204);
  // Its movements stay, naming a location that is gone.
  auto movements = api().get("/api/v1/transit/movements?tenant_inventory_id=" + kDriver, sample::kStaffId).json();
  // The newest movement is the move back to stock, so its source is the deleted location.
  EXPECT_EQ(movements[0]["source"], shop);
}

// Sends moves that mostly break two rules at once; the error that comes back shows which rule is
// checked first. Afterwards nothing may have changed.
TEST_F(TransitTest, RefusedMovesFollowTheRulesInOrderAndChangeNothing) {
  struct Case {
    const char* name;
    nlohmann::json body;
    int status;
    std::string error;
    // Null where the details are not compared; otherwise they must match whole, with no extra
    // keys.
    nlohmann::json details;
  };
  const std::string nowhere = "5eed0000-0000-4000-8000-00000000ffff";
  // The order shown is quantity, then differing ends, then product, then location, then stock. The
  // last is seen with 99 units for an unknown location: 404, not 409. The stock cases ask for one
  // more than there is: 19 of 18 at Main, 13 of 12 at North, 3 of 2 in Repair. Those 2 belong to
  // Main, so North finds 0 there.
  const Case cases[] = {
      {"0, before an unknown product", move_body(nowhere, "INVENTORY", kRepair, 0), 422, "validation_error", {{"quantity", 0}}},
      {"1.5, before an unknown product", move_body(nowhere, "INVENTORY", kRepair, 1.5), 422, "validation_error", {{"quantity", 1.5}}},
      {"-1, before an unknown product", move_body(nowhere, "INVENTORY", kRepair, -1), 422, "validation_error", {{"quantity", -1}}},
      {"the same end twice", move_body(nowhere, kRepair, kRepair, 1), 422, "validation_error", nullptr},
      {"an unknown product", move_body(nowhere, "INVENTORY", nowhere, 1), 404, "not_found", {{"tenant_inventory_id", nowhere}}},
      {"an unknown location", move_body(kDriver, "INVENTORY", nowhere, 99), 404, "not_found", {{"location_id", nowhere}}},
      {"one more than Main holds", move_body(kDriver, "INVENTORY", kRepair, 19), 409, "INSUFFICIENT_INVENTORY",
       {{"requested", 19}, {"available", 18}}},
      {"one more than North holds", move_body(kDriver, "INVENTORY", kRepair, 13, kNorth), 409, "INSUFFICIENT_INVENTORY",
       {{"requested", 13}, {"available", 12}}},
      {"one more than the balance", move_body(kDriver, kRepair, kWarranty, 3), 409, "INSUFFICIENT_INVENTORY",
       {{"requested", 3}, {"available", 2}}},
      {"a balance of another store", move_body(kDriver, kRepair, "INVENTORY", 1, kNorth), 409, "INSUFFICIENT_INVENTORY",
       {{"requested", 1}, {"available", 0}}},
      {"a store of no workspace", move_body(kDriver, "INVENTORY", kRepair, 1, nowhere), 422, "validation_error", nullptr},
  };
  // Taken before the first refusal, to be compared with the stock after the last.
  auto stock = stock_of(kDriver);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = api().send("POST", kMove, sample::kStaffId, c.body);
    EXPECT_EQ(reply.status, c.status) << reply.body;
    EXPECT_EQ(reply.json()["error"], c.error);
    if (!c.details.is_null()) {
      EXPECT_EQ(reply.json()["details"], c.details);
    }
  }
  EXPECT_EQ(stock_of(kDriver), stock);
  EXPECT_EQ(held(kDriver, kRepair), 2);
  // The five movements of the sample data; a refused move must not leave an entry.
  EXPECT_EQ(api().get("/api/v1/transit/movements", sample::kStaffId).json().size(), 5u);
}

// The cases form a chain: each starts from the stock and balances the one before it left, and each
// checks all three stores, so a change at the wrong store shows.
TEST_F(TransitTest, EachKindOfMoveChangesStockAtItsOwnStoreOnly) {
  struct Case {
    const char* name;
    nlohmann::json body;
    std::map<std::string, std::int64_t> stock;
    std::string place;
    std::string store;
    // Units expected at that place for that store once the move is done, not the number moved.
    std::int64_t held;
  };
  // North goes 12 - 4 = 8 and Warranty holds 4 for it. Moving 3 on to Inspection leaves the
  // stores' stock alone. Bringing those 3 back makes 8 + 3 = 11 and empties Inspection. The last
  // move names no store and takes all 18 from Main, so Repair holds 2 + 18 = 20.
  const Case cases[] = {
      {"to transit from North", move_body(kDriver, "INVENTORY", kWarranty, 4, kNorth),
       {{kMain, 18}, {kNorth, 8}, {sample::kHarborOutletId, 6}}, kWarranty, kNorth, 4},
      {"between locations at North", move_body(kDriver, kWarranty, kInspection, 3, kNorth),
       {{kMain, 18}, {kNorth, 8}, {sample::kHarborOutletId, 6}}, kInspection, kNorth, 3},
      {"back to stock at North", move_body(kDriver, kInspection, "INVENTORY", 3, kNorth),
       {{kMain, 18}, {kNorth, 11}, {sample::kHarborOutletId, 6}}, kInspection, kNorth, 0},
      {"to transit without a store: Main", move_body(kDriver, "INVENTORY", kRepair, 18),
       {{kMain, 0}, {kNorth, 11}, {sample::kHarborOutletId, 6}}, kRepair, kMain, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = api().send("POST", kMove, sample::kStaffId, c.body);
    // Stops the test at a failed move, since the numbers of the later cases would no longer hold.
    ASSERT_EQ(reply.status, 201) << reply.body;
    // Transit movements carry the login name, whereas the stock ledger shows the display name.
    EXPECT_EQ(reply.json()["actor"], "sam.staff");
    EXPECT_EQ(reply.json()["movement_id"], reply.json()["id"]);
    EXPECT_EQ(reply.json()["product_id"], kDriver);
    EXPECT_EQ(stock_of(kDriver), c.stock);
    EXPECT_EQ(held(kDriver, c.place, c.store), c.held);
  }
  auto north = api().get("/api/v1/transit/movements?location_id=" + kNorth, sample::kStaffId).json();
  // North's own sample move and the three made here, newest first.
  ASSERT_EQ(north.size(), 4u);
  // The move back to stock was North's latest; the fourth case ran at Main and must not appear in
  // this list.
  EXPECT_EQ(north[0]["destination"], "INVENTORY");
}

TEST_F(TransitTest, OfTwoMovesOfTheLastUnitOnePasses) {
  // Leaves Main with one unit of the multimeter's 24.
  ASSERT_EQ(api().send("POST", kMove, sample::kStaffId, move_body(kMultimeter, "INVENTORY", kRepair, 23)).status, 201);
  // A client for each thread, so the two requests do not share the fixture's client.
  ApiClient first(server(), minter());
  ApiClient second(server(), minter());
  Reply replies[2];
  // The two moves differ in user and destination, so what they compete for is the last unit in
  // Main's stock and not a balance row. Each thread writes its own element of the array.
  std::thread a([&] { replies[0] = first.send("POST", kMove, sample::kStaffId, move_body(kMultimeter, "INVENTORY", kRepair, 1)); });
  std::thread b([&] { replies[1] = second.send("POST", kMove, sample::kAdminId, move_body(kMultimeter, "INVENTORY", kWarranty, 1)); });
  // Both threads must end before the replies are read, and before the locals they hold by
  // reference go out of scope.
  a.join();
  b.join();
  // Either move may win, so the statuses are compared without regard to order.
  std::multiset<int> statuses = {replies[0].status, replies[1].status};
  EXPECT_EQ(statuses, (std::multiset<int>{201, 409}));
  // Had both moves passed, the stock would have gone below 0 or a unit would have been counted
  // twice.
  EXPECT_EQ(stock_of(kMultimeter)[kMain], 0);
  // The 24 units that left stock plus the 3 the sample data already held in these two places,
  // whichever of them got the last one.
  EXPECT_EQ(held(kMultimeter, kRepair) + held(kMultimeter, kWarranty), 27);
}

TEST_F(TransitTest, ATransferMovesStockBetweenTwoStoresForGood) {
  const std::string kTransfers = "/api/v1/locations/transfers";
  // The quantity is raw JSON so that 2.5 can be sent, and a null note is left out of the body
  // altogether.
  auto body = [&](const std::string& from, const std::string& to, nlohmann::json quantity, nlohmann::json note = nullptr) {
    nlohmann::json sent = {{"product_id", kDriver}, {"from_location_id", from}, {"to_location_id", to}, {"quantity", quantity}};
    if (!note.is_null()) sent["note"] = note;
    return sent;
  };
  struct Case {
    const char* name;
    nlohmann::json body;
    int status;
    std::string error;
  };
  // The refusals run before the good transfer and must leave Main with its 18 units, or that
  // transfer would fail. 19 is one more than Main holds, and 501 characters are one more than a
  // note may have.
  const Case cases[] = {
      {"the same store twice", body(kMain, kMain, 1), 422, "validation_error"},
      {"0 units", body(kMain, kNorth, 0), 422, "validation_error"},
      {"2.5 units", body(kMain, kNorth, 2.5), 422, "validation_error"},
      {"more than the source holds", body(kMain, kNorth, 19), 409, "INSUFFICIENT_INVENTORY"},
      {"a note of 501 characters", body(kMain, kNorth, 1, std::string(501, 'n')), 422, "validation_error"},
      {"a store of no workspace", body(kMain, "5eed0000-0000-4000-8000-00000000ffff", 1), 422, "validation_error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = api().send("POST", kTransfers, sample::kStaffId, c.body);
    EXPECT_EQ(reply.status, c.status) << reply.body;
    EXPECT_EQ(reply.json()["error"], c.error);
  }
  // Both limits at once: the whole stock of 18 and a note of exactly 500 characters.
  Reply done = api().send("POST", kTransfers, sample::kStaffId, body(kMain, kNorth, 18, std::string(500, 'n')));
  ASSERT_EQ(done.status, 201) << done.body;
  // North gets 12 + 18 = 30, the outlet keeps its 6, and Main stays in the list with 0 rather than
  // dropping out.
  EXPECT_EQ(stock_of(kDriver), (std::map<std::string, std::int64_t>{{kMain, 0}, {kNorth, 30}, {sample::kHarborOutletId, 6}}));
}

// Two kinds of refusal: a member who may only read gets 403 in the own workspace, and a caller in
// Northwind gets 404 for what belongs to Harbor, the same answer as for something that does not
// exist.
TEST_F(TransitTest, ReadOnlyMembersAndOtherWorkspacesAreRefused) {
  struct Case {
    const char* name;
    std::string user;
    httplib::Headers headers;
    std::string method;
    std::string path;
    nlohmann::json body;
    int status;
  };
  // The read-only requests are otherwise in order, so the 403 can only come from the role. In the
  // last case the product is Northwind's own, so the 404 must come from the destination; the case
  // before it has the two the other way round.
  const Case cases[] = {
      {"a read-only create", sample::kReadOnlyId, {}, "POST", kLocations, {{"name", "X"}}, 403},
      {"a read-only rename", sample::kReadOnlyId, {}, "PUT", kLocations + "/" + kWarranty, {{"name", "X"}}, 403},
      {"a read-only delete", sample::kReadOnlyId, {}, "DELETE", kLocations + "/" + kWarranty, nullptr, 403},
      {"a read-only move", sample::kReadOnlyId, {}, "POST", kMove, move_body(kDriver, "INVENTORY", kRepair, 1), 403},
      {"a read-only transfer", sample::kReadOnlyId, {}, "POST", "/api/v1/locations/transfers",
       {{"product_id", kDriver}, {"from_location_id", kMain}, {"to_location_id", kNorth}, {"quantity", 1}}, 403},
      {"another workspace's location", sample::kTwoWorkspacesId, kInNorthwind, "PUT", kLocations + "/" + kWarranty,
       {{"name", "X"}}, 404},
      {"another workspace's product", sample::kTwoWorkspacesId, kInNorthwind, "POST", kMove,
       move_body(kDriver, "INVENTORY", sample::kNorthwindRepairId, 1), 404},
      {"another workspace's location as the destination", sample::kTwoWorkspacesId, kInNorthwind, "POST", kMove,
       move_body(sample::kNorthwindFrameId, "INVENTORY", kRepair, 1), 404},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = api().send(c.method, c.path, c.user, c.body.is_null() ? std::nullopt : std::optional(c.body), c.headers);
    EXPECT_EQ(reply.status, c.status) << reply.body;
  }
  EXPECT_TRUE(api().get(kBalances, sample::kTwoWorkspacesId, kInNorthwind).json().empty());
  // Harbor still has the three balance rows of its sample data, so none of the refused moves added
  // one.
  EXPECT_EQ(api().get(kBalances, sample::kReadOnlyId).json().size(), 3u);
}

}  // namespace
}  // namespace qmh::service::testing
