// What every answer carries (X-Request-ID, CORS), the identity provider's
// envelope, the service's own address in what it hands out, injected
// faults, and test controls that exist only when enabled.
#include <chrono>
#include <future>
#include <thread>
#include <regex>
#include <set>

#include "rest/inventory/sample_inventory.h"
#include "support/decompressed.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using ServiceEdgesTest = StandInTest;

// Matches a version 4 UUID in lower case: the third group starts with 4 and the fourth with 8, 9,
// a or b. An id in capitals or without its hyphens does not match.
const std::regex kUuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");

// Calls the identity provider the way its client library does: a POST to the root with the action
// named in a header, so InitiateAuth travels as AWSCognitoIdentityProviderService.InitiateAuth.
// The target stays outside the JSON body, which lets a test send a byte there that dump() would
// throw on. If no answer comes, the Reply stays as constructed and the caller's status check
// reports it.
Reply identity_call(const std::string& target, const nlohmann::json& body) {
  auto result = StandInTest::api().http().Post(
      "/", {{"X-Amz-Target", "AWSCognitoIdentityProviderService." + target}}, body.dump(),
      "application/x-amz-json-1.1");
  Reply reply;
  if (result) {
    reply.status = result->status;
    reply.body = result->body;
    reply.headers = result->headers;
  }
  return reply;
}

// Puts one set of header checks to answers from quite different places: a handler, a refusal
// before it, a route that does not exist, a preflight, the identity provider and the upload
// target. A path that answers without the shared headers shows up under its own trace name.
TEST_F(ServiceEdgesTest, EveryAnswerCarriesARequestIdAndCorsHeaders) {
  struct Case {
    const char* name;
    // Held as a callable so that the request is sent inside the loop, under its trace, and not
    // while the table is being built.
    std::function<Reply()> call;
    int status;
  };
  const Case cases[] = {
      {"REST success", [] { return api().get("/api/v1/users/me", sample::kOwnerId); }, 200},
      {"REST without token", [] { return api().get("/api/v1/users/me", std::nullopt); }, 401},
      {"unknown route", [] { return api().get("/api/v1/no-such-thing", sample::kOwnerId); }, 404},
      {"preflight", [] {
         Reply r;
         auto result = api().http().Options("/api/v1/workspaces", {{"Origin", "http://localhost:5173"},
                                                                   {"Access-Control-Request-Method", "PATCH"}});
         // A preflight without an answer becomes status 0, which fails the comparison with 204
         // instead of dereferencing an empty result.
         r.status = result ? result->status : 0;
         if (result) r.headers = result->headers;
         return r;
       }, 204},
      {"identity provider", [] { return identity_call("InitiateAuth", {{"ClientId", "nope"}}); }, 400},
      {"upload target", [] { return api().put_bytes("/uploads/AAAAAAAAAAAAAAAAAAAAAA", "x", "image/png"); }, 403},
  };
  // Gathers the ids across the cases. A set drops duplicates, so the size check after the loop
  // holds only if the six answers carried six different ids.
  std::set<std::string> ids;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = c.call();
    EXPECT_EQ(reply.status, c.status);
    std::string id = reply.header("X-Request-ID");
    EXPECT_TRUE(std::regex_match(id, kUuid)) << id;
    ids.insert(id);
    EXPECT_EQ(reply.header("Access-Control-Allow-Origin"), "*");
    // A browser hides most headers of a cross-origin answer from the page's script unless they are
    // named here. The whole value is compared, so adding, dropping or reordering a name needs a
    // change here too.
    EXPECT_EQ(reply.header("Access-Control-Expose-Headers"), "X-Request-ID, Retry-After, ETag");
  }
  EXPECT_EQ(ids.size(), std::size(cases));
}

// The addresses a staff member's request makes the service hand out, to every member.
std::vector<std::string> addresses_handed_out(ApiClient& client, const httplib::Headers& headers) {
  // Three requests yield four addresses: the product's upload and public address, the first
  // catalogue image and the logo's upload address. The caller's headers go along with each
  // request, so a false Host reaches the three endpoints alike. The logo is requested as the
  // admin, the other two as staff.
  std::string driver = std::string("/api/v1/products/") + sample::kImpactDriverId;
  Reply image = client.send("POST", driver + "/upload-url", sample::kStaffId,
                            nlohmann::json{{"content_type", "image/png"}, {"content_length", 10}}, headers);
  Reply catalogue = client.get("/api/v1/catalog/lookup?upc=098765432105", sample::kStaffId, headers);
  Reply logo = client.send("POST", std::string("/api/v1/workspaces/") + sample::kHarborWorkspaceId + "/logo/upload-url",
                           sample::kAdminId, nlohmann::json{{"content_type", "image/png"}, {"content_length", 10}},
                           headers);
  // A null does not convert to std::string but throws, so an answer without its address ends the
  // test instead of passing on an empty string.
  return {image.json()["upload_url"], image.json()["public_url"], catalogue.json()["image_urls"][0],
          logo.json()["upload_url"]};
}

