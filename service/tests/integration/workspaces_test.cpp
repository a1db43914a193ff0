// Creating workspaces (Idempotency-Key, taken IDs, reached at once), ID
// availability, and the profile with its row_version.
#include <set>
#include <thread>

#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using WorkspacesTest = StandInTest;

// The profile tests use this as their GET and PATCH target, and the logo routes are built by
// appending to it.
const std::string kHarborProfile = std::string("/api/v1/workspaces/") + sample::kHarborWorkspaceId;

// Sends one creation request. Without a key the header is left out altogether rather than sent
// empty. The default user starts each test with no workspace, so that user's list afterwards holds
// just what the test created.
Reply create(const nlohmann::json& body, std::optional<std::string> key = std::nullopt,
             const char* user = sample::kNoWorkspaceId) {
  httplib::Headers headers;
  if (key) headers.emplace("Idempotency-Key", *key);
  return StandInTest::api().send("POST", "/api/v1/workspaces", user, body, headers);
}

// Reads the list back over HTTP, so the tests judge what was stored and not only what the creation
// answered.
nlohmann::json workspaces_of(const char* user) {
  return StandInTest::api().get("/api/v1/workspaces", user).json();
}

// The repeat must be answered from the first creation: same 201, same ID. The body is the same
// too, so a second real attempt would run into its own slug and get 409 instead.
TEST_F(WorkspacesTest, ARepeatedIdempotencyKeyGivesTheSameWorkspace) {
  const nlohmann::json body = {{"name", "Wes Hardware"}, {"slug", "wes-hardware"}};
  Reply first = create(body, "7b0c7d0e-2f3a-4c55-9e1b-1a2b3c4d5e6f");
  ASSERT_EQ(first.status, 201) << first.body;
  Reply again = create(body, "7b0c7d0e-2f3a-4c55-9e1b-1a2b3c4d5e6f");
  EXPECT_EQ(again.status, 201);
  EXPECT_EQ(again.json()["id"], first.json()["id"]);

  auto list = workspaces_of(sample::kNoWorkspaceId);
  // ASSERT, not EXPECT, so that list[0] below is never read from an empty list.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]["id"], first.json()["id"]);
  EXPECT_EQ(list[0]["slug"], "wes-hardware");
  EXPECT_EQ(list[0]["role"], "owner");
  EXPECT_EQ(first.json()["business_name"], "Wes Hardware");
}

// Eight threads send the same key and body at about the same time. Whichever request wins, the
// others have to wait for or find its result, so all eight answers carry one ID.
TEST_F(WorkspacesTest, SimultaneousRepeatsOfOneKeyCreateOneWorkspace) {
  const nlohmann::json body = {{"name", "Rush Shop"}, {"slug", "rush-shop"}};
  // Sized before the threads start: each thread writes its own element, so no lock is needed and
  // the vector never reallocates under them.
  std::vector<std::string> ids(8);
  std::vector<std::thread> senders;
  for (std::size_t i = 0; i < ids.size(); ++i)
    senders.emplace_back([&, i] {
      // A client per thread gives each its own connection, so the requests can overlap instead of
      // taking turns on the one behind api().
      httplib::Client client("127.0.0.1", server().http_port());
      httplib::Headers headers = {{"Authorization", "Bearer " + minter().id_token(sample::kNoWorkspaceId)},
                                  {"Idempotency-Key", "rush-key-1"}};
      auto result = client.Post("/api/v1/workspaces", headers, body.dump(), "application/json");
      // A failed request leaves its element empty. One failure among eight then gives a set of two
      // values, the ID and the empty string, and the size check below catches it.
      if (result && result->status == 201)
        ids[i] = nlohmann::json::parse(result->body)["id"];
    });
  // All threads must be done before ids is read, and a std::thread destroyed while still joinable
  // would end the program.
  for (auto& sender : senders) sender.join();
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 1u);
  // If all eight requests failed, the set would hold just the empty string and still have size 1;
  // this check rules that out.
  EXPECT_FALSE(ids[0].empty());
  EXPECT_EQ(workspaces_of(sample::kNoWorkspaceId).size(), 1u);
}

// The key is looked up together with its user and compared with the request it first came with, so
// the same text can mean a replay, a conflict or a new key.
TEST_F(WorkspacesTest, AKeyIsBoundToItsRequestAndItsUser) {
  ASSERT_EQ(create({{"name", "First"}, {"slug", "first-shop"}}, "shared-key").status, 201);
  // Same user and key but another body: neither a replay of the first answer nor a new workspace,
  // but a 422.
  Reply other_body = create({{"name", "Second"}, {"slug", "second-shop"}}, "shared-key");
  EXPECT_EQ(other_body.status, 422);
  EXPECT_EQ(other_body.json()["error"], "idempotency_key_reused");
  // Another user's key of the same text is another key.
  Reply other_user = create({{"name", "Third"}, {"slug", "third-shop"}}, "shared-key", sample::kOwnerId);
  EXPECT_EQ(other_user.status, 201);
  // Without a key every request creates.
  EXPECT_EQ(create({{"name", "Fourth"}, {"slug", "fourth-shop"}}).status, 201);
  EXPECT_EQ(create({{"name", "Fifth"}, {"slug", "fifth-shop"}}).status, 201);
  // First, Fourth and Fifth make three. Second was refused, and Third belongs to the other user.
  EXPECT_EQ(workspaces_of(sample::kNoWorkspaceId).size(), 3u);
}

