// A workspace's people: the roster, invitations and memberships, with the
// rights of each role, the workspace a change acts in and the last owner.
#include "rest/workspace/sample_workspace.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using MembersTest = StandInTest;

const std::string kHarbor = sample::kHarborWorkspaceId;
const std::string kNorthwind = sample::kNorthwindWorkspaceId;
const std::string kHarborMembers = "/api/v1/workspaces/" + kHarbor + "/members";
const std::string kHarborInvitations = "/api/v1/workspaces/" + kHarbor + "/invitations";
const std::string kHarborPending = kHarborInvitations + "/" + sample::kPendingInvitationId;

// The path names a user but no workspace. Which workspace the change acts in is settled by the
// caller and, where sent, the tenant header.
std::string memberships_of(const std::string& user_id) { return "/api/v1/users/" + user_id + "/memberships"; }

// An empty tenant sends no X-Tenant-ID, leaving the server to settle the workspace itself; tests
// pass one when the caller belongs to several and the path does not say which.
Reply as(const char* user, const std::string& method, const std::string& path,
         const std::optional<nlohmann::json>& body = std::nullopt, const std::string& tenant = "") {
  httplib::Headers headers;
  if (!tenant.empty()) headers.emplace("X-Tenant-ID", tenant);
  return StandInTest::api().send(method, path, user, body, headers);
}

// The member's role in the workspace, as its roster read by a member who stays there says; "" when not listed.
std::string role_in(const std::string& workspace, const std::string& user_id) {
  // Some tests remove the two-workspace user from Harbor, so the owner reads there; that user, who
  // owns Northwind, reads any other workspace. A third workspace would need a reader of its own.
  const char* reader = workspace == kHarbor ? sample::kOwnerId : sample::kTwoWorkspacesId;
  auto roster = as(reader, "GET", "/api/v1/workspaces/" + workspace + "/members").json();
  // A refused read answers with an object instead of a list. Without this check it could pass for
  // a roster the user is not on.
  EXPECT_TRUE(roster.is_array()) << roster;
  for (const auto& member : roster)
    if (member["user_id"] == user_id) return member["role"];
  return "";
}

// Puts someone on the roster through the test server's control call, without an invitation. A
// failed ASSERT in here ends this helper only, not the test calling it.
void join(const std::string& workspace, const char* username, const char* role) {
  ASSERT_EQ(StandInTest::api()
                .control("POST", "members", nlohmann::json{{"workspace_id", workspace}, {"username", username}, {"role", role}})
                .status,
            200);
}

// Read by the member with the lowest role, since reading the roster takes membership and no more.
TEST_F(MembersTest, EveryMemberReadsTheRosterOfTheirOwnWorkspacesOnly) {
  Reply roster = as(sample::kReadOnlyId, "GET", kHarborMembers);
  ASSERT_EQ(roster.status, 200) << roster.body;
  auto list = roster.json();
  ASSERT_TRUE(list.is_array());
  // The size is asserted before the first entry is used, because indexing into an empty list would
  // be undefined. The owner is expected at the top.
  ASSERT_EQ(list.size(), 7u);
  const auto& owner = list[0];
  EXPECT_EQ(owner["user_id"], sample::kOwnerId);
  EXPECT_EQ(owner["role"], "owner");
  EXPECT_EQ(owner["email"], "olivia.owner@harbor-goods.example");
  EXPECT_EQ(owner["display_name"], "Olivia Owner");
  EXPECT_EQ(owner["username"], "olivia.owner");

  // An admin's rights end at their own workspace: neither roster nor invitations of Northwind can
  // be read, and a user without any workspace cannot read Harbor's.
  EXPECT_EQ(as(sample::kAdminId, "GET", "/api/v1/workspaces/" + kNorthwind + "/members").status, 403);
  EXPECT_EQ(as(sample::kNoWorkspaceId, "GET", kHarborMembers).status, 403);
  EXPECT_EQ(as(sample::kAdminId, "GET", "/api/v1/workspaces/" + kNorthwind + "/invitations").status, 403);
}

