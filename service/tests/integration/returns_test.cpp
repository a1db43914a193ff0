// Returns: a store's list, creates against issued invoices with the units
// still returnable counted per product, the exchange's replacement taken
// from stock at once, the inspection states with hold, completion moving
// stock once, deleting a received return, numbers under simultaneous
// creates, roles and the workspace boundary; and the older screens' shapes.
#include <set>
#include <thread>

#include "rest/inventory/sample_inventory.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using ReturnsTest = StandInTest;

const std::string kReturns = "/api/v1/returns";
const std::string kMainStore = sample::kHarborMainStoreId;
const std::string kNorth = sample::kNorthBranchId;
// Harbor Main Store: 3 multimeters, sent; 1 floor jack, e-mailed. The draft and the cancelled invoice.
const std::string kMultimeterInvoice = "5eed0000-0000-4000-8000-0000000f0002";
// This invoice has a single unit to return, so it supports one return per reset.
const std::string kJackInvoice = "5eed0000-0000-4000-8000-0000000f0003";
const std::string kDraftInvoice = "5eed0000-0000-4000-8000-0000000f0001";
const std::string kCancelledInvoice = "5eed0000-0000-4000-8000-0000000f0007";
const std::string kMultimeter = "5eed0000-0000-4000-8000-00000000d006";
const std::string kJack = "5eed0000-0000-4000-8000-00000000d004";
const std::string kGloves = "5eed0000-0000-4000-8000-00000000d005";
const std::string kNorthwindInvoice = "5eed0000-0000-4000-8000-0000000f0101";

// A create body as the older screens send it. The snapshot values differ from those on the
// invoice, so a record that merely echoed them would fail the snapshot test. The quantity is JSON
// rather than an integer, so that a case can send 1.5.
nlohmann::json body_for(const std::string& invoice, const std::string& product, nlohmann::json quantity,
                        const std::string& action = "return") {
  return {{"invoice_id", invoice},
          {"tenant_inventory_id", product},
          {"action_type", action},
          {"snapshot_invoice_number", "INV-X"},
          {"snapshot_invoice_date", "2026-01-01"},
          {"snapshot_customer_name", "Someone Else"},
          {"snapshot_customer_email", nullptr},
          {"snapshot_customer_phone", nullptr},
          {"snapshot_product_name", "Anything"},
          {"snapshot_unit_price", 1},
          {"purchased_quantity", nullptr},
          {"returned_quantity", quantity},
          {"replacement_product_id", nullptr},
          {"replacement_quantity", nullptr},
          {"replacement_unit_price", nullptr},
          {"notes", "Reason: Defective\nResolution: Store credit"}};
}

// Gives back one multimeter in exchange for the replacement. The replacement's unit price stays
// null, leaving the server to fill it in.
nlohmann::json exchange_for(const std::string& replacement, std::int64_t quantity) {
  auto body = body_for(kMultimeterInvoice, kMultimeter, 1, "exchange");
  body["replacement_product_id"] = replacement;
  body["replacement_quantity"] = quantity;
  return body;
}

// Creates as staff and returns the record. The status is checked with EXPECT because ASSERT works
// only in functions that return void, so after a refusal the caller goes on with the error body.
nlohmann::json create(const nlohmann::json& body) {
  Reply reply = StandInTest::api().send("POST", kReturns, sample::kStaffId, body);
  EXPECT_EQ(reply.status, 201) << reply.body;
  return reply.json();
}

// Asks for one status change and hands back the reply unchecked, since several tests want the
// refusal.
Reply move(const nlohmann::json& record, const std::string& status, const std::string& user = sample::kStaffId) {
  return StandInTest::api().send("POST", kReturns + "/" + record["id"].get<std::string>() + "/status", user,
                                 nlohmann::json{{"status", status}});
}

// Walks a return through the statuses in order. A refused step ends this helper, but not the test
// that called it.
void move_through(const nlohmann::json& record, std::initializer_list<const char*> statuses) {
  for (const char* status : statuses) ASSERT_EQ(move(record, status).status, 200) << status;
}