// A slug conflict has to look the same with and without an idempotency key, so the loop runs both
// ways.
TEST_F(WorkspacesTest, ATakenWorkspaceIdAnswers409AndCreatesNothing) {
  for (auto key : {std::optional<std::string>(), std::optional<std::string>("taken-key")}) {
    Reply reply = create({{"name", "Copycat"}, {"slug", "harbor-goods"}}, key);
    EXPECT_EQ(reply.status, 409);
    EXPECT_EQ(reply.json()["error"], "slug_taken");
    EXPECT_EQ(reply.json()["details"]["slug"], "harbor-goods");
  }
  // Neither attempt may leave a workspace or a membership behind for this user.
  EXPECT_TRUE(workspaces_of(sample::kNoWorkspaceId).empty());
  // Renaming another workspace to a taken ID is refused the same way.
  Reply rename = api().send("PATCH", std::string("/api/v1/workspaces/") + sample::kNorthwindWorkspaceId,
                            sample::kTwoWorkspacesId, nlohmann::json{{"slug", "harbor-goods"}});
  EXPECT_EQ(rename.status, 409);
  EXPECT_EQ(rename.json()["error"], "slug_taken");
}

TEST_F(WorkspacesTest, CreationChecksTheNameAndTheId) {
  struct Case {
    const char* name;
    // Raw text rather than a JSON value, so that a row can send something that does not parse.
    std::string body;
    int status;
    const char* error;
  };
  // A body that is not a JSON object gets 400; an object with a bad or absent field gets 422. A
  // null error marks the row that succeeds.
  const Case cases[] = {
      {"no name", R"({"slug":"no-name"})", 422, "validation_error"},
      {"blank name", R"({"name":"   ","slug":"blank-name"})", 422, "validation_error"},
      {"name of 121 characters", nlohmann::json{{"name", std::string(121, 'n')}, {"slug", "long-name"}}.dump(), 422, "validation_error"},
      {"name of 120 characters", nlohmann::json{{"name", std::string(120, 'n')}, {"slug", "long-name"}}.dump(), 201, nullptr},
      {"number as name", R"({"name":42,"slug":"number-name"})", 422, "validation_error"},
      {"no ID", R"({"name":"No Id"})", 422, "validation_error"},
      {"upper-case ID", R"({"name":"Upper","slug":"Upper-Case"})", 422, "validation_error"},
      {"reserved ID", R"({"name":"Admin","slug":"admin"})", 422, "validation_error"},
      {"double hyphen", R"({"name":"Dash","slug":"a--b"})", 422, "validation_error"},
      {"ID of 64 characters", nlohmann::json{{"name", "Long"}, {"slug", std::string(64, 'a')}}.dump(), 422, "validation_error"},
      {"not JSON", "name=Shop&slug=shop", 400, "invalid_json"},
      {"a list", R"(["Shop","shop"])", 400, "invalid_json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Goes past create(), which can only send well-formed JSON. The content type stays
    // application/json even for the form-style body, so that row tests the parsing.
    auto result = api().http().Post("/api/v1/workspaces",
                                    {{"Authorization", "Bearer " + minter().id_token(sample::kNoWorkspaceId)}},
                                    c.body, "application/json");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, c.status) << result->body;
    if (c.error) {
      EXPECT_EQ(nlohmann::json::parse(result->body)["error"], c.error);
    }
  }
}

// A token's user and memberships are kept between requests; creating a
// workspace must not leave the same token outside it.
TEST_F(WorkspacesTest, TheSameTokenReachesAWorkspaceRightAfterCreatingIt) {
  // One header value, hence one and the same token, for all four requests. send() would ask the
  // minter for a token on each call.
  const httplib::Headers wes = {{"Authorization", "Bearer " + minter().id_token(sample::kNoWorkspaceId)}};
  auto status_of = [&](const std::string& path) {
    auto result = api().http().Get(path, wes);
    // 0 stands for no answer and matches none of the expected statuses.
    return result ? result->status : 0;
  };
  ASSERT_EQ(status_of("/api/v1/locations"), 403);
  auto created = api().http().Post("/api/v1/workspaces", wes, R"({"name":"Wes Tools","slug":"wes-tools"})",
                                   "application/json");
  ASSERT_TRUE(created);
  ASSERT_EQ(created->status, 201) << created->body;
  EXPECT_EQ(status_of("/api/v1/workspaces/" + nlohmann::json::parse(created->body)["id"].get<std::string>()), 200);
  EXPECT_EQ(status_of("/api/v1/locations"), 200);
}