TEST_F(ServiceEdgesTest, AddressesStartWithTheServicesOwnNeverTheHostHeader) {
  // The closing slash belongs to the check: without it, an address on port 80801 would also count
  // as starting with port 8080.
  std::string own = "http://127.0.0.1:" + std::to_string(server().http_port()) + "/";
  for (const auto& address : addresses_handed_out(api(), {{"Host", "tracker.example"}})) {
    SCOPED_TRACE(address);
    // rfind with position 0 looks at the start of the string alone, which makes it a test for a
    // prefix. An own address that appears later, say inside a query, does not satisfy it.
    EXPECT_EQ(address.rfind(own, 0), 0u);
  }

  TempDir dir;
  // The fixture's server runs without a public address, so this half starts a second process with
  // one. It has a directory of its own, and the minter is built on that same directory and handed
  // to the client, so that tokens and server belong together.
  StandInProcess configured(dir.path(), true, {"--public-url", "https://media.example.test:9443"});
  TokenMinter minter(dir.path());
  ApiClient client(configured, minter);
  for (const auto& address : addresses_handed_out(client, {{"Host", "tracker.example"}})) {
    SCOPED_TRACE(address);
    EXPECT_EQ(address.rfind("https://media.example.test:9443/", 0), 0u);
  }
}

TEST_F(ServiceEdgesTest, PreflightAllowsWhatTheAppAndTheSignInLibrarySend) {
  auto result = api().http().Options("/", {{"Origin", "http://localhost:5173"}});
  ASSERT_TRUE(result);
  // The lists are searched for each name and not compared whole, so their order is free and
  // further entries do no harm. The search does respect case, so the names must be spelled as they
  // are here.
  std::string headers = result->get_header_value("Access-Control-Allow-Headers");
  for (const char* header : {"Authorization", "Content-Type", "X-Tenant-ID", "X-Workspace-Id", "Idempotency-Key",
                             "X-Amz-Target", "X-Amz-User-Agent", "Cache-Control", "api-token", "content-token"})
    EXPECT_NE(headers.find(header), std::string::npos) << header;
  std::string methods = result->get_header_value("Access-Control-Allow-Methods");
  for (const char* method : {"GET", "POST", "PUT", "PATCH", "DELETE"})
    EXPECT_NE(methods.find(method), std::string::npos) << method;
}

