// A workspace's locations: the active and the archived lists, adding and
// editing with their checks, the one primary location, archiving and
// restoring, and who may change them.
#include "rest/inventory/sample_inventory.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using LocationsTest = StandInTest;

const std::string kLocations = "/api/v1/locations";
std::string one(const std::string& id) { return kLocations + "/" + id; }

// Leaving out the body passes nullopt on, which is distinct from an empty JSON object; the actions
// without fields below send the latter.
Reply as(const char* user, const std::string& method, const std::string& path,
         const std::optional<nlohmann::json>& body = std::nullopt) {
  return StandInTest::api().send(method, path, user, body);
}

// Read as staff, which also shows that a member who may not change locations can list them. The
// archived ones come only when asked for.
nlohmann::json listed(bool include_archived = true) {
  return as(sample::kStaffId, "GET", kLocations + (include_archived ? "?include_archived=true" : "")).json();
}

// Without a flag every name is taken. "primary" picks by is_primary, and any other text picks the
// archived ones, so a misspelt flag would quietly mean archived. The list's order is kept.
std::vector<std::string> names_of(const nlohmann::json& list, const char* flag = nullptr) {
  std::vector<std::string> names;
  for (const auto& location : list)
    if (!flag || (std::string(flag) == "primary" ? location["is_primary"].get<bool>() : !location["archived_at"].is_null()))
      names.push_back(location["name"]);
  return names;
}

// The names are compared as vectors, so their order is checked along with their presence. Four
// active locations and one archived make the five of the full list.
TEST_F(LocationsTest, TheStoreListHoldsTheActiveOnesAndTheFullListTheArchivedToo) {
  EXPECT_EQ(names_of(listed(false)), (std::vector<std::string>{"Harbor Main Store", "Harbor Outlet", "North Branch", "Texas Depot"}));
  EXPECT_EQ(names_of(listed(), "archived"), std::vector<std::string>{"Old Pier Kiosk"});
  EXPECT_EQ(listed().size(), 5u);
}

// Blanks around a value are cut off, and a value of blanks alone becomes null.
TEST_F(LocationsTest, AddingAndEditingTrimTheNameAndStoreBlanksAsNull) {
  Reply added = as(sample::kAdminId, "POST", kLocations,
                   nlohmann::json{{"name", " North "}, {"address_line1", "  "}, {"city", " Bangor "}, {"state", "ME"}});
  ASSERT_EQ(added.status, 201) << added.body;
  EXPECT_EQ(added.json()["name"], "North");
  EXPECT_TRUE(added.json()["address_line1"].is_null());
  EXPECT_EQ(added.json()["city"], "Bangor");
  EXPECT_FALSE(added.json()["is_primary"].get<bool>());

  std::string id = added.json()["id"];
  Reply edited = as(sample::kOwnerId, "PUT", one(id), nlohmann::json{{"name", "North Annex"}, {"address_line1", nullptr}, {"state", "PA"}});
  ASSERT_EQ(edited.status, 200) << edited.body;
  EXPECT_EQ(edited.json()["name"], "North Annex");
  // The edit did not mention the city, and "Bangor" is gone: a PUT replaces the whole location, so
  // a client must send the fields it wants to keep.
  EXPECT_TRUE(edited.json()["city"].is_null());
  EXPECT_EQ(edited.json()["state"], "PA");
}