// An unusable ID is still a successful question: 200 with available false and a reason. Only
// leaving the parameter out is an error.
TEST_F(WorkspacesTest, AvailabilityOfWorkspaceIds) {
  struct Case {
    std::string slug;
    bool available;
    const char* reason;
  };
  // Harbor-Goods is invalid and not taken: the upper-case letters are refused, not folded to match
  // the existing harbor-goods. The empty slug is a given value, unlike the absent one checked
  // after the loop.
  const Case cases[] = {
      {"fresh-shop", true, nullptr},       {"harbor-goods", false, "taken"},
      {"northwind-studio", false, "taken"}, {"qmh-master", false, "reserved"},
      {"Harbor-Goods", false, "invalid"},  {"-edge", false, "invalid"},
      {"", false, "invalid"},              {"x' OR '1'='1", false, "invalid"},
      {"harbor-goods'--", false, "invalid"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slug);
    // The slug must be encoded, since rows with blanks, quotes and equals signs would otherwise
    // not reach the server as one parameter value.
    Reply reply = api().get("/api/v1/workspaces/availability?slug=" + httplib::detail::encode_query_param(c.slug),
                            sample::kNoWorkspaceId);
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(reply.json()["available"], c.available);
    if (c.reason) {
      EXPECT_EQ(reply.json()["reason"], c.reason);
    }
  }
  // No slug parameter at all gives 422, where an empty one gave 200 and invalid.
  EXPECT_EQ(api().get("/api/v1/workspaces/availability", sample::kNoWorkspaceId).status, 422);
}

// If the profile starts at version 4, the first change moves it to 5. The second still sends 4 and
// is refused, with current_version 5 and expected_version 4 in the details.
TEST_F(WorkspacesTest, AStaleRowVersionAnswers409AndChangesNothing) {
  auto before = api().get(kHarborProfile, sample::kOwnerId).json();
  std::int64_t version = before["row_version"];

  Reply first = api().send("PATCH", kHarborProfile, sample::kOwnerId,
                           nlohmann::json{{"city", "Augusta"}, {"row_version", version}});
  ASSERT_EQ(first.status, 200) << first.body;
  EXPECT_EQ(first.json()["row_version"], version + 1);

  // Another user's change, based on the version read before the first one. It carries two fields
  // so that the checks below can show that neither was written.
  Reply stale = api().send("PATCH", kHarborProfile, sample::kAdminId,
                           nlohmann::json{{"city", "Bangor"}, {"phone", "000"}, {"row_version", version}});
  EXPECT_EQ(stale.status, 409);
  EXPECT_EQ(stale.json()["error"], "concurrency_conflict");
  EXPECT_EQ(stale.json()["details"]["current_version"], version + 1);
  EXPECT_EQ(stale.json()["details"]["expected_version"], version);

  auto after = api().get(kHarborProfile, sample::kOwnerId).json();
  EXPECT_EQ(after["city"], "Augusta");
  EXPECT_EQ(after["phone"], before["phone"]);
  // One step above the start, so the refused change did not count the version up either.
  EXPECT_EQ(after["row_version"], version + 1);
}

// The user record follows the same rule as the workspace profile: the version is used up by the
// first change, and the second one with it gets 409.
TEST_F(WorkspacesTest, AStaleRowVersionOnTheOwnUserRecordChangesNothing) {
  std::int64_t version = api().get("/api/v1/users/me", sample::kStaffId).json()["row_version"];
  ASSERT_EQ(api().send("PATCH", "/api/v1/users/me", sample::kStaffId,
                       nlohmann::json{{"display_name", "Samuel"}, {"row_version", version}}).status, 200);
  Reply stale = api().send("PATCH", "/api/v1/users/me", sample::kStaffId,
                           nlohmann::json{{"display_name", "Sammy"}, {"row_version", version}});
  EXPECT_EQ(stale.status, 409);
  EXPECT_EQ(stale.json()["error"], "concurrency_conflict");
  EXPECT_EQ(api().get("/api/v1/users/me", sample::kStaffId).json()["display_name"], "Samuel");
}

