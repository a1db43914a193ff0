// The pool's rules that need a clock or a second try: single-use and expiring
// challenges, the claim's time window, codes that expire, tries and sends of
// codes and passwords that run out for a quarter hour, refresh tokens that
// expire or end with a new password.
#include "idp/user_pool.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "db/schema.h"
#include "db/sql.h"
#include "idp/attempt_limits.h"
#include "idp/verification_codes.h"
#include "seed/sample_data.h"
#include "support/fake_clock.h"
#include "support/srp_client.h"
#include "support/temp_dir.h"

namespace qmh::service {
namespace {

using testing::FakeClock;
using testing::SrpClient;

// Tests that never move the clock pass this value as the claim time; once a test advances the
// clock it must pass clock_.now_seconds() instead, or the claim itself would be out of time.
constexpr std::int64_t kStart = 1717243200;  // 1 June 2024, 12:00 UTC

// The fixture builds a pool on a real database in a temporary folder, with a clock that moves only
// when a test advances it. Its members are public because the lambdas of code_flows() stand
// outside the class and reach the pool through a UserPoolTest reference.
class UserPoolTest : public ::testing::Test {
 public:
  // The initializers run in the order the members are declared, not in the order written here. So
  // dir_, settings_ and clock_ exist before db_, tokens_ and pool_ use them.
  UserPoolTest()
      : db_(dir_.path() / "pool.db", 4),
        tokens_(*load_or_create_signing_key(dir_.path()), settings_),
        pool_(db_, settings_, tokens_, lifetimes_, challenges_, clock_) {
    // The schema has to exist before the sample users can be inserted; both steps share one
    // transaction, which is committed last.
    auto connection = db_.lease();
    WriteTransaction transaction(*connection);
    migrate(*connection, {});
    // The sample rows get the time the clock starts at, so the data and the pool agree on the
    // present.
    sample::seed(*connection, settings_, kStart);
    transaction.commit();
  }

  // The body is taken by value so that the client id can be added without touching the caller's
  // object.
  nlohmann::json request(nlohmann::json body) {
    body["ClientId"] = settings_.client_id;
    return body;
  }

  // The parameters and the client belong together: the proof has to come from the same SRP client
  // whose public value opened the exchange.
  struct Challenge {
    nlohmann::json parameters;
    SrpClient client;
  };

  Challenge initiate(const std::string& login) {
    SrpClient client;
    auto answer = pool_.initiate_auth(request(
        {{"AuthFlow", "USER_SRP_AUTH"}, {"AuthParameters", {{"USERNAME", login}, {"SRP_A", client.a_public_hex()}}}}));
    // This is EXPECT and not ASSERT because a gtest ASSERT can only stand in a function returning
    // void. After a failure the parameters stay null, and prove() cannot read its fields from
    // them.
    EXPECT_TRUE(answer) << (answer ? "" : answer.error().message);
    return {answer ? (*answer)["ChallengeParameters"] : nlohmann::json(), client};
  }