// Units of a product at one store, read through the product itself. A store without an entry
// counts as 0.
std::int64_t units_at(const std::string& product, const std::string& location) {
  auto product_record = StandInTest::api().get("/api/v1/products/" + product, sample::kStaffId).json();
  for (const auto& entry : product_record["stock_by_location"])
    if (entry["location_id"] == location) return entry["quantity"];
  return 0;
}

// The statuses of a store's returns in the order the list gives them, so comparing the result
// checks order as well as content. It reads as the read-only user, who may see returns.
std::vector<std::string> statuses_at(const std::string& location) {
  Reply reply = StandInTest::api().get(kReturns + "?location_id=" + location, sample::kReadOnlyId);
  EXPECT_EQ(reply.status, 200) << reply.body;
  std::vector<std::string> statuses;
  for (const auto& record : reply.json()) statuses.push_back(record["status"]);
  return statuses;
}

TEST_F(ReturnsTest, TheSamplesCoverEveryStatusNewestFirstByStore) {
  EXPECT_EQ(statuses_at(kNorth), (std::vector<std::string>{"received", "pending-inspection", "needs-repair", "damaged", "hold"}));
  EXPECT_EQ(statuses_at(sample::kHarborOutletId), (std::vector<std::string>{"restock-candidate", "return-complete"}));
  // The main store starts without returns. Other tests depend on this: whatever they find there,
  // they created themselves.
  EXPECT_TRUE(statuses_at(kMainStore).empty());
  auto all = api().get(kReturns, sample::kReadOnlyId).json();
  // The five returns of the north branch and the two of the outlet.
  ASSERT_EQ(all.size(), 7u);
  // In a number such as RMA-2026-0001 the first nine characters are the prefix and year, so
  // position 9 is where the counter starts.
  EXPECT_EQ(all[0]["return_number"].get<std::string>().substr(9), "0001");
  EXPECT_EQ(all[0]["snapshot_customer_name"], "Yaque Machinery");
  EXPECT_EQ(all[0]["location_id"], kNorth);
  // An unknown store is an error, not an empty list.
  EXPECT_EQ(api().get(kReturns + "?location_id=nowhere", sample::kReadOnlyId).status, 422);
}

TEST_F(ReturnsTest, TheActivityViewKeepsEachReturnsFiguresInTheListsOrder) {
  const std::vector<std::string> members = {"id", "action_type", "invoice_id", "representative_id", "snapshot_unit_price", "returned_quantity", "created_at"};
  // Runs for the whole workspace and for one store. The filter starts with "&" because it follows
  // "view=" in the address.
  for (const std::string& query : {std::string(), "&location_id=" + kNorth}) {
    SCOPED_TRACE(query);
    // A view name the server does not know is refused instead of falling back to the full list.
    EXPECT_EQ(api().get(kReturns + "?view=details" + query, sample::kReadOnlyId).status, 422);
    // Without a view the filter comes first, so its "&" is cut off and "?" put in its place:
    // "&location_id=x" becomes "?location_id=x".
    auto full = api().get(kReturns + (query.empty() ? "" : "?" + query.substr(1)), sample::kReadOnlyId).json();
    auto activity = api().get(kReturns + "?view=activity" + query, sample::kReadOnlyId).json();
    ASSERT_FALSE(full.empty());
    ASSERT_EQ(activity.size(), full.size());
    for (std::size_t i = 0; i < full.size(); ++i) {
      // The right number of members, together with each expected one being present, means the
      // entry holds exactly these. A member added to the view must be added to the list above.
      ASSERT_EQ(activity[i].size(), members.size()) << activity[i].dump();
      for (const auto& member : members) EXPECT_EQ(activity[i].at(member), full[i].at(member)) << member;
    }
  }
}