TEST_F(ServiceEdgesTest, IdentityProviderErrorsUseItsEnvelope) {
  struct Case {
    const char* name;
    // One target contains the byte 0xff, which cannot occur in UTF-8. Its escape ends before the P
    // because P is no hex digit, so the letters that follow stay part of the name.
    std::string target;
    // The password and SRP cases name the same client id as the unknown actions, so their refusal
    // is about the flow or its parameters. An SRP_A of zero has to be refused because SRP would
    // then derive a shared secret that does not depend on the password.
    nlohmann::json body;
    const char* type;
  };
  const Case cases[] = {
      {"unknown action", "DeleteUserPool", {{"ClientId", "qmhlocalclient0000000000"}}, "UnknownOperationException"},
      {"unknown action with a byte that is not UTF-8", "Delete\xffPool", {{"ClientId", "qmhlocalclient0000000000"}},
       "UnknownOperationException"},
      {"another app client", "InitiateAuth", {{"ClientId", "someoneelse"}}, "ResourceNotFoundException"},
      {"no app client", "SignUp", nlohmann::json::object(), "InvalidParameterException"},
      {"password flow", "InitiateAuth",
       {{"ClientId", "qmhlocalclient0000000000"}, {"AuthFlow", "USER_PASSWORD_AUTH"},
        {"AuthParameters", {{"USERNAME", "olivia.owner"}, {"PASSWORD", "Harbor!Sample42"}}}},
       "InvalidParameterException"},
      {"SRP_A of zero", "InitiateAuth",
       {{"ClientId", "qmhlocalclient0000000000"}, {"AuthFlow", "USER_SRP_AUTH"},
        {"AuthParameters", {{"USERNAME", "olivia.owner"}, {"SRP_A", "0"}}}},
       "InvalidParameterException"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = identity_call(c.target, c.body);
    EXPECT_EQ(reply.status, 400);
    // The type must match exactly, without a charset appended. It is the same type the request was
    // sent with.
    EXPECT_EQ(reply.header("Content-Type"), "application/x-amz-json-1.1");
    EXPECT_EQ(reply.json()["__type"], c.type);
    // Just the presence of a text is required. Clients tell errors apart by __type, so the wording
    // may change without breaking this test.
    EXPECT_TRUE(reply.json()["message"].is_string());
  }
  // Posted directly, since identity_call serializes a JSON value and so cannot send a broken body.
  // The action itself is a known one, which leaves the body as the reason for the refusal.
  auto malformed = api().http().Post("/", {{"X-Amz-Target", "AWSCognitoIdentityProviderService.SignUp"}},
                                     "{not json", "application/x-amz-json-1.1");
  ASSERT_TRUE(malformed);
  EXPECT_EQ(nlohmann::json::parse(malformed->body)["__type"], "SerializationException");
}

TEST_F(ServiceEdgesTest, InjectedStatusCarriesRetryAfterForItsCount) {
  // The rule is asserted and not just expected: without it the loop below would be checking
  // ordinary answers.
  ASSERT_EQ(api().control("POST", "faults", nlohmann::json{{"path", "/api/v1/locations"}, {"status", 503},
                                                          {"retry_after", 2}, {"times", 2}}).status, 201);
  for (int i = 0; i < 2; ++i) {
    Reply reply = api().get("/api/v1/locations", sample::kOwnerId);
    EXPECT_EQ(reply.status, 503);
    EXPECT_EQ(reply.header("Retry-After"), "2");
    EXPECT_EQ(reply.json()["error"], "injected_fault");
  }
  // The third request gets through: times is 2, the loop has used up both, and nobody had to
  // delete the rule.
  EXPECT_EQ(api().get("/api/v1/locations", sample::kOwnerId).status, 200);
}

// The injected answer leaves the request's body unread, so a kept connection would
// read that body as the next request and refuse it with 400.
TEST_F(ServiceEdgesTest, AnInjectedStatusForARequestWithABodyEndsItsConnection) {
  // Limited to POST and to a single use, so the second POST below meets the real handler.
  ASSERT_EQ(api().control("POST", "faults", nlohmann::json{{"path", "/api/v1/categories"}, {"method", "POST"},
                                                          {"status", 500}, {"times", 1}}).status, 201);
  httplib::Client kept("127.0.0.1", server().http_port());
  // httplib closes a connection after each request by default. Without this line the second POST
  // would open a new one anyway and prove nothing about the first.
  kept.set_keep_alive(true);
  httplib::Headers signed_in{{"Authorization", "Bearer " + minter().id_token(sample::kOwnerId)}};
  auto refused = kept.Post("/api/v1/categories", signed_in, R"({"name":"Kept connection"})", "application/json");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 500);
  // This header tells the client to open a new connection for its next request, although it asked
  // to keep this one.
  EXPECT_EQ(refused->get_header_value("Connection"), "close");
  // The same request again, now that the rule is used up. A 201 shows that the server read it from
  // its first byte and that the client recovered without being rebuilt.
  auto next = kept.Post("/api/v1/categories", signed_in, R"({"name":"Kept connection"})", "application/json");
  ASSERT_TRUE(next);
  EXPECT_EQ(next->status, 201) << next->body;
}

