// Who may call what: the bearer token, the workspace of the request and the
// role in it, all checked on the server.
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <ctime>

#include "crypto/bytes.h"
#include "crypto/openssl_handles.h"
#include "pool_settings.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using AccessTest = StandInTest;

// Makes a new 2048-bit RSA key on each call and returns it as unencrypted PEM, the null cipher
// leaving out a passphrase. A token signed with it carries a well-formed signature, so its refusal
// has to come from the key not being the pool's.
std::string other_private_key() {
  PkeyPtr key(EVP_RSA_gen(2048));
  BioPtr bio(BIO_new(BIO_s_mem()));
  PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  return bio_text(bio.get());
}

// Swaps the middle part and keeps the header and the old signature: from "h.p.s" the dots are
// found at 1 and 3, giving "h." + the new payload + ".s". The token must have both dots. The
// signature then covers a payload that is no longer there.
std::string with_payload_of(const std::string& token, const nlohmann::json& claims) {
  auto first = token.find('.');
  auto second = token.find('.', first + 1);
  return token.substr(0, first + 1) + base64url_encode(bytes_of(claims.dump())) + token.substr(second);
}

// Starts from one set of claims that is accepted and spoils it a little in each refused token, so
// that a 401 points at the check named in the row. The rows without a usable token cover the
// reading of the header itself.
TEST_F(AccessTest, OnlyTheIdTokensOfThisPoolAreAccepted) {
  std::int64_t now = std::time(nullptr);
  const nlohmann::json valid = id_claims(sample::kOwnerId, now);
  // Works on a copy of the valid claims, so a change made for one row does not carry over into the
  // next.
  auto changed = [&](const char* claim, nlohmann::json value) {
    nlohmann::json claims = valid;
    claims[claim] = std::move(value);
    return claims;
  };
  // Issuer and audience both differ here. Signed with the other key it stands for a whole foreign
  // pool; signed with our key it shows that a good signature does not make up for foreign claims.
  nlohmann::json other_pool = changed("iss", "https://idp.qmh.localhost/us-east-1_OTHERPOOL");
  other_pool["aud"] = "otherclient00000000000000";
  std::string other_key = other_private_key();

  struct Case {
    const char* name;
    // Without a value no header is sent at all, which is a different case from "Bearer " with
    // nothing after it.
    std::optional<std::string> authorization;
    int status;
  };
  // The expired row is one second past its time, so the service may allow no leeway. The HS256 row
  // uses the public PEM as the shared secret: a verifier that took the algorithm from the token's
  // own header would find that signature correct. The swapped payload names a real user, so
  // nothing but the signature check can refuse it.
  const Case cases[] = {
      {"our ID token", "Bearer " + minter().sign(valid), 200},
      {"scheme in lower case", "bearer " + minter().sign(valid), 200},
      {"no header", std::nullopt, 401},
      {"empty bearer", "Bearer ", 401},
      {"basic credentials", "Basic b2xpdmlhLm93bmVyOkhhcmJvciFTYW1wbGU0Mg==", 401},
      {"not a token", "Bearer not.a.token", 401},
      {"token of another pool", "Bearer " + sign_claims(other_pool, JWT_ALG_RS256, other_key), 401},
      {"our claims, another key", "Bearer " + sign_claims(valid, JWT_ALG_RS256, other_key), 401},
      {"our key, another issuer", "Bearer " + minter().sign(other_pool), 401},
      {"our key, another client", "Bearer " + minter().sign(changed("aud", "otherclient00000000000000")), 401},
      {"expired", "Bearer " + minter().sign(changed("exp", now - 1)), 401},
      {"access token", "Bearer " + minter().sign(changed("token_use", "access")), 401},
      {"no expiry", "Bearer " + minter().sign([&] { auto c = valid; c.erase("exp"); return c; }()), 401},
      {"unknown user", "Bearer " + minter().sign(changed("sub", random_uuid())), 401},
      {"unconfirmed user", "Bearer " + minter().sign(changed("sub", sample::kNewPasswordId)), 401},
      {"unsigned", "Bearer " + sign_claims(valid, JWT_ALG_NONE, ""), 401},
      {"HS256 keyed with our public key", "Bearer " + sign_claims(valid, JWT_ALG_HS256, minter().key().public_pem), 401},
      {"payload swapped for another user's",
       "Bearer " + with_payload_of(minter().sign(valid), id_claims(sample::kAdminId, now)), 401},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    httplib::Headers headers;
    if (c.authorization) headers.emplace("Authorization", *c.authorization);
    Reply reply = api().send("GET", "/api/v1/users/me", std::nullopt, std::nullopt, headers);
    EXPECT_EQ(reply.status, c.status);
    // Every refusal looks alike to the caller, whatever its cause, and carries the
    // WWW-Authenticate header that HTTP asks of a 401.
    if (c.status == 401) {
      EXPECT_EQ(reply.json()["error"], "unauthorized");
      EXPECT_FALSE(reply.header("WWW-Authenticate").empty());
    } else {
      // The accepted tokens must also lead to the user in their sub claim, not just to any
      // signed-in user.
      EXPECT_EQ(reply.json()["id"], sample::kOwnerId);
    }
  }
}