// Each body goes through both adding and editing, so the two cannot drift apart in their rules.
TEST_F(LocationsTest, ALocationBreakingARuleIsRefused) {
  struct Case {
    const char* name;
    nlohmann::json body;
  };
  // Apart from the first two, the bodies carry a valid name, or a name whose length is the one
  // fault, so the 422 comes from the rule the case is named after. Sending is_primary is refused
  // as an unknown field; the primary location changes through its own path.
  const Case cases[] = {
      {"no name", {{"city", "Bangor"}}},
      {"a blank name", {{"name", "   "}}},
      {"a name of 101 characters", {{"name", std::string(101, 'n')}}},
      {"a street of 201 characters", {{"name", "Shop"}, {"address_line1", std::string(201, 's')}}},
      {"a ZIP code of 21 characters", {{"name", "Shop"}, {"postal_code", std::string(21, '1')}}},
      {"a phone of 41 characters", {{"name", "Shop"}, {"phone", std::string(41, '5')}}},
      {"an unknown field", {{"name", "Shop"}, {"is_primary", true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(as(sample::kAdminId, "POST", kLocations, c.body).status, 422);
    EXPECT_EQ(as(sample::kAdminId, "PUT", one(sample::kNorthBranchId), c.body).status, 422);
  }
  // Seven refused additions left the five sample locations. The count says nothing of the edits,
  // which would not alter it.
  EXPECT_EQ(listed().size(), 5u);
}

// The first half moves the mark within Harbor, the second watches it being given in a workspace
// that starts empty.
TEST_F(LocationsTest, OneLocationIsPrimaryAndTheFirstOfANewWorkspaceIsIt) {
  Reply moved = as(sample::kAdminId, "POST", one(sample::kNorthBranchId) + "/primary", nlohmann::json::object());
  ASSERT_EQ(moved.status, 200) << moved.body;
  EXPECT_TRUE(moved.json()["is_primary"].get<bool>());
  // A single name here shows that the previous primary lost the mark in the same step.
  EXPECT_EQ(names_of(listed(), "primary"), std::vector<std::string>{"North Branch"});
  // The kiosk is archived, and an archived location cannot become the primary one.
  EXPECT_EQ(as(sample::kAdminId, "POST", one(sample::kOldPierKioskId) + "/primary", nlohmann::json::object()).status, 409);

  Reply created = api().send("POST", "/api/v1/workspaces", sample::kNoWorkspaceId, nlohmann::json{{"name", "Wes Shop"}, {"slug", "wes-shop"}});
  ASSERT_EQ(created.status, 201);
  // The user had no workspace before, so these calls need no tenant header to land in the new one.
  // The order matters: the first location added gets the mark, the second does not.
  Reply first = as(sample::kNoWorkspaceId, "POST", kLocations, nlohmann::json{{"name", "Wes Main"}});
  Reply second = as(sample::kNoWorkspaceId, "POST", kLocations, nlohmann::json{{"name", "Wes Two"}});
  EXPECT_TRUE(first.json()["is_primary"].get<bool>());
  EXPECT_FALSE(second.json()["is_primary"].get<bool>());
}

TEST_F(LocationsTest, ArchivingAndRestoringSetAndClearArchivedAtButNeverArchiveThePrimary) {
  Reply refused = as(sample::kAdminId, "POST", one(sample::kHarborMainStoreId) + "/archive", nlohmann::json::object());
  EXPECT_EQ(refused.status, 409);
  // The code is for programs to act on; the message is for people, so it is checked only for being
  // there.
  EXPECT_EQ(refused.json()["error"], "location_primary");
  EXPECT_FALSE(refused.json()["message"].get<std::string>().empty());

  Reply archived = as(sample::kAdminId, "POST", one(sample::kNorthBranchId) + "/archive", nlohmann::json::object());
  ASSERT_EQ(archived.status, 200);
  EXPECT_FALSE(archived.json()["archived_at"].is_null());
  // North Branch stands before the kiosk, and after the restore the list is back to the kiosk
  // alone.
  EXPECT_EQ(names_of(listed(), "archived"), (std::vector<std::string>{"North Branch", "Old Pier Kiosk"}));
  Reply restored = as(sample::kAdminId, "POST", one(sample::kNorthBranchId) + "/restore", nlohmann::json::object());
  ASSERT_EQ(restored.status, 200);
  EXPECT_TRUE(restored.json()["archived_at"].is_null());
  EXPECT_EQ(names_of(listed(), "archived"), std::vector<std::string>{"Old Pier Kiosk"});
}

TEST_F(LocationsTest, OnlyAdminsAndOwnersOfTheWorkspaceChangeItsLocations) {
  // Every path that changes a location. Restoring uses the kiosk because it is the one already
  // archived.
  const std::pair<const char*, std::string> changes[] = {
      {"POST", kLocations},
      {"PUT", one(sample::kNorthBranchId)},
      {"POST", one(sample::kNorthBranchId) + "/primary"},
      {"POST", one(sample::kNorthBranchId) + "/archive"},
      {"POST", one(sample::kOldPierKioskId) + "/restore"},
  };
  // The Northwind check leaves out adding, which names no Harbor location to be looked for. The
  // other four answer 404, so an owner elsewhere does not learn that the location exists.
  for (const auto& [method, path] : changes) {
    SCOPED_TRACE(std::string(method) + " " + path);
    for (const char* user : {sample::kStaffId, sample::kAccountantId, sample::kReadOnlyId})
      EXPECT_EQ(as(user, method, path, nlohmann::json{{"name", "Mine"}}).status, 403);
    // Northwind's owner names a Harbor location: not in that workspace.
    if (std::string(method) == "PUT" || path != kLocations)
      EXPECT_EQ(api().send(method, path, sample::kTwoWorkspacesId, nlohmann::json{{"name", "Mine"}},
                           {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}}).status,
                404);
  }
  // After all the refusals the primary is the same and the count still five.
  EXPECT_EQ(names_of(listed(), "primary"), std::vector<std::string>{"Harbor Main Store"});
  EXPECT_EQ(listed().size(), 5u);
}

}  // namespace
}  // namespace qmh::service::testing
