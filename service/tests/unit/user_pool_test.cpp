// The pool's rules that need a clock or a second try: single-use and expiring
// challenges, the claim's time window, codes that expire or run out of
// tries, refresh tokens that expire.
#include "idp/user_pool.h"

#include <gtest/gtest.h>

#include "db/schema.h"
#include "db/sql.h"
#include "idp/verification_codes.h"
#include "seed/sample_data.h"
#include "support/fake_clock.h"
#include "support/srp_client.h"
#include "support/temp_dir.h"

namespace qmh::service {
namespace {

using testing::FakeClock;
using testing::SrpClient;

constexpr std::int64_t kStart = 1717243200;  // 1 June 2024, 12:00 UTC

class UserPoolTest : public ::testing::Test {
 protected:
  UserPoolTest()
      : db_(dir_.path() / "pool.db", 4),
        tokens_(*load_or_create_signing_key(dir_.path()), settings_),
        pool_(db_, settings_, tokens_, lifetimes_, challenges_, clock_) {
    auto connection = db_.lease();
    WriteTransaction transaction(*connection);
    migrate(*connection, {});
    sample::seed(*connection, settings_, kStart);
    transaction.commit();
  }

  nlohmann::json request(nlohmann::json body) {
    body["ClientId"] = settings_.client_id;
    return body;
  }

  struct Challenge {
    nlohmann::json parameters;
    SrpClient client;
  };

  Challenge initiate(const std::string& login) {
    SrpClient client;
    auto answer = pool_.initiate_auth(request(
        {{"AuthFlow", "USER_SRP_AUTH"}, {"AuthParameters", {{"USERNAME", login}, {"SRP_A", client.a_public_hex()}}}}));
    EXPECT_TRUE(answer) << (answer ? "" : answer.error().message);
    return {answer ? (*answer)["ChallengeParameters"] : nlohmann::json(), client};
  }

  // claimed_user: the USERNAME to send when not the challenged one.
  IdpResult prove(const Challenge& challenge, const std::string& password, std::int64_t claimed_at,
                  const std::string& claimed_user = "") {
    const auto& p = challenge.parameters;
    std::string timestamp = testing::claim_timestamp(claimed_at);
    std::string user = p["USER_ID_FOR_SRP"];
    return pool_.respond_to_auth_challenge(request(
        {{"ChallengeName", "PASSWORD_VERIFIER"},
         {"ChallengeResponses",
          {{"USERNAME", claimed_user.empty() ? user : claimed_user},
           {"PASSWORD_CLAIM_SECRET_BLOCK", p["SECRET_BLOCK"]},
           {"TIMESTAMP", timestamp},
           {"PASSWORD_CLAIM_SIGNATURE",
            challenge.client.claim_signature(settings_.pool_name(), user, password, p["SRP_B"], p["SALT"],
                                             p["SECRET_BLOCK"], timestamp)}}}}));
  }

  std::string last_code(const char* user_id) {
    auto connection = db_.lease();
    return last_sent_code(*connection, user_id)->code;
  }

  static std::string type_of(const IdpResult& result) { return result ? "success" : result.error().type; }