  // claimed_user: the USERNAME to send when not the challenged one.
  IdpResult prove(const Challenge& challenge, const std::string& password, std::int64_t claimed_at,
                  const std::string& claimed_user = "") {
    const auto& p = challenge.parameters;
    // One string is both signed and sent. The signature covers the timestamp text, so the two have
    // to match character for character.
    std::string timestamp = testing::claim_timestamp(claimed_at);
    // The signature is made for the challenged user in all cases; claimed_user changes just the
    // USERNAME field, so a test can make the two disagree.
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

  // Reads the code from the database, in place of the message a user would get. The result is
  // dereferenced unchecked, so a code must have been sent to this user before.
  std::string last_code(const char* user_id) {
    auto connection = db_.lease();
    return last_sent_code(*connection, user_id)->code;
  }

  // For users who sign up during a test, whose id is not a constant of the sample data.
  std::string code_of_login(const std::string& login) {
    auto connection = db_.lease();
    return last_sent_code(*connection, find_user_by_login(*connection, login)->id)->code;
  }

  UserPool& pool() { return pool_; }

  // Maps both outcomes to one string, so a single EXPECT_EQ covers success and failure and prints
  // the actual error type when it does not match.
  static std::string type_of(const IdpResult& result) { return result ? "success" : result.error().type; }

  // Declared first and therefore destroyed last, after the database whose file lies in this
  // folder.
  testing::TempDir dir_;
  PoolSettings settings_;
  // Starts at kStart, the time the sample data is seeded with.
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
  // The wrong password needs a challenge of its own, because the one above was used up by the
  // successful sign-in.
  auto wrong = prove(initiate("olivia.owner"), "Harbor!Sample43", kStart);
  EXPECT_EQ(type_of(wrong), "NotAuthorizedException");
  EXPECT_EQ(wrong.error().message, "Incorrect username or password.");
}

TEST_F(UserPoolTest, ASecretBlockWorksOnce) {
  auto challenge = initiate("adam.admin");
  ASSERT_TRUE(prove(challenge, sample::kPassword, kStart));
  // The same challenge, password and claim time as the line before, so the refusal can only come
  // from the block having been used.
  auto replay = prove(challenge, sample::kPassword, kStart);
  EXPECT_EQ(type_of(replay), "NotAuthorizedException");
  EXPECT_EQ(replay.error().message, "Invalid session for the user, session is expired.");
  // A failed proof uses the block up as well.
  auto failed = initiate("adam.admin");
  EXPECT_FALSE(prove(failed, "wrong!Password1", kStart));
  // The right password now gets the message for an expired session and not the one for a wrong
  // password, which shows that the lookup of the block failed before any proof was checked.
  EXPECT_EQ(prove(failed, sample::kPassword, kStart).error().message,
            "Invalid session for the user, session is expired.");
}

TEST_F(UserPoolTest, AnUnansweredChallengeExpires) {
  auto challenge = initiate("adam.admin");
  clock_.advance(ChallengeStore::kLifetimeSeconds + 1);
  // The claim is made at the advanced time. With kStart the claim's time window could refuse it
  // too, and the test would not show that the challenge had expired.
  auto late = prove(challenge, sample::kPassword, clock_.now_seconds());
  EXPECT_EQ(type_of(late), "NotAuthorizedException");
}

TEST_F(UserPoolTest, TheClaimMustBeMadeNearTheServersTime) {
  struct Case {
    // Seconds added to the claim time alone; the pool's clock stays at kStart.
    std::int64_t offset;
    const char* type;
  };
  // Accepted at 299 seconds and refused at 301, in both directions, so the limit lies between
  // them; exactly 300 is left open. The last case is a claim one year old.
  const Case cases[] = {{0, "success"}, {-299, "success"}, {299, "success"},
                        {-301, "InvalidParameterException"}, {301, "InvalidParameterException"},
                        {-86400 * 365, "InvalidParameterException"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    // A new challenge is opened per case, since a used one would be refused whatever the offset.
    EXPECT_EQ(type_of(prove(initiate("ava.accountant"), sample::kPassword, kStart + c.offset)), c.type);
  }
}

TEST_F(UserPoolTest, TheProofIsForTheChallengedUserOnly) {
  auto challenge = initiate("sam.staff");
  // The proof itself is valid for sam.staff; the USERNAME naming another user is the one thing
  // wrong with it.
  EXPECT_EQ(type_of(prove(challenge, sample::kPassword, kStart, "olivia.owner")), "NotAuthorizedException");
}

TEST_F(UserPoolTest, APasswordChangedAfterTheChallengeVoidsTheOldProof) {
  // Opened before the reset, so the challenge belongs to the old password while its answer arrives
  // after the new one is set.
  auto challenge = initiate("sam.staff");
  ASSERT_TRUE(pool_.forgot_password(request({{"Username", "sam.staff"}})));
  ASSERT_TRUE(pool_.confirm_forgot_password(request({{"Username", "sam.staff"},
                                                     {"ConfirmationCode", last_code(sample::kStaffId)},
                                                     {"Password", "Changed!Password7"}})));
  EXPECT_EQ(type_of(prove(challenge, sample::kPassword, kStart)), "NotAuthorizedException");
  // Shows that the refusal above was not caused by a failed reset: the new password works with a
  // new challenge.
  EXPECT_EQ(type_of(prove(initiate("sam.staff"), "Changed!Password7", kStart)), "success");
}

TEST_F(UserPoolTest, CodesExpire) {
  ASSERT_TRUE(pool_.sign_up(request({{"Username", "late.user"}, {"Password", "Late!Password11"},
                                     {"UserAttributes", {{{"Name", "email"}, {"Value", "late@example.org"}}}}})));
  auto connection = db_.lease();
  auto user = find_user_by_login(*connection, "late.user");
  std::string code = last_sent_code(*connection, user->id)->code;
  // One second more than a day, 86,401 in all. The code was read beforehand and is the right one,
  // so its age is what gets it refused.
  clock_.advance(24 * 3600 + 1);
  auto confirm = pool_.confirm_sign_up(request({{"Username", "late.user"}, {"ConfirmationCode", code}}));
  EXPECT_EQ(type_of(confirm), "ExpiredCodeException");
  EXPECT_EQ(confirm.error().message, "Invalid code provided, please request a code again.");

  // This code is sent after the clock has already moved a day, so its own age starts from there.
  ASSERT_TRUE(pool_.forgot_password(request({{"Username", "rita.readonly"}})));
  // One second more than an hour, a much shorter wait than the one for the sign-up code.
  clock_.advance(3601);
  auto reset = pool_.confirm_forgot_password(request({{"Username", "rita.readonly"},
                                                      {"ConfirmationCode", last_code(sample::kReadOnlyId)},
                                                      {"Password", "Reset!Password22"}}));
  EXPECT_EQ(type_of(reset), "ExpiredCodeException");
}

// The two kinds of code, driven alike: the sign-up code of a new user and
// the reset code of a sample user.
struct CodeFlow {
  const char* name;
  // Returns void so that the lambda may use ASSERT_TRUE.
  std::function<void(UserPoolTest&)> prepare;
  std::function<IdpResult(UserPoolTest&)> send;
  std::function<IdpResult(UserPoolTest&, const std::string&)> confirm;
  std::function<std::string(UserPoolTest&)> last_code;
  // How many codes prepare has already sent. These count towards the send limit, so a test that
  // fills the limit has to start from this number.
  int sent_by_prepare;
};

// The list is built once and shared by the tests. That works because the lambdas capture nothing
// and get the fixture of the running test as an argument.
const std::vector<CodeFlow>& code_flows() {
  static const std::vector<CodeFlow> flows = {
      {"sign-up code",
       [](UserPoolTest& t) {
         ASSERT_TRUE(t.pool().sign_up(t.request({{"Username", "guessed.user"}, {"Password", "Guessed!Password1"},
                                                 {"UserAttributes", {{{"Name", "email"}, {"Value", "guessed@example.org"}}}}})));
       },
       [](UserPoolTest& t) { return t.pool().resend_confirmation_code(t.request({{"Username", "guessed.user"}})); },
       [](UserPoolTest& t, const std::string& code) {
         return t.pool().confirm_sign_up(t.request({{"Username", "guessed.user"}, {"ConfirmationCode", code}}));
       },
       [](UserPoolTest& t) { return t.code_of_login("guessed.user"); }, 1},
      {"reset code", [](UserPoolTest&) {},
       [](UserPoolTest& t) { return t.pool().forgot_password(t.request({{"Username", "rita.readonly"}})); },
       [](UserPoolTest& t, const std::string& code) {
         // The password meets the rules, so the outcome of this call depends on the code and the
         // limits alone.
         return t.pool().confirm_forgot_password(t.request(
             {{"Username", "rita.readonly"}, {"ConfirmationCode", code}, {"Password", "Reset!Password22"}}));
       },
       [](UserPoolTest& t) { return t.code_of_login("rita.readonly"); }, 0},
  };
  return flows;
}

// Gives a code that is certain to be wrong: "000000" becomes "111111", and anything else, such as
// "482913", becomes "000000".
std::string other_than(const std::string& code) { return code == "000000" ? "111111" : "000000"; }

TEST_F(UserPoolTest, WrongCodesCountAcrossResendsAndLockForAQuarterHour) {
  // Both flows run on one fixture, one after the other. The second starts with the clock already
  // moved by the first, but it concerns another user.
  for (const auto& flow : code_flows()) {
    SCOPED_TRACE(flow.name);
    flow.prepare(*this);
    ASSERT_TRUE(flow.send(*this));
    // Three wrong tries here and two after the resend make five. If a resend reset the count, the
    // right code further down would be accepted.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(type_of(flow.confirm(*this, other_than(flow.last_code(*this)))), "CodeMismatchException");
    // A fresh code does not bring fresh tries.
    ASSERT_TRUE(flow.send(*this));
    std::string code = flow.last_code(*this);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(type_of(flow.confirm(*this, other_than(code))), "CodeMismatchException");
    // The right code, so the refusal comes from the count and not from a mismatch.
    auto locked = flow.confirm(*this, code);
    EXPECT_EQ(type_of(locked), "LimitExceededException");
    EXPECT_EQ(locked.error().message, "Attempt limit exceeded, please try after some time.");

    // The clock has stood still during all the tries, so this is one second before the lock ends.
    clock_.advance(AttemptLimit::kWindowSeconds - 1);
    EXPECT_EQ(type_of(flow.confirm(*this, code)), "LimitExceededException");
    // Now one second past the window, which makes the limit go away but not the loss of the code.
    clock_.advance(2);
    // The fifth wrong try voided the code: after the wait a new one is needed.
    EXPECT_EQ(type_of(flow.confirm(*this, code)), "CodeMismatchException");
    ASSERT_TRUE(flow.send(*this));
    EXPECT_EQ(type_of(flow.confirm(*this, flow.last_code(*this))), "success");
  }
}

TEST_F(UserPoolTest, CodesAreSentAtMostFiveTimesAQuarterHour) {
  for (const auto& flow : code_flows()) {
    SCOPED_TRACE(flow.name);
    flow.prepare(*this);
    // With a limit of five, the sign-up flow sends four more codes because prepare sent one, while
    // the reset flow sends all five here.
    for (int sent = flow.sent_by_prepare; sent < AttemptLimit::kMaxAttempts; ++sent) ASSERT_TRUE(flow.send(*this));
    std::string last = flow.last_code(*this);
    auto refused = flow.send(*this);
    EXPECT_EQ(type_of(refused), "LimitExceededException");
    EXPECT_EQ(refused.error().message, "Attempt limit exceeded, please try after some time.");
    // The code on record is still the earlier one, so a user who was refused can go on using it.
    EXPECT_EQ(flow.last_code(*this), last) << "a refused send sends nothing";
    // Exactly one window after the last send is enough; no extra second is needed.
    clock_.advance(AttemptLimit::kWindowSeconds);
    EXPECT_EQ(type_of(flow.send(*this)), "success");
  }
}

TEST_F(UserPoolTest, AWeakPasswordCostsTheResetCodeNoTry) {
  ASSERT_TRUE(pool_.forgot_password(request({{"Username", "rita.readonly"}})));
  std::string code = last_code(sample::kReadOnlyId);
  // Repeated as often as the limit allows, with the right code. Had these calls counted as tries,
  // or used up the code, the good password below would be refused.
  for (int i = 0; i < AttemptLimit::kMaxAttempts; ++i)
    EXPECT_EQ(type_of(pool_.confirm_forgot_password(request(
                  {{"Username", "rita.readonly"}, {"ConfirmationCode", code}, {"Password", "weak"}}))),
              "InvalidPasswordException");
  EXPECT_EQ(type_of(pool_.confirm_forgot_password(request(
                {{"Username", "rita.readonly"}, {"ConfirmationCode", code}, {"Password", "Reset!Password22"}}))),
            "success");
}

TEST_F(UserPoolTest, FiveWrongPasswordsLockTheSignInForAQuarterHour) {
  for (int i = 0; i < AttemptLimit::kMaxAttempts; ++i) {
    // Each try opens its own challenge, as a failed proof uses up its secret block.
    auto wrong = prove(initiate("adam.admin"), "Wrong!Password1", clock_.now_seconds());
    EXPECT_EQ(wrong.error().message, "Incorrect username or password.");
  }
  auto locked = prove(initiate("adam.admin"), sample::kPassword, clock_.now_seconds());
  EXPECT_EQ(type_of(locked), "NotAuthorizedException");
  // The error type is the same as for a wrong password, so the message is what tells the lock
  // apart.
  EXPECT_EQ(locked.error().message, "Password attempts exceeded");
  EXPECT_EQ(type_of(prove(initiate("olivia.owner"), sample::kPassword, clock_.now_seconds())), "success")
      << "other users sign in as before";

  clock_.advance(AttemptLimit::kWindowSeconds - 1);
  EXPECT_EQ(prove(initiate("adam.admin"), sample::kPassword, clock_.now_seconds()).error().message,
            "Password attempts exceeded");
  // Together with the step before, one second more than the window.
  clock_.advance(2);
  EXPECT_EQ(type_of(prove(initiate("adam.admin"), sample::kPassword, clock_.now_seconds())), "success");
}

TEST_F(UserPoolTest, ASuccessfulSignInForgetsTheWrongPasswordsBeforeIt) {
  // Two rounds of four wrong passwords make eight at the same clock time, more than the limit of
  // five. The second round's sign-in can succeed only if the first one cleared the count.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    for (int i = 0; i < AttemptLimit::kMaxAttempts - 1; ++i)
      EXPECT_FALSE(prove(initiate("sam.staff"), "Wrong!Password1", kStart));
    EXPECT_EQ(type_of(prove(initiate("sam.staff"), sample::kPassword, kStart)), "success");
  }
}

TEST_F(UserPoolTest, ANewPasswordEndsTheSignInsMadeWithTheOldOne) {
  auto signed_in = prove(initiate("sam.staff"), sample::kPassword, kStart);
  ASSERT_TRUE(signed_in);
  std::string token = (*signed_in)["AuthenticationResult"]["RefreshToken"];
  ASSERT_TRUE(pool_.forgot_password(request({{"Username", "sam.staff"}})));
  ASSERT_TRUE(pool_.confirm_forgot_password(request({{"Username", "sam.staff"},
                                                     {"ConfirmationCode", last_code(sample::kStaffId)},
                                                     {"Password", "Changed!Password7"}})));
  // The clock has not moved since the sign-in, so the token is refused because of the new password
  // and not because of its age.
  auto refreshed = pool_.initiate_auth(request({{"AuthFlow", "REFRESH_TOKEN_AUTH"},
                                               {"AuthParameters", {{"REFRESH_TOKEN", token}}}}));
  EXPECT_EQ(type_of(refreshed), "NotAuthorizedException");
  EXPECT_EQ(refreshed.error().message, "Invalid Refresh Token");
}

TEST_F(UserPoolTest, TheNewPasswordSessionExpires) {
  auto answer = prove(initiate("nina.newpass"), sample::kTemporaryPassword, kStart);
  ASSERT_TRUE(answer);
  // A temporary password brings a second challenge in place of tokens. Its Session is what expires
  // below.
  ASSERT_EQ((*answer)["ChallengeName"], "NEW_PASSWORD_REQUIRED");
  clock_.advance(ChallengeStore::kLifetimeSeconds + 1);
  auto late = pool_.respond_to_auth_challenge(request(
      {{"ChallengeName", "NEW_PASSWORD_REQUIRED"},
       {"Session", (*answer)["Session"]},
       {"ChallengeResponses", {{"USERNAME", "nina.newpass"}, {"NEW_PASSWORD", "Chosen!Password9"}}}}));
  EXPECT_EQ(type_of(late), "NotAuthorizedException");
  // The late answer changed nothing: the user still has a temporary password, and in that state a
  // reset code is refused as well.
  EXPECT_EQ(type_of(pool_.forgot_password(request({{"Username", "nina.newpass"}}))), "NotAuthorizedException");
}

TEST_F(UserPoolTest, RefreshTokensExpire) {
  auto signed_in = prove(initiate("max.multi"), sample::kPassword, kStart);
  ASSERT_TRUE(signed_in);
  std::string token = (*signed_in)["AuthenticationResult"]["RefreshToken"];
  auto refresh = [&] {
    // DEVICE_KEY is sent as null on purpose: the pool has to accept that like a request without
    // the key.
    return pool_.initiate_auth(request({{"AuthFlow", "REFRESH_TOKEN_AUTH"},
                                        {"AuthParameters", {{"REFRESH_TOKEN", token}, {"DEVICE_KEY", nullptr}}}}));
  };
  auto renewed = refresh();
  ASSERT_TRUE(renewed);
  // A renewal hands out no new refresh token, so the client keeps the first one, which is sent
  // again below.
  EXPECT_FALSE((*renewed)["AuthenticationResult"].contains("RefreshToken"));
  clock_.advance(TokenLifetimes::kDefaultRefreshSeconds + 1);
  auto expired = refresh();
  EXPECT_EQ(type_of(expired), "NotAuthorizedException");
  EXPECT_EQ(expired.error().message, "Refresh Token has expired");
}

}  // namespace
}  // namespace qmh::service
