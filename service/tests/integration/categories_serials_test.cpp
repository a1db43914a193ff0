// Product categories and store serials: names unique per workspace, no
// deleting a category in use, serial numbers unique and never given twice.
#include <set>

#include "rest/inventory/sample_inventory.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using CategoriesSerialsTest = StandInTest;

const std::string kCategories = "/api/v1/categories";
// The sample product with three serials, 0001 to 0003, which the expected numbers in the tests
// below build on.
const std::string kDriver = std::string("/api/v1/products/") + sample::kImpactDriverId;

// Keeps the order of the reply, so comparing the result with a vector checks the order too. It
// takes the listing and the reply to a generate call alike.
std::vector<std::string> serial_texts(const nlohmann::json& list) {
  std::vector<std::string> texts;
  for (const auto& serial : list) texts.push_back(serial["store_serial"]);
  return texts;
}

// The few fields these tests need; a caller may add more before sending, as the serial test does
// with the model serial.
nlohmann::json product_body(const std::string& sku) {
  return {{"sku", sku}, {"sales_description", "Again"}, {"quantity", 1}, {"price", "1.00"}};
}

TEST_F(CategoriesSerialsTest, CategoriesWithTheirProductCounts) {
  Reply list = api().get(kCategories, sample::kReadOnlyId);
  ASSERT_EQ(list.status, 200);
  ASSERT_EQ(list.json().size(), 6u);
  EXPECT_EQ(list.json()[0]["name"], "Automotive");
  EXPECT_EQ(list.json()[0]["product_count"], 2);

  // The spaces around the name are removed before it is stored, as the next check shows.
  Reply created = api().send("POST", kCategories, sample::kStaffId, nlohmann::json{{"name", "  Garden  "}});
  ASSERT_EQ(created.status, 201) << created.body;
  EXPECT_EQ(created.json()["name"], "Garden");
  EXPECT_EQ(created.json()["product_count"], 0);
  std::string garden = "/api/v1/categories/" + created.json()["id"].get<std::string>();

  struct Case {
    const char* name;
    std::string method;
    std::string path;
    nlohmann::json body;
    const char* user;
    int status;
  };
  // Every case is refused, so the new category keeps its name and row version 1, which the rename
  // after the loop depends on. Names clash whatever their letter case, and an unknown field is
  // refused instead of ignored.
  const Case cases[] = {
      {"the same name in other letters", "POST", kCategories, {{"name", "GARDEN"}}, sample::kStaffId, 409},
      {"a blank name", "POST", kCategories, {{"name", "   "}}, sample::kStaffId, 422},
      {"no name", "POST", kCategories, nlohmann::json::object(), sample::kStaffId, 422},
      {"a name of 81 characters", "POST", kCategories, {{"name", std::string(81, 'g')}}, sample::kStaffId, 422},
      {"renamed onto another", "PUT", garden, {{"name", "power TOOLS"}}, sample::kStaffId, 409},
      {"renamed with a stale version", "PUT", garden, {{"name", "Yard"}, {"row_version", 7}}, sample::kStaffId, 409},
      {"renamed with an unknown field", "PUT", garden, {{"name", "Yard"}, {"owner", "me"}}, sample::kStaffId, 422},
      {"renamed by a reader", "PUT", garden, {{"name", "Yard"}}, sample::kReadOnlyId, 403},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(api().send(c.method, c.path, c.user, c.body).status, c.status);
  }
  // The version sent must be the current one; a successful rename raises it from 1 to 2.
  Reply renamed = api().send("PUT", garden, sample::kStaffId, nlohmann::json{{"name", "Yard"}, {"row_version", 1}});
  ASSERT_EQ(renamed.status, 200) << renamed.body;
  EXPECT_EQ(renamed.json()["row_version"], 2);
  EXPECT_EQ(api().send("DELETE", garden, sample::kStaffId).status, 204);
  // A second delete finds nothing and gives 404, unlike retiring a serial, which gives 204 both
  // times.
  EXPECT_EQ(api().send("DELETE", garden, sample::kStaffId).status, 404);
}