TEST_F(ReturnsTest, AReturnTakesItsInvoicesSnapshotsStoreAndRepresentative) {
  // Asks for 2 of the 3 units sold and sends made-up snapshots; the lines below expect the
  // invoice's own data instead.
  auto record = create(body_for(kMultimeterInvoice, kMultimeter, 2));
  EXPECT_EQ(record["status"], "received");
  EXPECT_EQ(record["action_type"], "return");
  EXPECT_EQ(record["snapshot_customer_name"], "Malecon Auto Repair");
  EXPECT_EQ(record["snapshot_product_name"], "Digital Multimeter Pro");
  // Money comes back as text with two decimals. The body sent the number 1, so this price has to
  // come from the invoice.
  EXPECT_EQ(record["snapshot_unit_price"], "64.99");
  // Sent as null, and filled with the quantity on the invoice line.
  EXPECT_EQ(record["purchased_quantity"], 3);
  EXPECT_EQ(record["location_id"], kMainStore);
  // Checks that the member is there, whatever its value; it may be null when the invoice has no
  // representative.
  EXPECT_TRUE(record.contains("representative_id"));
  EXPECT_EQ(record["notes"], "Reason: Defective\nResolution: Store credit");
  // The year in the number is the year of the return's own created_at: a return created in 2026
  // starts with "RMA-2026-".
  EXPECT_EQ(record["return_number"].get<std::string>().substr(0, 9),
            "RMA-" + record["created_at"].get<std::string>().substr(0, 4) + "-");
  EXPECT_EQ(record["row_version"], 1);
  EXPECT_EQ(statuses_at(kMainStore), (std::vector<std::string>{"received"}));
}

// One refused create. The message is a std::string because two of the texts are put together at
// run time, from an invoice number and a product id.
struct Refusal {
  const char* name;
  nlohmann::json body;
  int status;
  std::string message;
};

TEST_F(ReturnsTest, CreatesAreRefusedWithTheAppsTexts) {
  // Takes 2 of the 3 multimeters, so exactly 1 is left. Asking for 2 more is then too many, while
  // the exchange cases, which ask for 1, get past the quantity check and fail on their
  // replacement.
  std::string number = create(body_for(kMultimeterInvoice, kMultimeter, 2))["snapshot_invoice_number"];
  // A missing invoice, another workspace's invoice and a product that is not on the invoice all
  // get the same text, so the answer does not tell them apart.
  const Refusal cases[] = {
      {"no such invoice", body_for("nope", kMultimeter, 1), 422, "Linked invoice is required."},
      {"another workspace's invoice", body_for(kNorthwindInvoice, kMultimeter, 1), 422, "Linked invoice is required."},
      {"a product not on the invoice", body_for(kMultimeterInvoice, kJack, 1), 422, "Linked invoice is required."},
      {"a draft", body_for(kDraftInvoice, sample::kImpactDriverId, 1), 422, "Drafts and cancelled invoices can’t be returned."},
      {"a cancelled invoice", body_for(kCancelledInvoice, "5eed0000-0000-4000-8000-00000000d003", 1), 422,
       "Drafts and cancelled invoices can’t be returned."},
      {"no units", body_for(kMultimeterInvoice, kMultimeter, 0), 422, "Return at least one unit."},
      {"half a unit", body_for(kMultimeterInvoice, kMultimeter, 1.5), 422, "Return at least one unit."},
      {"more than is left", body_for(kMultimeterInvoice, kMultimeter, 2), 422,
       "Only 1 unit is still eligible for return on " + number + "."},
      {"an exchange without replacement", body_for(kMultimeterInvoice, kMultimeter, 1, "exchange"), 422,
       "Choose the replacement product."},
      {"a replacement of another workspace", exchange_for(sample::kNorthwindFrameId, 1), 422,
       "Product " + std::string(sample::kNorthwindFrameId) + " isn’t in this store’s inventory."},
  };
  for (const auto& refusal : cases) {
    Reply reply = api().send("POST", kReturns, sample::kStaffId, refusal.body);
    EXPECT_EQ(reply.status, refusal.status) << refusal.name << ": " << reply.body;
    // A reply without a message reads as empty text and fails the comparison instead of throwing,
    // so the remaining cases still run.
    EXPECT_EQ(reply.json().value("message", ""), refusal.message) << refusal.name;
  }
  // Only the return made at the start exists; no refused create was stored.
  EXPECT_EQ(statuses_at(kMainStore).size(), 1u);
}