  testing::TempDir dir_;
  PoolSettings settings_;
  FakeClock clock_{kStart};
  Database db_;
  TokenService tokens_;
  TokenLifetimes lifetimes_;
  ChallengeStore challenges_;
  UserPool pool_;
};

TEST_F(UserPoolTest, OnlyTheRightPasswordProvesTheClaim) {
  auto right = prove(initiate("olivia.owner"), sample::kPassword, kStart);
  ASSERT_TRUE(right) << right.error().message;
  EXPECT_TRUE((*right)["AuthenticationResult"].contains("RefreshToken"));
  auto wrong = prove(initiate("olivia.owner"), "Harbor!Sample43", kStart);
  EXPECT_EQ(type_of(wrong), "NotAuthorizedException");
  EXPECT_EQ(wrong.error().message, "Incorrect username or password.");
}

TEST_F(UserPoolTest, ASecretBlockWorksOnce) {
  auto challenge = initiate("adam.admin");
  ASSERT_TRUE(prove(challenge, sample::kPassword, kStart));
  auto replay = prove(challenge, sample::kPassword, kStart);
  EXPECT_EQ(type_of(replay), "NotAuthorizedException");
  EXPECT_EQ(replay.error().message, "Invalid session for the user, session is expired.");
  // A failed proof uses the block up as well.
  auto failed = initiate("adam.admin");
  EXPECT_FALSE(prove(failed, "wrong!Password1", kStart));
  EXPECT_EQ(prove(failed, sample::kPassword, kStart).error().message,
            "Invalid session for the user, session is expired.");
}

TEST_F(UserPoolTest, AnUnansweredChallengeExpires) {
  auto challenge = initiate("adam.admin");
  clock_.advance(ChallengeStore::kLifetimeSeconds + 1);
  auto late = prove(challenge, sample::kPassword, clock_.now_seconds());
  EXPECT_EQ(type_of(late), "NotAuthorizedException");
}

TEST_F(UserPoolTest, TheClaimMustBeMadeNearTheServersTime) {
  struct Case {
    std::int64_t offset;
    const char* type;
  };
  const Case cases[] = {{0, "success"}, {-299, "success"}, {299, "success"},
                        {-301, "InvalidParameterException"}, {301, "InvalidParameterException"},
                        {-86400 * 365, "InvalidParameterException"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(type_of(prove(initiate("ava.accountant"), sample::kPassword, kStart + c.offset)), c.type);
  }
}

TEST_F(UserPoolTest, TheProofIsForTheChallengedUserOnly) {
  auto challenge = initiate("sam.staff");
  EXPECT_EQ(type_of(prove(challenge, sample::kPassword, kStart, "olivia.owner")), "NotAuthorizedException");
}

TEST_F(UserPoolTest, APasswordChangedAfterTheChallengeVoidsTheOldProof) {
  auto challenge = initiate("sam.staff");
  ASSERT_TRUE(pool_.forgot_password(request({{"Username", "sam.staff"}})));
  ASSERT_TRUE(pool_.confirm_forgot_password(request({{"Username", "sam.staff"},
                                                     {"ConfirmationCode", last_code(sample::kStaffId)},
                                                     {"Password", "Changed!Password7"}})));
  EXPECT_EQ(type_of(prove(challenge, sample::kPassword, kStart)), "NotAuthorizedException");
  EXPECT_EQ(type_of(prove(initiate("sam.staff"), "Changed!Password7", kStart)), "success");
}

TEST_F(UserPoolTest, CodesExpire) {
  ASSERT_TRUE(pool_.sign_up(request({{"Username", "late.user"}, {"Password", "Late!Password11"},
                                     {"UserAttributes", {{{"Name", "email"}, {"Value", "late@example.org"}}}}})));
  auto connection = db_.lease();
  auto user = find_user_by_login(*connection, "late.user");
  std::string code = last_sent_code(*connection, user->id)->code;
  clock_.advance(24 * 3600 + 1);
  auto confirm = pool_.confirm_sign_up(request({{"Username", "late.user"}, {"ConfirmationCode", code}}));
  EXPECT_EQ(type_of(confirm), "ExpiredCodeException");
  EXPECT_EQ(confirm.error().message, "Invalid code provided, please request a code again.");

  ASSERT_TRUE(pool_.forgot_password(request({{"Username", "rita.readonly"}})));
  clock_.advance(3601);
  auto reset = pool_.confirm_forgot_password(request({{"Username", "rita.readonly"},
                                                      {"ConfirmationCode", last_code(sample::kReadOnlyId)},
                                                      {"Password", "Reset!Password22"}}));
  EXPECT_EQ(type_of(reset), "ExpiredCodeException");
}

TEST_F(UserPoolTest, FiveWrongCodesVoidTheCode) {
  ASSERT_TRUE(pool_.forgot_password(request({{"Username", "rita.readonly"}})));
  std::string code = last_code(sample::kReadOnlyId);
  std::string wrong = code == "000000" ? "111111" : "000000";
  auto attempt = [&](const std::string& guess) {
    return type_of(pool_.confirm_forgot_password(request(
        {{"Username", "rita.readonly"}, {"ConfirmationCode", guess}, {"Password", "Reset!Password22"}})));
  };
  for (int i = 0; i < 4; ++i) EXPECT_EQ(attempt(wrong), "CodeMismatchException");
  EXPECT_EQ(attempt(wrong), "LimitExceededException");
  EXPECT_EQ(attempt(code), "CodeMismatchException");
  // A weak password is refused before the code is looked at, so it costs no try.
  ASSERT_TRUE(pool_.forgot_password(request({{"Username", "rita.readonly"}})));
  code = last_code(sample::kReadOnlyId);
  EXPECT_EQ(type_of(pool_.confirm_forgot_password(request(
                {{"Username", "rita.readonly"}, {"ConfirmationCode", code}, {"Password", "weak"}}))),
            "InvalidPasswordException");
  EXPECT_EQ(attempt(code), "success");
}

TEST_F(UserPoolTest, TheNewPasswordSessionExpires) {
  auto answer = prove(initiate("nina.newpass"), sample::kTemporaryPassword, kStart);
  ASSERT_TRUE(answer);
  ASSERT_EQ((*answer)["ChallengeName"], "NEW_PASSWORD_REQUIRED");
  clock_.advance(ChallengeStore::kLifetimeSeconds + 1);
  auto late = pool_.respond_to_auth_challenge(request(
      {{"ChallengeName", "NEW_PASSWORD_REQUIRED"},
       {"Session", (*answer)["Session"]},
       {"ChallengeResponses", {{"USERNAME", "nina.newpass"}, {"NEW_PASSWORD", "Chosen!Password9"}}}}));
  EXPECT_EQ(type_of(late), "NotAuthorizedException");
  EXPECT_EQ(type_of(pool_.forgot_password(request({{"Username", "nina.newpass"}}))), "NotAuthorizedException");
}

TEST_F(UserPoolTest, RefreshTokensExpire) {
  auto signed_in = prove(initiate("max.multi"), sample::kPassword, kStart);
  ASSERT_TRUE(signed_in);
  std::string token = (*signed_in)["AuthenticationResult"]["RefreshToken"];
  auto refresh = [&] {
    return pool_.initiate_auth(request({{"AuthFlow", "REFRESH_TOKEN_AUTH"},
                                        {"AuthParameters", {{"REFRESH_TOKEN", token}, {"DEVICE_KEY", nullptr}}}}));
  };
  auto renewed = refresh();
  ASSERT_TRUE(renewed);
  EXPECT_FALSE((*renewed)["AuthenticationResult"].contains("RefreshToken"));
  clock_.advance(TokenLifetimes::kDefaultRefreshSeconds + 1);
  auto expired = refresh();
  EXPECT_EQ(type_of(expired), "NotAuthorizedException");
  EXPECT_EQ(expired.error().message, "Refresh Token has expired");
}

}  // namespace
}  // namespace qmh::service