// Accepted rows really change the profile and are not undone before the next row. They send no
// row_version, so the version counting up does not turn later rows into conflicts.
TEST_F(WorkspacesTest, ProfileChangesAreChecked) {
  struct Case {
    const char* name;
    nlohmann::json body;
    int status;
    // The field the answer must blame; null where the change is accepted.
    const char* field;
  };
  // Null clears an optional field such as address_line2 or email but is refused for name. Lengths
  // are tried on both sides of the limit, 120 and 121. A ZIP code is five digits, or five, a
  // hyphen and four, so 123456789 fails just for its missing hyphen. A malformed row_version is a
  // 422 on that field, not a 409.
  const Case cases[] = {
      {"a field nobody may change", {{"has_logo", true}}, 422, "has_logo"},
      {"a column name with SQL", {{"name = 'x', slug", "x"}}, 422, "name = 'x', slug"},
      {"no workspace name", {{"name", nullptr}}, 422, "name"},
      {"blank business name", {{"business_name", " "}}, 422, "business_name"},
      {"city of 121 characters", {{"city", std::string(121, 'c')}}, 422, "city"},
      {"number as phone", {{"phone", 5550142}}, 422, "phone"},
      {"row_version as text", {{"city", "Augusta"}, {"row_version", "1"}}, 422, "row_version"},
      {"row_version zero", {{"city", "Augusta"}, {"row_version", 0}}, 422, "row_version"},
      {"clearing a line", {{"address_line2", nullptr}}, 200, nullptr},
      {"city of 120 characters", {{"city", std::string(120, 'c')}}, 200, nullptr},
      {"a ZIP code of four digits", {{"postal_code", "1234"}}, 422, "postal_code"},
      {"nine digits without the hyphen", {{"postal_code", "123456789"}}, 422, "postal_code"},
      {"a ZIP code with letters", {{"postal_code", "0410A"}}, 422, "postal_code"},
      {"five digits", {{"postal_code", "12345"}}, 200, nullptr},
      {"ZIP+4", {{"postal_code", "12345-6789"}}, 200, nullptr},
      {"an e-mail without a dot after the at sign", {{"email", "ops@shop"}}, 422, "email"},
      {"an e-mail with a blank", {{"email", "ops @shop.example"}}, 422, "email"},
      {"an e-mail", {{"email", "ops@shop.example"}}, 200, nullptr},
      {"a cleared e-mail", {{"email", nullptr}}, 200, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = api().send("PATCH", kHarborProfile, sample::kOwnerId, c.body);
    EXPECT_EQ(reply.status, c.status) << reply.body;
    if (c.field) {
      EXPECT_EQ(reply.json()["details"]["field"], c.field);
    }
  }
}

// Four changes by three roles make twelve requests, each of which must end in 403.
TEST_F(WorkspacesTest, OnlyAdminsAndOwnersChangeTheProfileAndTheLogo) {
  const std::string logo = kHarborProfile + "/logo";
  struct Change {
    const char* method;
    std::string path;
    // Empty for DELETE, which sends no body.
    std::optional<nlohmann::json> body;
  };
  const Change changes[] = {
      {"PATCH", kHarborProfile, nlohmann::json{{"business_name", "Mine"}}},
      {"POST", logo + "/upload-url", nlohmann::json{{"content_type", "image/png"}, {"content_length", 100}}},
      {"PUT", logo, nlohmann::json{{"s3_key", "anything"}}},
      {"DELETE", logo, std::nullopt},
  };
  for (const auto& change : changes)
    for (const char* user : {sample::kStaffId, sample::kAccountantId, sample::kReadOnlyId}) {
      SCOPED_TRACE(std::string(change.method) + " " + change.path + " as " + user);
      EXPECT_EQ(api().send(change.method, change.path, user, change.body).status, 403);
    }
  // The reset put the sample name in place before this test, so finding it here shows that none of
  // the PATCH requests got through.
  EXPECT_EQ(api().get(kHarborProfile, sample::kStaffId).json()["business_name"], "Harbor Goods");
}

// The rows run in order on one user: sam.staff is asked for while the name is sammy, so the last
// row is a real change back to the pool name.
TEST_F(WorkspacesTest, TheOwnUserNameMustBeFreeAndValid) {
  struct Case {
    const char* name;
    nlohmann::json body;
    int status;
    const char* error;
  };
  const Case cases[] = {
      {"another user's name", {{"username", "ADAM.admin"}}, 409, "username_taken"},
      {"an e-mail address", {{"username", "sam@example.org"}}, 422, "validation_error"},
      {"with a blank", {{"username", "sam staff"}}, 422, "validation_error"},
      {"a new name", {{"username", "sammy"}}, 200, nullptr},
      {"the own pool name", {{"username", "sam.staff"}}, 200, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = api().send("PATCH", "/api/v1/users/me", sample::kStaffId, c.body);
    EXPECT_EQ(reply.status, c.status) << reply.body;
    if (c.error) {
      EXPECT_EQ(reply.json()["error"], c.error);
    }
    // An accepted name must come back as it was sent.
    if (c.status == 200) {
      EXPECT_EQ(reply.json()["username"], c.body["username"]);
    }
  }
}

}  // namespace
}  // namespace qmh::service::testing