// Crosses the number of workspaces a user belongs to with what the request names, by header or by
// path. A sole workspace is taken without asking, while two make the header necessary.
TEST_F(AccessTest, RequestsActInAWorkspaceTheUserBelongsTo) {
  const std::string harbor_profile = std::string("/api/v1/workspaces/") + sample::kHarborWorkspaceId;
  const std::string northwind_profile = std::string("/api/v1/workspaces/") + sample::kNorthwindWorkspaceId;
  struct Case {
    const char* name;
    const char* user;
    // No value sends no header and "" sends an empty one; the empty tenant row expects both to
    // mean that no workspace was named.
    std::optional<std::string> tenant;
    std::string path;
    int status;
    // Null in the rows that succeed, where there is no error code to compare.
    const char* error;
  };
  // A workspace that does not exist gets the same 403 forbidden as one belonging to others, so the
  // answer does not tell which identifiers are in use. The SQL texts must end the same way, as
  // names that match nothing.
  const Case cases[] = {
      {"one workspace, no header", sample::kOwnerId, std::nullopt, "/api/v1/locations", 200, nullptr},
      {"one workspace, named", sample::kOwnerId, sample::kHarborWorkspaceId, "/api/v1/locations", 200, nullptr},
      {"two workspaces, none named", sample::kTwoWorkspacesId, std::nullopt, "/api/v1/locations", 400, "tenant_required"},
      {"two workspaces, the first", sample::kTwoWorkspacesId, sample::kHarborWorkspaceId, "/api/v1/locations", 200, nullptr},
      {"two workspaces, the second", sample::kTwoWorkspacesId, sample::kNorthwindWorkspaceId, "/api/v1/locations", 200, nullptr},
      {"names a workspace of others", sample::kStaffId, sample::kNorthwindWorkspaceId, "/api/v1/locations", 403, "forbidden"},
      {"no workspace yet", sample::kNoWorkspaceId, std::nullopt, "/api/v1/locations", 403, "no_workspace"},
      {"no workspace, names one", sample::kNoWorkspaceId, sample::kHarborWorkspaceId, "/api/v1/locations", 403, "forbidden"},
      {"names a missing workspace", sample::kOwnerId, random_uuid(), "/api/v1/locations", 403, "forbidden"},
      {"SQL as the tenant", sample::kOwnerId, "' OR '1'='1", "/api/v1/locations", 403, "forbidden"},
      {"empty tenant header", sample::kOwnerId, "", "/api/v1/locations", 200, nullptr},
      {"own workspace profile", sample::kStaffId, std::nullopt, harbor_profile, 200, nullptr},
      {"profile of a workspace of others", sample::kOwnerId, std::nullopt, northwind_profile, 403, "forbidden"},
      {"profile of a missing workspace", sample::kOwnerId, std::nullopt, "/api/v1/workspaces/" + random_uuid(), 403, "forbidden"},
      {"profile named by SQL", sample::kOwnerId, std::nullopt, "/api/v1/workspaces/x'%20OR%20'1'='1", 403, "forbidden"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    httplib::Headers headers;
    if (c.tenant) headers.emplace("X-Tenant-ID", *c.tenant);
    Reply reply = api().get(c.path, c.user, headers);
    EXPECT_EQ(reply.status, c.status);
    if (c.error) {
      EXPECT_EQ(reply.json()["error"], c.error);
    }
  }
}

// The same user asks twice and just the header differs, so a list that ignored the tenant would
// fail one of the two comparisons. Whole vectors are compared, which also fixes the order of the
// names.
TEST_F(AccessTest, EachWorkspaceShowsItsOwnLocations) {
  auto names = [&](const char* tenant) {
    std::vector<std::string> out;
    for (const auto& location : api().get("/api/v1/locations", sample::kTwoWorkspacesId, {{"X-Tenant-ID", tenant}}).json())
      out.push_back(location["name"]);
    return out;
  };
  EXPECT_EQ(names(sample::kHarborWorkspaceId),
            (std::vector<std::string>{"Harbor Main Store", "Harbor Outlet", "North Branch", "Texas Depot"}));
  EXPECT_EQ(names(sample::kNorthwindWorkspaceId), std::vector<std::string>{"Northwind Studio Shop"});
}

// Runs the same requests under different roles, so that the role alone decides between 200 and
// 403. The last row shows that a read-only member, refused every change, can still read the
// profile.
TEST_F(AccessTest, RolesBelowAdminCannotChangeTheWorkspace) {
  const std::string profile = std::string("/api/v1/workspaces/") + sample::kHarborWorkspaceId;
  const nlohmann::json change = {{"city", "Augusta"}};
  const nlohmann::json upload = {{"content_type", "image/png"}, {"content_length", 10}};
  struct Case {
    const char* user;
    std::string method;
    std::string path;
    // Left without a value for the requests that send no body, here DELETE and GET.
    std::optional<nlohmann::json> body;
    int status;
  };
  const Case cases[] = {
      {sample::kOwnerId, "PATCH", profile, change, 200},
      {sample::kAdminId, "PATCH", profile, change, 200},
      {sample::kAccountantId, "PATCH", profile, change, 403},
      {sample::kStaffId, "PATCH", profile, change, 403},
      {sample::kReadOnlyId, "PATCH", profile, change, 403},
      {sample::kAdminId, "POST", profile + "/logo/upload-url", upload, 200},
      {sample::kStaffId, "POST", profile + "/logo/upload-url", upload, 403},
      {sample::kReadOnlyId, "DELETE", profile + "/logo", std::nullopt, 403},
      {sample::kReadOnlyId, "GET", profile, std::nullopt, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method + " " + c.path + " as " + c.user);
    Reply reply = api().send(c.method, c.path, c.user, c.body);
    EXPECT_EQ(reply.status, c.status);
    if (c.status == 403) {
      EXPECT_EQ(reply.json()["error"], "forbidden");
    }
  }
  // The refused changes left the city as the admins set it.
  EXPECT_EQ(api().get(profile, sample::kReadOnlyId).json()["city"], "Augusta");
}

}  // namespace
}  // namespace qmh::service::testing