TEST_F(CategoriesSerialsTest, ACategoryInUseStays) {
  std::string power = "/api/v1/categories/" + std::string(sample::kPowerToolsCategoryId);
  Reply refused = api().send("DELETE", power, sample::kOwnerId);
  EXPECT_EQ(refused.status, 409);
  EXPECT_EQ(refused.json()["error"], "category_in_use");
  // The refused delete must leave the link as well: the product still shows its category.
  EXPECT_EQ(api().get(kDriver, sample::kOwnerId).json()["category_name"], "Power tools");
}

TEST_F(CategoriesSerialsTest, CategoriesOfAnotherWorkspaceAreOutOfReach) {
  const std::string frames = "/api/v1/categories/5eed0000-0000-4000-8000-00000000e101";
  // The owner has no access to this category's workspace, so the answer is 404, the same as for an
  // id that does not exist.
  EXPECT_EQ(api().send("PUT", frames, sample::kOwnerId, nlohmann::json{{"name", "Mine now"}}).status, 404);
  EXPECT_EQ(api().send("DELETE", frames, sample::kOwnerId).status, 404);
  // The same name is free in another workspace.
  EXPECT_EQ(api().send("POST", kCategories, sample::kOwnerId, nlohmann::json{{"name", "Frames"}}).status, 201);
  Reply theirs = api().get(kCategories, sample::kTwoWorkspacesId, {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}});
  // Still one: the "Frames" just created went into the owner's own workspace and not into this
  // one.
  ASSERT_EQ(theirs.json().size(), 1u);
  EXPECT_EQ(theirs.json()[0]["product_count"], 1);
}

TEST_F(CategoriesSerialsTest, SerialsAreGeneratedListedAndRetired) {
  Reply listed = api().get(kDriver + "/serials", sample::kReadOnlyId);
  ASSERT_EQ(listed.status, 200);
  EXPECT_EQ(serial_texts(listed.json()),
            (std::vector<std::string>{"SN-QMH1042-0001", "SN-QMH1042-0002", "SN-QMH1042-0003"}));

  std::string first = listed.json()[0]["id"];
  EXPECT_EQ(api().send("DELETE", kDriver + "/serials/" + first, sample::kStaffId).status, 204);
  // Retiring a serial twice succeeds both times, so a client can repeat the request without harm.
  EXPECT_EQ(api().send("DELETE", kDriver + "/serials/" + first, sample::kStaffId).status, 204);
  Reply made = api().send("POST", kDriver + "/serials/generate", sample::kStaffId, nlohmann::json{{"count", 2}});
  ASSERT_EQ(made.status, 201) << made.body;
  // Numbering goes on after the highest number given, so the retired 0001 is not filled again. The
  // listing below then holds four: five made, one retired.
  EXPECT_EQ(serial_texts(made.json()), (std::vector<std::string>{"SN-QMH1042-0004", "SN-QMH1042-0005"}));
  EXPECT_EQ(serial_texts(api().get(kDriver + "/serials", sample::kStaffId).json()),
            (std::vector<std::string>{"SN-QMH1042-0002", "SN-QMH1042-0003", "SN-QMH1042-0004", "SN-QMH1042-0005"}));

  struct Case {
    nlohmann::json count;
    int status;
  };
  // Zero, negative and fractional counts are refused, as are text and null, and 1001 is too many
  // for one request.
  const Case counts[] = {{0, 422}, {-1, 422}, {1001, 422}, {"2", 422}, {1.5, 422}, {nullptr, 422}};
  for (const auto& c : counts) {
    SCOPED_TRACE(c.count.dump());
    EXPECT_EQ(api().send("POST", kDriver + "/serials/generate", sample::kStaffId, nlohmann::json{{"count", c.count}}).status,
              c.status);
  }
  EXPECT_EQ(api().send("POST", kDriver + "/serials/generate", sample::kReadOnlyId, nlohmann::json{{"count", 1}}).status, 403);
  // Quotes and SQL words in the path are taken as a plain id that matches no serial.
  EXPECT_EQ(api().send("DELETE", kDriver + "/serials/' OR 1=1 --", sample::kStaffId).status, 404);
}