TEST_F(ServiceEdgesTest, InjectedDelayAndDroppedConnection) {
  // The star stands for the rest of the path, so the rule covers /api/v1/users/me. A delay without
  // a status only postpones the answer, which is why a normal 200 is expected.
  ASSERT_EQ(api().control("POST", "faults", nlohmann::json{{"path", "/api/v1/users/*"}, {"method", "GET"},
                                                          {"delay_ms", 400}, {"times", 1}}).status, 201);
  // Taken after the rule is in place, so the control call does not count towards the 400 ms. There
  // is no upper bound, because a busy machine may take longer.
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(api().get("/api/v1/users/me", sample::kOwnerId).status, 200);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));

  // Without times the rule does not run out, so it has to be deleted before the same path can
  // answer again.
  ASSERT_EQ(api().control("POST", "faults", nlohmann::json{{"path", "/api/v1/workspaces"}, {"drop", true}}).status, 201);
  // A client of its own takes the broken connection, so the shared one is not left with it.
  httplib::Client fresh("127.0.0.1", server().http_port());
  auto dropped = fresh.Get("/api/v1/workspaces",
                           {{"Authorization", "Bearer " + minter().id_token(sample::kOwnerId)}});
  EXPECT_FALSE(dropped) << "expected no answer, got " << (dropped ? dropped->status : 0);
  ASSERT_EQ(api().control("DELETE", "faults").status, 200);
  EXPECT_EQ(api().get("/api/v1/workspaces", sample::kOwnerId).status, 200);
}

