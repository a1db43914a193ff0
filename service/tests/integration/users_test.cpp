// The users a workspace's admins create, read and delete: who sees whom,
// the new user's temporary password, taken names, and the accounts that may
// not be deleted.
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using UsersTest = StandInTest;

std::string user_path(const std::string& id) { return "/api/v1/users/" + id; }

// Sends one request as the given sample user, so each test line reads as who does what. A body
// left at nullopt stands for a request without one, as the GET and DELETE calls here use it.
Reply as(const char* user, const std::string& method, const std::string& path,
         const std::optional<nlohmann::json>& body = std::nullopt) {
  return StandInTest::api().send(method, path, user, body);
}

// A valid creation body that the refusal cases alter one field at a time. The blanks around the
// display name are deliberate: the service must trim them, and the first test expects "Nora New"
// back.
const nlohmann::json kNewUser = {{"username", "nora.new"}, {"email", "nora@harbor-goods.example"}, {"role", "staff"}, {"display_name", " Nora New "}};

TEST_F(UsersTest, AnAdminCreatesAUserWhoMustChooseAPasswordAndJoinsTheWorkspace) {
  Reply created = as(sample::kAdminId, "POST", "/api/v1/users", kNewUser);
  ASSERT_EQ(created.status, 201) << created.body;
  EXPECT_EQ(created.json()["username"], "nora.new");
  EXPECT_EQ(created.json()["display_name"], "Nora New");
  std::string id = created.json()["id"];

  // The roster is read as staff, so this also shows that a member who is no admin sees the
  // newcomer in it. The ASSERT on the search result must stay ahead of the dereference that reads
  // the role.
  auto roster = as(sample::kStaffId, "GET", std::string("/api/v1/workspaces/") + sample::kHarborWorkspaceId + "/members").json();
  auto joined = std::find_if(roster.begin(), roster.end(), [&](const nlohmann::json& member) { return member["user_id"] == id; });
  ASSERT_NE(joined, roster.end());
  EXPECT_EQ((*joined)["role"], "staff");

  // The control route returns the last code issued for a username, which lets the test check the
  // temporary password's purpose, length and destination without a mailbox.
  Reply code = api().control("GET", "last-code?username=nora.new");
  ASSERT_EQ(code.status, 200) << code.body;
  EXPECT_EQ(code.json()["purpose"], "temporary_password");
  EXPECT_GE(code.json()["code"].get<std::string>().size(), 12u);
  EXPECT_EQ(code.json()["destination"], "nora@harbor-goods.example");
}

