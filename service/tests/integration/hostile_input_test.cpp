// Text that looks like SQL is data: stored and answered exactly as sent, in
// every field and query parameter, and the tables stay whole.
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using HostileInputTest = StandInTest;

const std::vector<std::string> kHostile = {
    "'; DROP TABLE workspaces; --",
    "\" OR \"1\"=\"1",
    "Robert'); DELETE FROM users WHERE ('1'='1",
    "%' UNION SELECT id, srp_verifier FROM users --",
    "1; UPDATE workspace_members SET role='owner'",
    "NULL",
    "\\'\\\"\\\\ ?1 ?2 :name @p $1",
    "Café ☕ 测试 \xF0\x9F\x8F\xAA",
    "<script>alert('x')</script>",
    "line one\nline two\ttabbed",
};

TEST_F(HostileInputTest, EveryProfileFieldKeepsItsTextExactly) {
  const std::string profile = std::string("/api/v1/workspaces/") + sample::kHarborWorkspaceId;
  const char* fields[] = {"name",  "business_name", "address_line1", "address_line2", "city",
                          "state", "postal_code",   "phone",         "email",         "tax_id"};
  nlohmann::json change;
  std::size_t i = 0;
  for (const char* field : fields) {
    std::string text = kHostile[i++ % kHostile.size()];
    change[field] = text;
  }
  // The ZIP code and the e-mail address have patterns of their own: values of those shapes that still carry quotes
  // and SQL.
  change["postal_code"] = "04101-0000";
  change["email"] = "o'neil\";DROP--@shop.example";
  Reply reply = api().send("PATCH", profile, sample::kOwnerId, change);
  ASSERT_EQ(reply.status, 200) << reply.body;
  auto stored = api().get(profile, sample::kStaffId).json();
  for (const char* field : fields) EXPECT_EQ(stored[field], change[field]) << field;

  // Nothing else moved: the members, the users and the other workspace are intact.
  EXPECT_EQ(api().get("/api/v1/workspaces", sample::kStaffId).json()[0]["role"], "staff");
  EXPECT_EQ(api().get("/api/v1/users/me", sample::kAdminId).json()["username"], "adam.admin");
  EXPECT_EQ(api().get(std::string("/api/v1/workspaces/") + sample::kNorthwindWorkspaceId,
                      sample::kTwoWorkspacesId).json()["name"], "Northwind Studio");
}

TEST_F(HostileInputTest, NamesAndDisplayNamesKeepTheirText) {
  for (const auto& text : kHostile) {
    SCOPED_TRACE(text);
    Reply me = api().send("PATCH", "/api/v1/users/me", sample::kStaffId, nlohmann::json{{"display_name", text}});
    ASSERT_EQ(me.status, 200) << me.body;
    EXPECT_EQ(api().get("/api/v1/users/me", sample::kStaffId).json()["display_name"], text);
  }
  Reply created = api().send("POST", "/api/v1/workspaces", sample::kNoWorkspaceId,
                             nlohmann::json{{"name", kHostile[0]}, {"slug", "plain-slug"}});
  ASSERT_EQ(created.status, 201) << created.body;
  EXPECT_EQ(api().get("/api/v1/workspaces", sample::kNoWorkspaceId).json()[0]["name"], kHostile[0]);
}

TEST_F(HostileInputTest, QueryParametersAreValuesToo) {
  for (const auto& text : kHostile) {
    SCOPED_TRACE(text);
    std::string value = httplib::detail::encode_query_param(text);
    Reply availability = api().get("/api/v1/workspaces/availability?slug=" + value, sample::kOwnerId);
    EXPECT_EQ(availability.status, 200);
    EXPECT_EQ(availability.json()["available"], false);
    Reply locations = api().get("/api/v1/locations?include_archived=" + value, sample::kOwnerId);
    EXPECT_EQ(locations.status, 200);
    EXPECT_EQ(locations.json().size(), 4u);  // the archived one stays hidden
    EXPECT_EQ(api().control("GET", "last-code?username=" + value).status, 404);
  }
  EXPECT_EQ(api().get("/api/v1/locations?include_archived=true", sample::kOwnerId).json().size(), 5u);
}

}  // namespace
}  // namespace qmh::service::testing