TEST_F(ReturnsTest, AnExchangeTakesItsReplacementAtOnceAndDeletingGivesItBack) {
  std::int64_t before = units_at(kGloves, kMainStore);
  // One unit more than the store holds. The refusal must take nothing, not even the units that are
  // there.
  auto short_of_stock = api().send("POST", kReturns, sample::kStaffId, exchange_for(kGloves, before + 1));
  EXPECT_EQ(short_of_stock.status, 409) << short_of_stock.body;
  EXPECT_EQ(short_of_stock.json()["message"], "Only " + std::to_string(before) + " Safety Gloves, Large in stock for the exchange.");
  EXPECT_EQ(units_at(kGloves, kMainStore), before);

  auto exchange = create(exchange_for(kGloves, 2));
  EXPECT_EQ(exchange["action_type"], "exchange");
  EXPECT_EQ(exchange["replacement_quantity"], 2);
  // The body sent null for this price, so the server has set it.
  EXPECT_EQ(exchange["replacement_unit_price"], "18.75");
  // The replacement leaves the stock when the return is created, before any inspection. The
  // returned multimeter moves later, on completion.
  EXPECT_EQ(units_at(kGloves, kMainStore), before - 2);

  // The exchange is still received, the one state in which a return can be deleted, and its two
  // gloves go back to the store.
  Reply removed = api().send("DELETE", kReturns + "/" + exchange["id"].get<std::string>(), sample::kStaffId);
  EXPECT_EQ(removed.status, 204) << removed.body;
  EXPECT_EQ(units_at(kGloves, kMainStore), before);
  EXPECT_TRUE(statuses_at(kMainStore).empty());
}

TEST_F(ReturnsTest, CompletingRestocksFromRestockAndRepairButNotAWriteOff) {
  std::int64_t before = units_at(kMultimeter, kMainStore);
  // Three returns of one unit each use up the invoice's three multimeters, one for each way to
  // completion.
  auto restock = create(body_for(kMultimeterInvoice, kMultimeter, 1));
  auto repair = create(body_for(kMultimeterInvoice, kMultimeter, 1));
  auto write_off = create(body_for(kMultimeterInvoice, kMultimeter, 1));
  move_through(restock, {"pending-inspection", "restock-candidate", "return-complete"});
  EXPECT_EQ(units_at(kMultimeter, kMainStore), before + 1);
  // A hold leads back to pending inspection, and the return goes on from there. The detour must
  // not affect the stock: this return adds one unit, like the first.
  move_through(repair, {"pending-inspection", "hold", "pending-inspection", "needs-repair", "return-complete"});
  EXPECT_EQ(units_at(kMultimeter, kMainStore), before + 2);
  move_through(write_off, {"pending-inspection", "damaged", "return-complete"});
  // The write-off completes too, but the damaged unit is not put back, so the count stays at two
  // above the start.
  EXPECT_EQ(units_at(kMultimeter, kMainStore), before + 2);

  // Complete is final, so stock moves once.
  for (const char* status : {"return-complete", "hold", "pending-inspection"}) {
    Reply again = move(restock, status);
    EXPECT_EQ(again.status, 409) << status;
    EXPECT_EQ(again.json()["error"], "invalid_transition");
  }
  EXPECT_EQ(units_at(kMultimeter, kMainStore), before + 2);
  // The list is newest first, so this is the write-off. It started at version 1 and moved three
  // times, which makes 4.
  auto done = api().get(kReturns + "?location_id=" + kMainStore, sample::kStaffId).json()[0];
  EXPECT_EQ(done["row_version"], 4);
  EXPECT_FALSE(done["updated_by_name"].is_null());
}

// One refused move: the statuses to pass through first, the status then asked for, and the text
// expected back.
struct Step {
  std::initializer_list<const char*> before;
  const char* to;
  std::string message;
};