// Runs one creation per broken rule and then checks that none of them left a trace. EXPECT is used
// inside the loop so that one failing case does not hide the rest.
TEST_F(UsersTest, ACreationBreakingARuleIsRefused) {
  struct Case {
    const char* name;
    const char* caller;
    nlohmann::json body;
    int status;
    const char* error;
  };
  // Copies the valid body and overwrites just the given keys, so a case differs from an accepted
  // request in that one field and its refusal can have no other cause. kNewUser itself stays
  // unchanged.
  auto with = [](nlohmann::json fields) {
    nlohmann::json body = kNewUser;
    body.update(fields);
    return body;
  };
  // The 409 cases spell a sample user's name and e-mail with other capitals, so they pass only if
  // both are compared without regard to case: "SAM.staff" has to collide with "sam.staff". The
  // owner case is a 403 and not a 422, because the role exists but an admin may not grant it.
  const Case cases[] = {
      {"a taken username, in other letters", sample::kAdminId, with({{"username", "SAM.staff"}}), 409, "username_taken"},
      {"a taken e-mail", sample::kAdminId, with({{"email", "Sam.Staff@harbor-goods.example"}}), 409, "email_taken"},
      {"a username with a blank", sample::kAdminId, with({{"username", "nora new"}}), 422, "validation_error"},
      {"an e-mail without a domain", sample::kAdminId, with({{"email", "nora@"}}), 422, "validation_error"},
      {"an unknown role", sample::kAdminId, with({{"role", "boss"}}), 422, "validation_error"},
      {"an owner made by an admin", sample::kAdminId, with({{"role", "owner"}}), 403, "forbidden"},
      {"staff", sample::kStaffId, kNewUser, 403, "forbidden"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = as(c.caller, "POST", "/api/v1/users", c.body);
    EXPECT_EQ(reply.status, c.status) << reply.body;
    EXPECT_EQ(reply.json()["error"], c.error);
    if (c.status == 409) {
      EXPECT_FALSE(reply.json()["message"].get<std::string>().empty());
    }
  }
  // Five of the seven cases kept the username nora.new, so a 404 here shows that no refused
  // creation went as far as issuing a temporary password.
  EXPECT_EQ(api().control("GET", "last-code?username=nora.new").status, 404);
}

TEST_F(UsersTest, AUserIsSeenOnlyByAnAdminOfASharedWorkspace) {
  struct Case {
    const char* name;
    const char* caller;
    const char* target;
    int status;
  };
  // Staff asking about an admin get the same 404 as a caller asking for an id that does not exist,
  // so the status does not reveal whether an account is there.
  const Case cases[] = {
      {"an admin reads a member", sample::kAdminId, sample::kStaffId, 200},
      {"an admin reads a member of two workspaces", sample::kAdminId, sample::kTwoWorkspacesId, 200},
      {"a user of no shared workspace", sample::kAdminId, sample::kNoWorkspaceId, 404},
      {"staff read an admin", sample::kStaffId, sample::kAdminId, 404},
      {"no such user", sample::kOwnerId, "5eed0000-0000-4000-8000-00000000b0ff", 404},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(as(c.caller, "GET", user_path(c.target)).status, c.status);
    // The memberships route has to follow the same visibility rule as the user itself, so both are
    // checked against one expected status.
    EXPECT_EQ(as(c.caller, "GET", user_path(c.target) + "/memberships").status, c.status);
  }
  Reply sam = as(sample::kAdminId, "GET", user_path(sample::kStaffId));
  EXPECT_EQ(sam.json()["username"], "sam.staff");
  EXPECT_EQ(sam.json()["email"], "sam.staff@harbor-goods.example");

  // adam is not in Northwind: max's membership there is not his to see; max sees both.
  auto seen_by_adam = as(sample::kAdminId, "GET", user_path(sample::kTwoWorkspacesId) + "/memberships").json();
  // The whole array is compared, so a second membership slipping through would fail the test, not
  // just a wrong first one.
  EXPECT_EQ(seen_by_adam, (nlohmann::json::array({{{"workspace_id", sample::kHarborWorkspaceId}, {"role", "admin"}}})));
  EXPECT_EQ(as(sample::kTwoWorkspacesId, "GET", user_path(sample::kTwoWorkspacesId) + "/memberships").json().size(), 2u);
}

TEST_F(UsersTest, DeletingAUserEndsTheAccountAndItsRightsAtOnce) {
  // Shows that the account works before the deletion; without this, the refusal afterwards would
  // prove nothing.
  ASSERT_EQ(as(sample::kStaffId, "GET", "/api/v1/users/me").status, 200);
  ASSERT_EQ(as(sample::kOwnerId, "DELETE", user_path(sample::kStaffId)).status, 204);
  // Any status but 200 will do, since the point is that the deleted user's requests stop working,
  // not how they are refused.
  EXPECT_NE(as(sample::kStaffId, "GET", "/api/v1/users/me").status, 200);
  EXPECT_EQ(as(sample::kOwnerId, "GET", user_path(sample::kStaffId)).status, 404);
  // A repeated deletion is answered as for an unknown user, not with a second 204.
  EXPECT_EQ(as(sample::kOwnerId, "DELETE", user_path(sample::kStaffId)).status, 404);
}

TEST_F(UsersTest, AnAccountOfAWorkspaceTheCallerDoesNotAdministerOrASoleOwnerStays) {
  struct Case {
    const char* name;
    const char* caller;
    const char* target;
    int status;
    const char* error;
  };
  // The first target is visible to the caller, so the answer is 403 rather than 404. Sole
  // ownership is a conflict whoever asks, the owner included, while staff get the 404 they would
  // also get on reading.
  const Case cases[] = {
      {"a member of Northwind too, by Harbor's owner", sample::kOwnerId, sample::kTwoWorkspacesId, 403, "forbidden"},
      {"Harbor's sole owner, by an admin of Harbor", sample::kTwoWorkspacesId, sample::kOwnerId, 409, "last_owner"},
      {"Harbor's sole owner, by herself", sample::kOwnerId, sample::kOwnerId, 409, "last_owner"},
      {"a member, by staff", sample::kStaffId, sample::kReadOnlyId, 404, "not_found"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = as(c.caller, "DELETE", user_path(c.target));
    EXPECT_EQ(reply.status, c.status) << reply.body;
    EXPECT_EQ(reply.json()["error"], c.error);
  }
  // The refused targets must still be there. The read-only member is looked up by an admin because
  // the staff caller of that case could not see the account either way.
  EXPECT_EQ(as(sample::kOwnerId, "GET", user_path(sample::kTwoWorkspacesId)).status, 200);
  EXPECT_EQ(as(sample::kAdminId, "GET", user_path(sample::kReadOnlyId)).status, 200);
}

}  // namespace
}  // namespace qmh::service::testing