TEST_F(CategoriesSerialsTest, NumbersAreNeverGivenTwice) {
  // The driver is deleted and made again under its SKU; a product whose SKU
  // cleans to the same text, and one whose model serial is that text, follow.
  ASSERT_EQ(api().send("DELETE", kDriver, sample::kStaffId).status, 204);
  // Shared by the three products, so a number given to one of them may not appear again under
  // another.
  std::set<std::string> seen;
  // All three lead to the prefix SN-QMH1042: two by their SKU with the hyphen dropped, the third
  // by its model serial, which is used in place of the SKU. They get 0004 and 0005, then 0006 and
  // 0007, then 0008 and 0009.
  for (const auto& [sku, model] : std::vector<std::pair<std::string, nlohmann::json>>{
           {"QMH-1042", nullptr}, {"QMH1042", nullptr}, {"OTHER-1", "SN-QMH1042"}}) {
    SCOPED_TRACE(sku);
    auto body = product_body(sku);
    body["vendor_serial_number"] = model;
    Reply created = api().send("POST", "/api/v1/products", sample::kStaffId, body);
    ASSERT_EQ(created.status, 201) << created.body;
    std::string path = "/api/v1/products/" + created.json()["id"].get<std::string>() + "/serials/generate";
    Reply made = api().send("POST", path, sample::kStaffId, nlohmann::json{{"count", 2}});
    ASSERT_EQ(made.status, 201) << made.body;
    // insert gives false in second when the text is already in the set, so a repeated serial fails
    // here and is named.
    for (const auto& text : serial_texts(made.json())) EXPECT_TRUE(seen.insert(text).second) << text;
  }
  // The deleted driver's serials 0001 to 0003 stay taken.
  EXPECT_EQ(seen, (std::set<std::string>{"SN-QMH1042-0004", "SN-QMH1042-0005", "SN-QMH1042-0006",
                                         "SN-QMH1042-0007", "SN-QMH1042-0008", "SN-QMH1042-0009"}));
}

TEST_F(CategoriesSerialsTest, AnIdempotencyKeyMakesSerialsOnce) {
  httplib::Headers key = {{"Idempotency-Key", "serials-once"}};
  Reply first = api().send("POST", kDriver + "/serials/generate", sample::kStaffId, nlohmann::json{{"count", 1}}, key);
  // Same key, path and body: the stored answer comes back and no serial is made. The list then
  // holds 3 + 1 = 4, where a second run would give 5.
  Reply again = api().send("POST", kDriver + "/serials/generate", sample::kStaffId, nlohmann::json{{"count", 1}}, key);
  ASSERT_EQ(first.status, 201);
  EXPECT_EQ(again.json(), first.json());
  EXPECT_EQ(api().get(kDriver + "/serials", sample::kStaffId).json().size(), 4u);
}

TEST_F(CategoriesSerialsTest, AKeyIsReplayedOnlyOnItsRouteInItsWorkspace) {
  // max.multi is a member of both workspaces; the driver is Harbor Goods'.
  struct Case {
    const char* name;
    std::string path;
    nlohmann::json body;
    int first_status;
  };
  // Both cases use one key. The second must do its own work and give 201, not return the answer
  // stored for the first route.
  const Case cases[] = {
      {"received units", kDriver + "/receive", {{"quantity", 2}}, 200},
      {"new serials", kDriver + "/serials/generate", {{"count", 1}}, 201},
  };
  // The two header sets differ only in the workspace, so a different answer can come from nothing
  // else.
  const httplib::Headers harbor = {{"Idempotency-Key", "scoped-key"}, {"X-Tenant-ID", sample::kHarborWorkspaceId}};
  const httplib::Headers northwind = {{"Idempotency-Key", "scoped-key"},
                                      {"X-Tenant-ID", sample::kNorthwindWorkspaceId}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply first = api().send("POST", c.path, sample::kTwoWorkspacesId, c.body, harbor);
    ASSERT_EQ(first.status, c.first_status) << first.body;
    Reply replayed = api().send("POST", c.path, sample::kTwoWorkspacesId, c.body, harbor);
    EXPECT_EQ(replayed.json(), first.json());
    // From the other workspace the product does not exist, and the stored answer is not shown.
    Reply other = api().send("POST", c.path, sample::kTwoWorkspacesId, c.body, northwind);
    EXPECT_EQ(other.status, 404) << other.body;
  }
  // The 2 units were received once, from 36 to 38. Had the replay been carried out as well, this
  // would be 40.
  EXPECT_EQ(api().get(kDriver, sample::kStaffId).json()["quantity"], 38);
}

}  // namespace
}  // namespace qmh::service::testing