TEST_F(ReturnsTest, TheMachineRefusesStepsWithTheAppsTexts) {
  // The texts use display names rather than the status codes: "return-complete" reads as
  // "complete" and "hold" as "on hold". Moving to the status a return already has is refused as
  // well.
  const Step steps[] = {
      {{}, "return-complete", "A return that is received can’t move to complete."},
      {{"pending-inspection"}, "return-complete", "A return that is pending inspection can’t move to complete."},
      {{}, "restock-candidate", "A return that is received can’t move to restock candidate."},
      {{"hold"}, "hold", "A return that is on hold can’t move to on hold."},
      {{"hold"}, "needs-repair", "A return that is on hold can’t move to needs repair."},
  };
  for (const auto& step : steps) {
    // Each step needs a fresh start, because the jack invoice has one unit and a second return
    // against it would be refused.
    ASSERT_EQ(api().control("POST", "reset").status, 200);
    auto record = create(body_for(kJackInvoice, kJack, 1));
    move_through(record, step.before);
    Reply reply = move(record, step.to);
    EXPECT_EQ(reply.status, 409) << step.to;
    EXPECT_EQ(reply.json().value("message", ""), step.message);
  }
  // Uses the multimeter invoice, since the last step above has taken the jack invoice's one unit.
  auto record = create(body_for(kMultimeterInvoice, kMultimeter, 1));
  // A status that does not exist is an invalid value, 422. A known status that cannot be reached
  // from the current one is a conflict, 409.
  EXPECT_EQ(move(record, "shipped").status, 422);
  move_through(record, {"pending-inspection"});
  // One move on from received is enough to rule out deletion.
  Reply not_received = api().send("DELETE", kReturns + "/" + record["id"].get<std::string>(), sample::kStaffId);
  EXPECT_EQ(not_received.status, 409);
  EXPECT_EQ(not_received.json()["message"], "Only returns that are still Received can be deleted.");
}

TEST_F(ReturnsTest, SimultaneousCreatesTakeDistinctNumbers) {
  std::vector<std::thread> threads;
  // Sized before the threads start. Each thread writes its own index only, so they need no lock,
  // and the vectors must not grow while they run.
  std::vector<int> statuses(3);
  std::vector<std::string> numbers(3);
  // The index is captured by value, because the loop changes it while the threads are running. The
  // replies are kept and checked after the join.
  for (int i = 0; i < 3; ++i)
    threads.emplace_back([&, i] {
      Reply reply = api().send("POST", kReturns, sample::kStaffId, body_for(kMultimeterInvoice, kMultimeter, 1));
      statuses[i] = reply.status;
      if (reply.status == 201) numbers[i] = reply.json()["return_number"];
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(statuses, (std::vector<int>{201, 201, 201}));
  // A set drops duplicates, so three entries mean three different numbers. A failed create would
  // leave an empty text, which the status check above has already reported.
  EXPECT_EQ(std::set<std::string>(numbers.begin(), numbers.end()).size(), 3u);
  // All three units are now taken back.
  EXPECT_EQ(api().send("POST", kReturns, sample::kStaffId, body_for(kMultimeterInvoice, kMultimeter, 1)).status, 422);
}

TEST_F(ReturnsTest, ReadOnlyMembersReadButNeverWriteAndOtherWorkspacesAreUnseen) {
  // Made by staff, so that the refusals below concern an existing return and depend on who is
  // asking.
  auto record = create(body_for(kMultimeterInvoice, kMultimeter, 1));
  std::string path = kReturns + "/" + record["id"].get<std::string>();
  EXPECT_EQ(api().send("POST", kReturns, sample::kReadOnlyId, body_for(kMultimeterInvoice, kMultimeter, 1)).status, 403);
  EXPECT_EQ(move(record, "pending-inspection", sample::kReadOnlyId).status, 403);
  EXPECT_EQ(api().send("DELETE", path, sample::kReadOnlyId).status, 403);

  const httplib::Headers in_northwind = {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}};
  // The same user sees Northwind's one return here and not the Harbor return just created.
  auto theirs = api().get(kReturns, sample::kTwoWorkspacesId, in_northwind).json();
  ASSERT_EQ(theirs.size(), 1u);
  EXPECT_EQ(theirs[0]["invoice_id"], kNorthwindInvoice);
  // The user belongs to both workspaces, but a request made in Northwind does not find a Harbor
  // return: 404, as for an unknown id.
  EXPECT_EQ(api().send("POST", path + "/status", sample::kTwoWorkspacesId, nlohmann::json{{"status", "hold"}}, in_northwind).status, 404);
  EXPECT_EQ(api().send("DELETE", path, sample::kTwoWorkspacesId, {}, in_northwind).status, 404);
}

}  // namespace
}  // namespace qmh::service::testing
