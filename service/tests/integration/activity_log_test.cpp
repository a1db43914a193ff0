// The activity log: the sample history, writes appending their entry with
// their actor inside their own transaction, the limit's bounds, and the
// workspace boundary.
#include <ctime>
#include <functional>
#include <string>

#include "clock.h"
#include "rest/commerce/sample_commerce.h"
#include "rest/insights/sample_insights.h"
#include "rest/inventory/sample_inventory.h"
#include "rest/invoices/sample_invoices.h"
#include "rest/transit/sample_transit.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using ActivityLogTest = StandInTest;

const std::string kLog = "/api/v1/activity-log";
const std::string kInvoices = "/api/v1/invoices";
// Picks the workspace a request acts in; log_of sends no such header unless a test passes one.
const httplib::Headers kNorthwind = {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}};

// EXPECT rather than ASSERT, because a gtest ASSERT needs a function returning void; after a wrong
// status the body is still parsed. The query goes onto the path as it is, so it must bring its own
// question mark.
nlohmann::json log_of(const std::string& user_id, const std::string& query = "", httplib::Headers headers = {}) {
  Reply reply = StandInTest::api().get(kLog + query, user_id, std::move(headers));
  EXPECT_EQ(reply.status, 200) << reply.body;
  return reply.json();
}

nlohmann::json draft_body() {
  // The first ten characters of the ISO timestamp are its date. Both dates of the invoice use it,
  // so the draft is not due before its own day.
  std::string today = iso_utc(std::time(nullptr)).substr(0, 10);
  return {{"invoice_date", today},
          {"due_date", today},
          {"location_id", sample::kHarborMainStoreId},
          {"snapshot_customer_name", "Ozama Facilities"},
          {"line_items",
           {{{"tenant_inventory_id", sample::kImpactDriverId},
             {"snapshot_product_name", "Cordless Impact Driver"},
             {"unit_price", 189.99},
             {"quantity", 1}}}}};
}

// Each call adds one log entry under user_id, which the tests below rely on when they work out
// sizes.
nlohmann::json create_draft(const std::string& user_id) {
  Reply created = StandInTest::api().send("POST", kInvoices, user_id, draft_body());
  EXPECT_EQ(created.status, 201) << created.body;
  return created.json();
}

TEST_F(ActivityLogTest, TheSampleHistoryIsNewestFirstWithItsActors) {
  auto log = log_of(sample::kReadOnlyId);
  ASSERT_TRUE(log.is_array());
  // The count is exact, so the test has to start from the untouched sample data; entries left by
  // another test would break it.
  ASSERT_EQ(log.size(), static_cast<std::size_t>(sample::kHarborActivityCount + sample::kHarborSiteActivityCount));
  // Starts at 1 so that log[i - 1] exists. The timestamps are compared as text, which follows time
  // order as long as they share one fixed-width ISO form; equal times are allowed.
  for (std::size_t i = 1; i < log.size(); ++i)
    EXPECT_GE(log[i - 1]["created_at"].get<std::string>(), log[i]["created_at"].get<std::string>());

  // Returns a copy of the first match, which is that actor's newest entry given the order checked
  // above. Without a match it returns a null value whose fields also read as null, so a check for
  // a null actor_name would pass by itself; the checks on entity or action next to it catch that
  // case.
  auto by_actor = [&](const std::string& identity) {
    for (const auto& entry : log)
      if (entry["actor_identity"] == identity) return entry;
    return nlohmann::json();
  };
  auto api_key = by_actor(sample::kApiKeyActor);
  EXPECT_TRUE(api_key["actor_name"].is_null());
  EXPECT_EQ(api_key["entity_type"], "ProductCategory");
  EXPECT_EQ(api_key["entity_label"], "Power tools");
  // The identity stays in the entry after the user is gone; only the name can no longer be given.
  auto deleted = by_actor(sample::kDeletedUserId);
  EXPECT_TRUE(deleted["actor_name"].is_null());
  EXPECT_EQ(deleted["action"], "status_change");
  EXPECT_EQ(by_actor(sample::kOwnerId)["entity_label"], "QMH-1042");
  EXPECT_EQ(by_actor(sample::kOwnerId)["entity_type"], "TenantInventory");
}