TEST_F(ServiceEdgesTest, ADelayAfterHandlingRecordsTheWriteBeforeTheLateAnswer) {
  // With delay_after_handling the wait comes between the write and its answer. The rule names
  // POST, so the GETs that poll the same path are not delayed.
  ASSERT_EQ(api().control("POST", "faults", nlohmann::json{{"path", "/api/v1/categories"}, {"method", "POST"},
                                                          {"delay_ms", 1500}, {"delay_after_handling", true},
                                                          {"times", 1}}).status, 201);
  // std::launch::async starts the POST at once on its own thread. Under the default policy it
  // could be deferred until get(), so nothing would be recorded while the loop polls and wait_for
  // would answer deferred instead of timeout.
  auto late = std::async(std::launch::async, [this] {
    httplib::Client own("127.0.0.1", server().http_port());
    auto answer = own.Post("/api/v1/categories", {{"Authorization", "Bearer " + minter().id_token(sample::kOwnerId)}},
                           R"({"name":"Answered late"})", "application/json");
    return answer ? answer->status : 0;
  });
  bool recorded = false;
  // Polls until the category shows up, with at most 50 pauses of 20 ms. That is 1000 ms of sleep,
  // below the 1500 ms delay; the time the GETs take comes on top.
  for (int tries = 0; tries < 50 && !recorded; ++tries) {
    recorded = api().get("/api/v1/categories", sample::kOwnerId).body.find("Answered late") != std::string::npos;
    if (!recorded) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_TRUE(recorded);
  // Must stand before get(), which blocks until the answer is there. A wait of zero only asks, and
  // timeout means that the write was visible while its answer was still outstanding.
  EXPECT_EQ(late.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
  EXPECT_EQ(late.get(), 201);
}

TEST_F(ServiceEdgesTest, AFaultOfOneWorkspaceIsRemovedByItsId) {
  auto rule = api().control("POST", "faults", nlohmann::json{{"path", "/api/v1/locations"},
                                                             {"workspace", sample::kHarborWorkspaceId},
                                                             {"status", 503}});
  ASSERT_EQ(rule.status, 201);
  const std::string id = std::to_string(rule.json()["id"].get<int>());
  // Asks as a user who belongs to both workspaces and picks one by header, so the two calls differ
  // in nothing but the workspace.
  auto in_workspace = [&](const char* workspace) {
    return api().get("/api/v1/locations", sample::kTwoWorkspacesId, {{"X-Tenant-ID", workspace}}).status;
  };
  // The owner belongs to Harbor Goods alone and names no workspace.
  auto owner = [&] { return api().get("/api/v1/locations", sample::kOwnerId).status; };
  EXPECT_EQ(in_workspace(sample::kNorthwindWorkspaceId), 200);
  EXPECT_EQ(in_workspace(sample::kHarborWorkspaceId), 503);
  // The owner sends no X-Tenant-ID and still meets the rule, so the rule goes by the workspace the
  // request resolves to and not by the header.
  EXPECT_EQ(owner(), 503);
  EXPECT_EQ(api().control("DELETE", "faults/" + id).status, 200);
  EXPECT_EQ(owner(), 200);
  // The id is gone after the first delete, so deleting it again finds nothing and answers 404.
  EXPECT_EQ(api().control("DELETE", "faults/" + id).status, 404);
}

TEST_F(ServiceEdgesTest, FaultRulesAreChecked) {
  // In order: no path, a path without its leading slash, a status that is no error, a status
  // together with a drop, a rule with no effect, a negative delay and a count of zero.
  const nlohmann::json rules[] = {
      {{"status", 503}},
      {{"path", "api/v1/locations"}, {"status", 503}},
      {{"path", "/api/v1/locations"}, {"status", 200}},
      {{"path", "/api/v1/locations"}, {"status", 503}, {"drop", true}},
      {{"path", "/api/v1/locations"}},
      {{"path", "/api/v1/locations"}, {"delay_ms", -5}},
      {{"path", "/api/v1/locations"}, {"status", 503}, {"times", 0}},
  };
  for (const auto& rule : rules) {
    SCOPED_TRACE(rule.dump());
    EXPECT_EQ(api().control("POST", "faults", rule).status, 422);
  }
  // A refused rule must not be kept in part, or it would disturb requests of later tests.
  EXPECT_TRUE(api().control("GET", "faults").json().empty());
}

TEST_F(ServiceEdgesTest, ResetReturnsToTheSampleData) {
  // Changes two kinds of state before the reset, stored data and a server setting, so that a reset
  // which forgets one of them is noticed.
  ASSERT_EQ(api().send("POST", "/api/v1/workspaces", sample::kNoWorkspaceId,
                       nlohmann::json{{"name", "Temporary"}, {"slug", "temporary-shop"}}).status, 201);
  ASSERT_EQ(api().control("PUT", "token-lifetimes", nlohmann::json{{"id_token_seconds", 5}}).status, 200);
  ASSERT_EQ(api().control("POST", "reset").status, 200);
  EXPECT_TRUE(api().get("/api/v1/workspaces", sample::kNoWorkspaceId).json().empty());
  // An empty body changes no lifetime and answers with the current ones, which makes this PUT a
  // way to read them: 3600 seconds again, not the 5 set above.
  EXPECT_EQ(api().control("PUT", "token-lifetimes", nlohmann::json::object()).json()["id_token_seconds"], 3600);
  EXPECT_EQ(api().control("PUT", "token-lifetimes", nlohmann::json{{"id_token_seconds", 0}}).status, 422);
}

TEST_F(ServiceEdgesTest, ResetRefusesASeedItDoesNotKnow) {
  // Covers a seed by unknown name and by wrong type, then large_domains as a plain string, as an
  // empty list, with one unknown name and with a number. A single bad entry refuses the whole
  // list, even next to a valid one.
  const nlohmann::json bodies[] = {
      {{"seed", "huge"}},
      {{"seed", 1}},
      {{"seed", "large"}, {"large_domains", "inventory"}},
      {{"seed", "large"}, {"large_domains", nlohmann::json::array()}},
      {{"seed", "large"}, {"large_domains", {"inventory", "nowhere"}}},
      {{"seed", "large"}, {"large_domains", {7}}},
  };
  for (const auto& body : bodies) {
    SCOPED_TRACE(body.dump());
    EXPECT_EQ(api().control("POST", "reset", body).status, 422);
  }
}

// The audits' bulk trails follow the large inventory's products; without them there are none to follow.
TEST_F(ServiceEdgesTest, ResetSeedsTheAuditsBulkRowsWithoutTheLargeInventory) {
  ASSERT_EQ(api().control("POST", "reset", nlohmann::json{{"seed", "large"}, {"large_domains", {"audits"}}}).status, 200);
  // The limit keeps the answer to one row, while total still counts the whole list.
  EXPECT_EQ(api().get("/api/v1/products?limit=1&offset=0", sample::kOwnerId).json()["total"], 9);  // the sample's own
  // Puts the default sample back, so the bulk audit rows do not stay behind in the server.
  ASSERT_EQ(api().control("POST", "reset").status, 200);
}

TEST(TestControls, AreAbsentUnlessEnabled) {
  TempDir dir;
  // The second argument switches the test controls, and false leaves them out. This needs a
  // process of its own, because the fixture's server has them on.
  StandInProcess plain(dir.path(), false);
  auto client = plain.client();
  for (const char* path : {"/__test__/reset", "/__test__/faults", "/__test__/revoke-refresh-tokens", "/__test__/groups"}) {
    SCOPED_TRACE(path);
    auto result = client->Post(path, "{}", "application/json");
    ASSERT_TRUE(result);
    // The answer is the 404 of an unknown route, not a 401 or 403 that would admit the control
    // exists.
    EXPECT_EQ(result->status, 404);
  }
  auto code = client->Get("/__test__/last-code?username=olivia.owner");
  ASSERT_TRUE(code);
  EXPECT_EQ(code->status, 404);
}

TEST(Https, ServesTheCertificateTheLocalCaSigned) {
  TempDir dir;
  StandInProcess server(dir.path(), false);
  // The certificate has to cover both a DNS name and an IP address, which clients check against
  // different kinds of entries in it.
  for (const char* host : {"localhost", "127.0.0.1"}) {
    SCOPED_TRACE(host);
    httplib::SSLClient client(host, server.https_port());
    client.set_ca_cert_path(standin_ca_file().c_str());
    client.enable_server_certificate_verification(true);
    auto result = client.Get("/api/v1/workspaces");
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    // No token is sent, so 401 is the expected answer. It proves that the handshake succeeded and
    // the request reached the API.
    EXPECT_EQ(result->status, 401);
  }
  // Without the local CA the certificate is not trusted.
  httplib::SSLClient untrusting("localhost", server.https_port());
  untrusting.set_ca_cert_path("/etc/ssl/certs/ca-certificates.crt");
  untrusting.enable_server_certificate_verification(true);
  EXPECT_FALSE(untrusting.Get("/api/v1/workspaces"));
}

// A list answer as the client asked for it, undecoded.
httplib::Result raw_list(const std::string& path, const std::string& accept_encoding) {
  auto client = StandInTest::server().client();
  // httplib would otherwise decode the body itself, and the tests could compare neither its
  // compressed size nor its coding.
  client->set_decompress(false);
  httplib::Headers headers{{"Authorization", "Bearer " + StandInTest::minter().id_token(sample::kOwnerId)}};
  // An empty argument adds no Accept-Encoding, which is a different request from one with an empty
  // header value.
  if (!accept_encoding.empty()) headers.emplace("Accept-Encoding", accept_encoding);
  return client->Get(path, headers);
}

TEST_F(ServiceEdgesTest, JsonAnswersLeaveCompressedWhenTheClientAcceptsIt) {
  const std::string list = "/api/v1/products?limit=200";
  auto plain = raw_list(list, "");
  ASSERT_TRUE(plain);
  ASSERT_GT(plain->body.size(), 4096u) << "the list must be big enough to be compressed";
  EXPECT_FALSE(plain->has_header("Content-Encoding"));
  // The list also varies with Accept (the older screens' shape), on a Vary line of its own.
  EXPECT_EQ(plain->get_header_value_count("Vary"), 2u);
  EXPECT_EQ(plain->get_header_value("Vary", 1), "Accept-Encoding");

  struct Case {
    const char* accept_encoding;
    const char* coding;
    // Returns nothing when the bytes cannot be decoded. An empty optional equals no string, so the
    // comparison with the plain body then fails.
    std::optional<std::string> (*decode)(const std::string&);
  };
  // With both codings on offer br wins over gzip, although gzip is listed first. A q of 0 means
  // not acceptable, so the third case falls back to gzip even though br is named.
  const Case cases[] = {
      {"gzip, deflate, br", "br", &unbrotlied},
      {"gzip, deflate", "gzip", &gunzipped},
      {"br;q=0, gzip", "gzip", &gunzipped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.accept_encoding);
    auto answer = raw_list(list, c.accept_encoding);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->get_header_value("Content-Encoding"), c.coding);
    // The length has to be that of the compressed bytes. With the plain length a client would wait
    // for bytes that do not come, and a second Content-Length line would leave it unsure which to
    // believe.
    EXPECT_EQ(answer->get_header_value("Content-Length"), std::to_string(answer->body.size()));
    EXPECT_EQ(answer->get_header_value_count("Content-Length"), 1u);
    EXPECT_LT(answer->body.size(), plain->body.size() / 3);
    EXPECT_EQ(c.decode(answer->body), plain->body);
  }

  // A small answer is not worth it; what the client refuses, it does not get.
  auto me = raw_list("/api/v1/users/me", "gzip, br");
  ASSERT_TRUE(me);
  EXPECT_FALSE(me->has_header("Content-Encoding"));
  // Here gzip is ruled out and deflate is not a coding the service answers with, so the list goes
  // out plain instead of being refused.
  auto refused = raw_list(list, "gzip;q=0, deflate");
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->has_header("Content-Encoding"));
  EXPECT_EQ(refused->body, plain->body);
}

}  // namespace
}  // namespace qmh::service::testing