TEST_F(MembersTest, InvitationsAreListedWithTheirStatusAndWrittenToTheOutbox) {
  // The blanks around the address are there to be trimmed, as the stored email shows.
  Reply created = as(sample::kAdminId, "POST", kHarborInvitations, nlohmann::json{{"email", " bob@example.com "}, {"role", "staff"}});
  ASSERT_EQ(created.status, 201) << created.body;
  EXPECT_EQ(created.json()["email"], "bob@example.com");
  EXPECT_EQ(created.json()["status"], "pending");
  // Accepts the invitation from the sample data, so that the list below holds two different
  // statuses at once.
  ASSERT_EQ(api().control("POST", "invitations/" + std::string(sample::kPendingInvitationId) + "/accept").status, 200);

  auto list = as(sample::kStaffId, "GET", kHarborInvitations).json();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["email"], sample::kPendingInvitationEmail);
  EXPECT_EQ(list[0]["status"], "accepted");
  EXPECT_EQ(list[1]["email"], "bob@example.com");
  EXPECT_EQ(list[1]["status"], "pending");

  auto outbox = api().control("GET", "invitation-outbox").json();
  // One message, for the invitation created above. Neither the one from the sample data nor its
  // acceptance wrote any.
  ASSERT_EQ(outbox.size(), 1u);
  EXPECT_EQ(outbox[0]["recipient"], "bob@example.com");
  EXPECT_EQ(outbox[0]["workspace_id"], kHarbor);
  EXPECT_EQ(outbox[0]["role"], "staff");
}