TEST_F(ActivityLogTest, AnInvoiceAndItsStatusChangeAreLoggedNewestFirstWithTheirActor) {
  // Taken before any write to Harbor, so that the comparison at the end shows the other
  // workspace's log unchanged by them.
  auto before_northwind = log_of(sample::kTwoWorkspacesId, "", kNorthwind);
  auto invoice = create_draft(sample::kStaffId);
  std::string id = invoice["id"];
  // A different user from the one who created the draft, so that an entry credited to the wrong
  // actor shows up.
  Reply issued = api().send("POST", kInvoices + "/" + id + "/status", sample::kAdminId, nlohmann::json{{"status", "sent"}});
  ASSERT_EQ(issued.status, 200) << issued.body;

  auto log = log_of(sample::kReadOnlyId);
  // Two more than the sample history: one entry for the create and one for the status change.
  ASSERT_EQ(log.size(), static_cast<std::size_t>(sample::kHarborActivityCount + sample::kHarborSiteActivityCount + 2));
  struct Expected {
    const char* action;
    const char* actor_identity;
    const char* actor_name;
  };
  // Listed newest first like the log, so index i here matches log[i] although the create happened
  // first.
  const Expected newest[] = {{"status_change", sample::kAdminId, "Adam Admin"},
                             {"create", sample::kStaffId, "Sam Staff"}};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(newest[i].action);
    EXPECT_EQ(log[i]["action"], newest[i].action);
    EXPECT_EQ(log[i]["actor_identity"], newest[i].actor_identity);
    EXPECT_EQ(log[i]["actor_name"], newest[i].actor_name);
    EXPECT_EQ(log[i]["entity_type"], "Invoice");
    EXPECT_EQ(log[i]["entity_id"], id);
    EXPECT_EQ(log[i]["entity_label"], invoice["invoice_number"]);
  }
  EXPECT_EQ(log_of(sample::kTwoWorkspacesId, "", kNorthwind), before_northwind);
}

// The first record of a list answer (a bare array or {items}) in that status.
nlohmann::json first_in_status(const std::string& path, const std::string& status) {
  auto answer = StandInTest::api().get(path, sample::kReadOnlyId).json();
  // Both arms refer into the local answer, so nothing is copied. An object without items gives a
  // null value, which has no elements, and the search ends in the failure below.
  for (const auto& record : answer.is_array() ? answer : answer["items"])
    if (record["status"] == status) return record;
  // ADD_FAILURE records the failure and carries on. The caller then gets an empty object, and
  // reading its id as a string throws, which ends the test there.
  ADD_FAILURE() << "no " << status << " record at " << path;
  return nlohmann::json::object();
}

TEST_F(ActivityLogTest, EveryKindOfWriteAppendsItsEntry) {
  const std::string pending_invoice = "5eed0000-0000-4000-8000-0000000f0002";
  // This number, the waiver and the return are read before the table is built, because their ids
  // and numbers go into its paths and expected labels.
  auto invoice_number = api().get(kInvoices + "/" + pending_invoice, sample::kReadOnlyId).json()["invoice_number"];
  auto waiver = first_in_status("/api/v1/waivers", "pending");
  auto received = first_in_status("/api/v1/returns", "received");
  // Returns the write as a closure instead of performing it. The loop must run each write just
  // before reading the newest entry; if they ran while the table was being built, every entry
  // would already be there at the first check. The capture is by copy because the paths and bodies
  // are temporaries that are gone by then.
  auto send = [](const std::string& method, const std::string& path, const nlohmann::json& body) {
    return [=] { return StandInTest::api().send(method, path, sample::kStaffId, body); };
  };
  nlohmann::json product = {{"sku", "LOG-1"}, {"condition", "NEW"}, {"price", "12.50"}, {"quantity", 4},
                            {"category_id", nullptr}, {"sales_description", "Brass Gizmo"}};
  struct Case {
    const char* name;
    std::function<Reply()> write;
    std::string entity_type;
    nlohmann::json entity_id;  // null: the one the answer names
    // JSON rather than a string, so that numbers read from earlier answers can be used as they
    // come.
    nlohmann::json entity_label;
    const char* action;
  };
  // The label is the record's own short name after the write: the SKU for a product, not its
  // description, and the new name "Drivers" for the renamed category. An action on part of a
  // record is logged against the record itself, so a payment names its invoice and generated
  // serials name their product.
  const Case cases[] = {
      {"a product created", send("POST", "/api/v1/products", product), "TenantInventory", nullptr, "LOG-1", "create"},
      {"units received", send("POST", "/api/v1/products/" + std::string(sample::kImpactDriverId) + "/receive",
                              {{"quantity", 2}}),
       "TenantInventory", sample::kImpactDriverId, "QMH-1042", "receive"},
      {"serials generated", send("POST", "/api/v1/products/" + std::string(sample::kImpactDriverId) + "/serials/generate",
                                 {{"count", 1}}),
       "TenantInventory", sample::kImpactDriverId, "QMH-1042", "update"},
      {"a category renamed", send("PUT", "/api/v1/categories/" + std::string(sample::kPowerToolsCategoryId),
                                  {{"name", "Drivers"}}),
       "ProductCategory", sample::kPowerToolsCategoryId, "Drivers", "update"},
      {"a customer created", send("POST", "/api/v1/customers", {{"name", "Rosa Vidal"}}), "Customer", nullptr,
       "Rosa Vidal", "create"},
      {"a payment", send("POST", kInvoices + "/" + pending_invoice + "/payments",
                         {{"amount", 10}, {"paid_at", iso_utc(std::time(nullptr)).substr(0, 10)}, {"method", "Card"}}),
       "Invoice", pending_invoice, invoice_number, "payment"},
      {"a waiver voided", send("POST", "/api/v1/waivers/" + waiver["id"].get<std::string>() + "/void",
                               {{"reason", "Wrong customer"}}),
       "Waiver", waiver["id"], waiver["waiver_number"], "void"},
      {"a return's status step", send("POST", "/api/v1/returns/" + received["id"].get<std::string>() + "/status",
                                      {{"status", "pending-inspection"}}),
       "Return", received["id"], received["return_number"], "status_change"},
      {"a transit location created", send("POST", "/api/v1/transit/locations", {{"name", "Dock 9"}}),
       "TransitLocation", nullptr, "Dock 9", "create"},
      {"units moved into transit", send("POST", "/api/v1/transit/move",
                                        {{"tenant_inventory_id", sample::kImpactDriverId}, {"source", "INVENTORY"},
                                         {"destination", sample::kHarborRepairId}, {"quantity", 1}}),
       "TenantInventory", sample::kImpactDriverId, "QMH-1042", "transit_move"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = c.write();
    ASSERT_LT(reply.status, 300) << reply.body;
    // With a limit of 1 the answer holds just the latest entry. This works only because reading
    // the log adds no entry of its own.
    auto newest = log_of(sample::kReadOnlyId, "?limit=1")[0];
    EXPECT_EQ(newest["entity_type"], c.entity_type);
    // A created record has no id until the write answers, so a null in the table means the id in
    // the reply.
    EXPECT_EQ(newest["entity_id"], c.entity_id.is_null() ? reply.json()["id"] : c.entity_id);
    EXPECT_EQ(newest["entity_label"], c.entity_label);
    EXPECT_EQ(newest["action"], c.action);
    EXPECT_EQ(newest["actor_name"], "Sam Staff");
  }
}

TEST_F(ActivityLogTest, ARefusedWriteLeavesNoEntry) {
  // The whole log is kept, not only its size, so a changed entry would be noticed as well as an
  // added one.
  auto before = log_of(sample::kReadOnlyId);
  // Paid is reached by payments only: the change is refused after the invoice was read.
  Reply refused = api().send("POST", kInvoices + "/5eed0000-0000-4000-8000-0000000f0002/status", sample::kStaffId,
                             nlohmann::json{{"status", "paid"}});
  // Stops here if the write went through, since an unchanged log would then prove nothing about
  // refusals.
  ASSERT_EQ(refused.status, 409) << refused.body;
  EXPECT_EQ(log_of(sample::kReadOnlyId), before);
}

TEST_F(ActivityLogTest, AnotherWorkspacesEntriesNeverShow) {
  auto northwind = log_of(sample::kTwoWorkspacesId, "", kNorthwind);
  ASSERT_EQ(northwind.size(), 1u);
  EXPECT_EQ(northwind[0]["actor_name"], "Max Multi");
  // The same user reads both logs and only the header differs, so what separates the entries is
  // the workspace and not the caller.
  for (const auto& entry : log_of(sample::kTwoWorkspacesId, "", {{"X-Tenant-ID", sample::kHarborWorkspaceId}}))
    EXPECT_NE(entry["entity_id"], northwind[0]["entity_id"]);
  // A caller from outside the workspace is refused outright rather than shown an empty list.
  EXPECT_EQ(api().get(kLog, sample::kOwnerId, kNorthwind).status, 403);
}

TEST_F(ActivityLogTest, ALargeDesignSavedOftenKeepsTheLogSmall) {
  const std::string site = std::string("/api/v1/sites/") + sample::kLiveSiteId;
  // 50 sections of 20,000 characters make 1,000,000 bytes of text before any JSON around them,
  // which is why the size recorded in the diff must come out above 1,000,000.
  auto design = [](char fill) {
    nlohmann::json sections = nlohmann::json::array();
    for (int s = 0; s < 50; ++s) sections.push_back({{"id", "text-" + std::to_string(s)}, {"type", "rich_text"}, {"body", std::string(20000, fill)}});
    return nlohmann::json::array({{{"id", "home"}, {"slug", ""}, {"title", "Home"}, {"kind", "home"}, {"sections", sections}}});
  };
  // Each save sends the row_version that the previous answer returned, beginning with 3.
  std::int64_t version = 3;
  // The fill alternates between 'b' on even saves and 'a' on odd ones, so the pages really change
  // each time. The phone's last two digits are 10 + save, so the sixth save, number 5, ends in 15.
  for (int save = 0; save < 6; ++save) {
    Reply saved = api().send("PUT", site, sample::kAdminId,
                             nlohmann::json{{"pages", design(save % 2 ? 'a' : 'b')}, {"contact_phone", "+1 207 555-01" + std::to_string(10 + save)},
                                            {"row_version", version}});
    // Only the first 300 characters are printed, since the answer may carry the whole design.
    ASSERT_EQ(saved.status, 200) << saved.body.substr(0, 300);
    version = saved.json()["row_version"];
  }
  // Read without log_of because the size of the raw body is what matters; the limit of 200 brings
  // in all six saves.
  Reply read = api().get(kLog + "?limit=200", sample::kReadOnlyId);
  ASSERT_EQ(read.status, 200);
  // Six saves of a 1 MB design: the whole answer is a few kilobytes.
  EXPECT_LT(read.body.size(), 64u * 1024);
  auto newest = read.json()[0];
  EXPECT_EQ(newest["entity_type"], "Site");
  // A short field is logged with its value, while the pages are replaced on both sides by a marker
  // that keeps only facts such as their size in bytes.
  EXPECT_EQ(newest["diff"]["after"]["contact_phone"], "+1 207 555-0115");
  EXPECT_EQ(newest["diff"]["before"]["pages"]["truncated"], true);
  EXPECT_GT(newest["diff"]["after"]["pages"]["bytes"].get<std::int64_t>(), 1000000);
}

TEST_F(ActivityLogTest, TheLimitIsBounded) {
  // 26 entries in all: one more than the default.
  for (int i = sample::kHarborActivityCount + sample::kHarborSiteActivityCount; i < 26; ++i) create_draft(sample::kStaffId);
  struct Case {
    const char* query;
    std::size_t entries;
  };
  // With 26 entries stored, no limit gives the default of 25, and the highest allowed limit, 200,
  // gives them all.
  const Case answered[] = {{"", 25}, {"?limit=1", 1}, {"?limit=200", 26}};
  for (const auto& c : answered) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(log_of(sample::kReadOnlyId, c.query).size(), c.entries);
  }
  // The limit cuts from the old end: a single entry is the same one that heads the default answer.
  EXPECT_EQ(log_of(sample::kReadOnlyId, "?limit=1")[0], log_of(sample::kReadOnlyId)[0]);
  // 0 and 201 lie just outside the accepted range of 1 to 200. An empty value is refused too, not
  // treated as if the limit were absent.
  for (const char* refused : {"?limit=0", "?limit=201", "?limit=-1", "?limit=abc", "?limit=", "?limit=2.5"}) {
    SCOPED_TRACE(refused);
    Reply reply = api().get(kLog + refused, sample::kReadOnlyId);
    EXPECT_EQ(reply.status, 422) << reply.body;
    EXPECT_EQ(reply.json()["details"]["field"], "limit");
  }
}

}  // namespace
}  // namespace qmh::service::testing