TEST_F(MembersTest, AnInvitationNeedsAFreshValidAddressAndAKnownRole) {
  struct Case {
    const char* name;
    nlohmann::json body;
    int status;
    const char* error;
  };
  // The first two bodies are well formed and clash with what exists, hence 409; the rest break a
  // rule of form, hence 422. The pending invitation is found although the address is written in
  // capitals, so addresses are compared without regard to case.
  const Case cases[] = {
      {"a second pending invitation, in other letters", {{"email", "NEW.HIRE@harbor-goods.example"}, {"role", "staff"}}, 409, "invitation_pending"},
      {"a member's address", {{"email", "sam.staff@harbor-goods.example"}, {"role", "admin"}}, 409, "already_member"},
      {"a blank inside", {{"email", "bob @example.com"}, {"role", "staff"}}, 422, "validation_error"},
      {"two at signs", {{"email", "bob@@example.com"}, {"role", "staff"}}, 422, "validation_error"},
      {"nothing before the at sign", {{"email", "@example.com"}, {"role", "staff"}}, 422, "validation_error"},
      {"no dot in the domain", {{"email", "bob@example"}, {"role", "staff"}}, 422, "validation_error"},
      {"two dots together", {{"email", "bob@example..com"}, {"role", "staff"}}, 422, "validation_error"},
      {"a dot at the domain's end", {{"email", "bob@example.com."}, {"role", "staff"}}, 422, "validation_error"},
      {"no address", {{"role", "staff"}}, 422, "validation_error"},
      {"an unknown role", {{"email", "bob@example.com"}, {"role", "manager"}}, 422, "validation_error"},
      {"no role", {{"email", "bob@example.com"}}, 422, "validation_error"},
      {"an unknown field", {{"email", "bob@example.com"}, {"role", "staff"}, {"note", "hi"}}, 422, "validation_error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = as(sample::kOwnerId, "POST", kHarborInvitations, c.body);
    EXPECT_EQ(reply.status, c.status) << reply.body;
    EXPECT_EQ(reply.json()["error"], c.error);
  }
  // Still the one invitation of the sample data, and nobody was written to: a refusal must leave
  // no trace in either place.
  EXPECT_EQ(as(sample::kOwnerId, "GET", kHarborInvitations).json().size(), 1u);
  EXPECT_TRUE(api().control("GET", "invitation-outbox").json().empty());
}

// Revoking is tried on an invitation in each state: pending, already revoked and accepted.
TEST_F(MembersTest, OnlyAPendingInvitationOfThisWorkspaceIsRevoked) {
  ASSERT_EQ(as(sample::kAdminId, "DELETE", kHarborPending).status, 204);
  // A revoked invitation stays on the list with its new status instead of disappearing.
  EXPECT_EQ(as(sample::kAdminId, "GET", kHarborInvitations).json()[0]["status"], "revoked");
  Reply again = as(sample::kAdminId, "DELETE", kHarborPending);
  EXPECT_EQ(again.status, 409);
  EXPECT_EQ(again.json()["error"], "invitation_not_pending");

  Reply fresh = as(sample::kAdminId, "POST", kHarborInvitations, nlohmann::json{{"email", "carla@example.com"}, {"role", "staff"}});
  std::string id = fresh.json()["id"];
  ASSERT_EQ(api().control("POST", "invitations/" + id + "/accept").status, 200);
  // Once accepted, an invitation has done its work; the person is then removed through their
  // membership.
  EXPECT_EQ(as(sample::kAdminId, "DELETE", kHarborInvitations + "/" + id).status, 409);

  // The owner of Northwind names it in the path, but the invitation is Harbor's.
  Reply other = as(sample::kOwnerId, "POST", kHarborInvitations, nlohmann::json{{"email", "dora@example.com"}, {"role", "staff"}});
  std::string harbor_id = other.json()["id"];
  // The caller is allowed to revoke in Northwind, so the refusal is not about rights: the id is
  // looked for among Northwind's invitations and not found. An id that exists nowhere gets the
  // same 404.
  EXPECT_EQ(as(sample::kTwoWorkspacesId, "DELETE", "/api/v1/workspaces/" + kNorthwind + "/invitations/" + harbor_id).status, 404);
  EXPECT_EQ(as(sample::kOwnerId, "DELETE", kHarborInvitations + "/no-such-invitation").status, 404);
}

// The invitation is sent to the address of an existing user who has no workspace.
TEST_F(MembersTest, AcceptingElsewhereMakesTheInviteeAMember) {
  Reply invited = as(sample::kOwnerId, "POST", kHarborInvitations, nlohmann::json{{"email", "wes.noworkspace@example.com"}, {"role", "accountant"}});
  ASSERT_EQ(invited.status, 201);
  ASSERT_EQ(api().control("POST", "invitations/" + invited.json()["id"].get<std::string>() + "/accept").status, 200);
  // The role comes from the invitation, and it opens the roster right away.
  EXPECT_EQ(role_in(kHarbor, sample::kNoWorkspaceId), "accountant");
  EXPECT_EQ(as(sample::kNoWorkspaceId, "GET", kHarborMembers).status, 200);
}

// The path names only the user, who is in two workspaces. The caller is in one, and that decides
// which membership is changed.
TEST_F(MembersTest, ARoleChangeAndARemovalActInTheCallersWorkspaceOnly) {
  // max.multi is admin in Harbor and owner of Northwind; olivia has Harbor alone.
  Reply changed = as(sample::kOwnerId, "PUT", memberships_of(sample::kTwoWorkspacesId), nlohmann::json{{"role", "staff"}});
  ASSERT_EQ(changed.status, 200) << changed.body;
  // The answer names the workspace, so a client can see where the change took place.
  EXPECT_EQ(changed.json(), (nlohmann::json{{"workspace_id", kHarbor}, {"role", "staff"}}));
  EXPECT_EQ(role_in(kHarbor, sample::kTwoWorkspacesId), "staff");
  EXPECT_EQ(role_in(kNorthwind, sample::kTwoWorkspacesId), "owner");

  ASSERT_EQ(as(sample::kOwnerId, "DELETE", memberships_of(sample::kTwoWorkspacesId)).status, 204);
  EXPECT_EQ(as(sample::kTwoWorkspacesId, "GET", kHarborMembers).status, 403);
  // Removal from Harbor leaves the membership and the role in Northwind as they were.
  EXPECT_EQ(role_in(kNorthwind, sample::kTwoWorkspacesId), "owner");

  // Not a member of the caller's workspace, whatever other workspace they are in.
  EXPECT_EQ(as(sample::kOwnerId, "PUT", memberships_of(sample::kTwoWorkspacesId), nlohmann::json{{"role", "staff"}}).status, 404);
  // A user who was never a member gets the same 404 as one just removed.
  EXPECT_EQ(as(sample::kOwnerId, "DELETE", memberships_of(sample::kNoWorkspaceId)).status, 404);
  Reply unknown_role = as(sample::kOwnerId, "PUT", memberships_of(sample::kStaffId), nlohmann::json{{"role", "boss"}});
  EXPECT_EQ(unknown_role.status, 422);
  // The refused role changed nothing.
  EXPECT_EQ(role_in(kHarbor, sample::kStaffId), "staff");
}

// The same member calls before and after each change, so the role must be looked up for every
// request and not remembered from an earlier one.
TEST_F(MembersTest, ARemovedMemberLosesAccessAtOnce) {
  ASSERT_EQ(as(sample::kStaffId, "GET", kHarborMembers).status, 200);
  ASSERT_EQ(as(sample::kAdminId, "PUT", memberships_of(sample::kStaffId), nlohmann::json{{"role", "read_only"}}).status, 200);
  // Staff became read-only one call earlier, and adding a category is refused already.
  EXPECT_EQ(as(sample::kStaffId, "POST", "/api/v1/categories", nlohmann::json{{"name", "After demotion"}}).status, 403);
  ASSERT_EQ(as(sample::kAdminId, "DELETE", memberships_of(sample::kStaffId)).status, 204);
  EXPECT_EQ(as(sample::kStaffId, "GET", kHarborMembers).status, 403);
}

// The rule holds whoever asks and whether the owner would be demoted or removed.
TEST_F(MembersTest, AWorkspaceKeepsItsLastOwner) {
  struct Case {
    const char* name;
    const char* caller;
    const char* method;
    std::optional<nlohmann::json> body;
  };
  // The admin gets 409 here too, although an admin may not touch an owner at all. While there is a
  // single owner, last_owner is the answer; the 403 shows only when there are two.
  const Case cases[] = {
      {"the sole owner demoting themself", sample::kOwnerId, "PUT", nlohmann::json{{"role", "admin"}}},
      {"the sole owner removing themself", sample::kOwnerId, "DELETE", std::nullopt},
      {"an admin demoting the sole owner", sample::kAdminId, "PUT", nlohmann::json{{"role", "staff"}}},
      {"an admin removing the sole owner", sample::kAdminId, "DELETE", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = as(c.caller, c.method, memberships_of(sample::kOwnerId), c.body);
    EXPECT_EQ(reply.status, 409) << reply.body;
    EXPECT_EQ(reply.json()["error"], "last_owner");
  }
  EXPECT_EQ(role_in(kHarbor, sample::kOwnerId), "owner");
  // Naming the owner's role again takes no owner away.
  EXPECT_EQ(as(sample::kOwnerId, "PUT", memberships_of(sample::kOwnerId), nlohmann::json{{"role", "owner"}}).status, 200);

  // With a second owner the first may step down.
  ASSERT_EQ(as(sample::kOwnerId, "PUT", memberships_of(sample::kAdminId), nlohmann::json{{"role", "owner"}}).status, 200);
  // The order counts: a moment earlier, before the admin was made an owner, the same request
  // answered 409.
  EXPECT_EQ(as(sample::kOwnerId, "PUT", memberships_of(sample::kOwnerId), nlohmann::json{{"role", "admin"}}).status, 200);
  // The former owner is still a member, so role_in can go on reading the roster as them.
  EXPECT_EQ(role_in(kHarbor, sample::kOwnerId), "admin");
}

TEST_F(MembersTest, OnlyAnOwnerMakesChangesOrRemovesAnOwner) {
  // A second owner is needed first. With one alone the requests below would answer 409 for the
  // last owner and never reach the rule about who may change owners.
  join(kHarbor, "ava.accountant", "owner");
  const std::pair<const char*, std::optional<nlohmann::json>> changes[] = {
      {"PUT", nlohmann::json{{"role", "staff"}}},
      {"DELETE", std::nullopt},
  };
  for (const auto& [method, body] : changes) {
    SCOPED_TRACE(method);
    EXPECT_EQ(as(sample::kAdminId, method, memberships_of(sample::kAccountantId), body).status, 403);
  }
  // Nor may an admin create an owner, whether by promoting a member or by inviting one.
  EXPECT_EQ(as(sample::kAdminId, "PUT", memberships_of(sample::kStaffId), nlohmann::json{{"role", "owner"}}).status, 403);
  EXPECT_EQ(as(sample::kAdminId, "POST", kHarborInvitations, nlohmann::json{{"email", "boss@example.com"}, {"role", "owner"}}).status, 403);
  EXPECT_EQ(role_in(kHarbor, sample::kAccountantId), "owner");
  EXPECT_EQ(role_in(kHarbor, sample::kStaffId), "staff");
  // The same removal by an owner goes through, as one owner remains.
  EXPECT_EQ(as(sample::kOwnerId, "DELETE", memberships_of(sample::kAccountantId)).status, 204);
}

// Each change, as a caller of too low a role in the workspace it acts in.
void expect_every_change_refused(const char* caller, const std::string& workspace, const std::string& tenant) {
  // Invitations carry the workspace in their path, memberships do not. A caller in several
  // workspaces therefore needs the tenant as well, or the two kinds of change might act in
  // different places.
  const std::string invitations = "/api/v1/workspaces/" + workspace + "/invitations";
  struct Change {
    const char* method;
    std::string path;
    std::optional<nlohmann::json> body;
  };
  // The pending invitation belongs to Harbor. When Northwind is passed the answer must still be
  // 403, not 404: the role is checked before the invitation is looked for.
  const Change changes[] = {
      {"POST", invitations, nlohmann::json{{"email", "eve@example.com"}, {"role", "staff"}}},
      {"DELETE", invitations + "/" + sample::kPendingInvitationId, std::nullopt},
      {"PUT", memberships_of(sample::kReadOnlyId), nlohmann::json{{"role", "staff"}}},
      {"DELETE", memberships_of(sample::kReadOnlyId), std::nullopt},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(std::string(change.method) + " " + change.path);
    Reply reply = as(caller, change.method, change.path, change.body, tenant);
    EXPECT_EQ(reply.status, 403) << reply.body;
    EXPECT_EQ(reply.json()["error"], "forbidden");
  }
}

// Staff and accountant each belong to the one workspace meant here, so no tenant is sent.
TEST_F(MembersTest, StaffChangeNothing) {
  expect_every_change_refused(sample::kStaffId, kHarbor, "");
  expect_every_change_refused(sample::kAccountantId, kHarbor, "");
  // Target role and invitation are read back, since a refusal that had acted all the same would
  // show only here.
  EXPECT_EQ(role_in(kHarbor, sample::kReadOnlyId), "read_only");
  EXPECT_EQ(as(sample::kOwnerId, "GET", kHarborInvitations).json()[0]["status"], "pending");
}

TEST_F(MembersTest, AnAdminElsewhereIsStaffInTheWorkspaceTheyName) {
  // adam.admin is admin of Harbor and, from here, staff in Northwind, where rita is read-only.
  join(kNorthwind, "adam.admin", "staff");
  // Rita must be a member there too, so that the changes to her membership have someone to act on.
  join(kNorthwind, "rita.readonly", "read_only");
  // Northwind is given twice: once for the paths of the invitations, once as the header that
  // steers the membership changes.
  expect_every_change_refused(sample::kAdminId, kNorthwind, kNorthwind);
  EXPECT_EQ(role_in(kNorthwind, sample::kReadOnlyId), "read_only");
  EXPECT_EQ(role_in(kHarbor, sample::kReadOnlyId), "read_only");
  // Naming Harbor, the same calls are allowed.
  EXPECT_EQ(as(sample::kAdminId, "PUT", memberships_of(sample::kReadOnlyId), nlohmann::json{{"role", "staff"}}, kHarbor).status, 200);
  // The change made under Harbor's name did not reach her membership in Northwind.
  EXPECT_EQ(role_in(kNorthwind, sample::kReadOnlyId), "read_only");
}

}  // namespace
}  // namespace qmh::service::testing
