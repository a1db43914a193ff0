// InitiateAuth (USER_SRP_AUTH, REFRESH_TOKEN_AUTH) and RespondToAuthChallenge
// (PASSWORD_VERIFIER, NEW_PASSWORD_REQUIRED).
#include <cstdlib>

#include "db/sql.h"
#include "idp/attempt_limits.h"
#include "idp/claim_timestamp.h"
#include "idp/idp_request.h"
#include "idp/password_policy.h"
#include "idp/refresh_tokens.h"
#include "idp/user_attributes.h"
#include "idp/user_pool.h"

namespace qmh::service {
namespace {

// How far the claim's TIMESTAMP may lie from the server's clock.
constexpr std::int64_t kClaimClockSkewSeconds = 300;

// Marks the keys in ChallengeResponses that carry user attributes, as in "userAttributes.name".
constexpr std::string_view kAttributePrefix = "userAttributes.";

}  // namespace

// Builds the reply shared by new sign-ins and refreshes. now dates the tokens, while auth_time is
// when the user proved the password, which on a refresh lies in the past. There is no RefreshToken
// here; new_sign_in adds it.
nlohmann::json UserPool::authentication_result(SQLite::Database& db, const UserRecord& user,
                                               std::int64_t now, std::int64_t auth_time,
                                               const std::string& origin_jti) {
  TokenSubject subject = token_subject(db, user);
  std::int64_t id_lifetime = lifetimes_.id_seconds;
  nlohmann::json result = {
      {"IdToken", tokens_.id_token(subject, {now, auth_time, id_lifetime, origin_jti})},
      {"AccessToken", tokens_.access_token(subject, {now, auth_time, lifetimes_.access_seconds, origin_jti})},
      {"ExpiresIn", id_lifetime},
      {"TokenType", "Bearer"},
  };
  // No NewDeviceMetadata: the library would start remembering the device.
  return nlohmann::json{{"AuthenticationResult", result}, {"ChallengeParameters", nlohmann::json::object()}};
}

// Stores a new refresh token and puts its origin_jti into the ID and access tokens, which ties all
// three to one sign-in. It writes to the database, so both callers hold an open WriteTransaction
// and commit after it returns.
nlohmann::json UserPool::new_sign_in(SQLite::Database& db, const UserRecord& user, std::int64_t now,
                                     std::int64_t auth_time) {
  auto refresh = create_refresh_token(db, user.id, auth_time, now + lifetimes_.refresh_seconds);
  auto result = authentication_result(db, user, now, auth_time, refresh.origin_jti);
  result["AuthenticationResult"]["RefreshToken"] = refresh.token;
  return result;
}

IdpResult UserPool::initiate_auth(const nlohmann::json& request) {
  if (auto wrong = check_client(request, pool_)) return idp_fail(*wrong);
  auto flow = required_text(request, "AuthFlow");
  if (!flow) return idp_fail(flow.error());
  const auto& parameters = object_member(request, "AuthParameters");
  if (*flow == "USER_SRP_AUTH") return start_password_sign_in(parameters);
  // Both names select the same flow.
  if (*flow == "REFRESH_TOKEN_AUTH" || *flow == "REFRESH_TOKEN") return refresh(parameters);
  return idp_fail("InvalidParameterException", *flow + " flow not enabled for this client");
}

// First half of the SRP sign-in: checks the client's public value, looks the user up and stores
// the server's values under the block that the client must send back. Nothing is written to the
// database, and the password is not yet proven.
IdpResult UserPool::start_password_sign_in(const nlohmann::json& parameters) {
  auto username = required_text(parameters, "USERNAME");
  if (!username) return idp_fail(username.error());
  auto a_public = required_text(parameters, "SRP_A");
  if (!a_public) return idp_fail(a_public.error());
  if (!srp::client_public_acceptable(*a_public))
    return idp_fail("InvalidParameterException", "SRP_A is not a valid public value.");

  // The inner scope gives the connection back before the SRP arithmetic, which needs no database.
  std::optional<UserRecord> user;
  {
    auto db = db_.lease();
    user = find_user_by_login(*db, *username);
  }
  if (!user) return idp_fail("UserNotFoundException", idp_text::kUserNotFound);

  // The verifier is kept with the challenge so that answer_password_verifier can notice a password
  // changed in between. The last 0 is a placeholder, as add sets expires_at.
  PasswordChallenge challenge{user->id, user->username, *a_public,
                              srp::new_server_values(user->verifier), user->verifier, 0};
  // Copied out first, because the challenge is moved into the store on the next line.
  std::string b_public = challenge.server.b_public_hex;
  std::string block = challenges_.add(std::move(challenge), clock_.now_seconds());
  // The user may have typed another login name, but the reply carries the stored username. The
  // client has to answer with that one, since answer_password_verifier compares USERNAME with it.
  return nlohmann::json{
      {"ChallengeName", "PASSWORD_VERIFIER"},
      {"ChallengeParameters",
       {{"USER_ID_FOR_SRP", user->username},
        {"USERNAME", user->username},
        {"SALT", to_hex(user->salt)},
        {"SRP_B", b_public},
        {"SECRET_BLOCK", block}}},
  };
}

// Issues new ID and access tokens for a stored refresh token. The reply holds no new refresh
// token, so the client goes on using the one it has.
IdpResult UserPool::refresh(const nlohmann::json& parameters) {
  auto token = required_text(parameters, "REFRESH_TOKEN");
  if (!token) return idp_fail(token.error());
  auto db = db_.lease();
  std::int64_t now = clock_.now_seconds();
  RefreshGrant grant = find_refresh_token(*db, *token, now);
  if (grant.state == RefreshGrant::State::expired)
    return idp_fail("NotAuthorizedException", idp_text::kRefreshTokenExpired);
  if (grant.state != RefreshGrant::State::valid)
    return idp_fail("NotAuthorizedException", idp_text::kInvalidRefreshToken);
  // The grant alone is not enough: the user must still exist and be confirmed at the time of the
  // refresh.
  auto user = find_user_by_id(*db, grant.user_id);
  if (!user || user->status != user_status::kConfirmed)
    return idp_fail("NotAuthorizedException", idp_text::kInvalidRefreshToken);
  // auth_time and origin_jti come from the grant, so refreshed tokens still point to the original
  // sign-in.
  return authentication_result(*db, *user, now, grant.auth_time, grant.origin_jti);
}

IdpResult UserPool::respond_to_auth_challenge(const nlohmann::json& request) {
  if (auto wrong = check_client(request, pool_)) return idp_fail(*wrong);
  auto name = required_text(request, "ChallengeName");
  if (!name) return idp_fail(name.error());
  if (*name == "PASSWORD_VERIFIER") return answer_password_verifier(request);
  if (*name == "NEW_PASSWORD_REQUIRED") return answer_new_password(request);
  return idp_fail("InvalidParameterException", "The challenge " + *name + " is not offered by this pool.");
}

// Second half of the SRP sign-in: recomputes the claim signature from the stored challenge and
// compares it with the client's. All four fields are read before the challenge is taken, so a
// request lacking one does not use it up. Any failure after that point means starting again at
// InitiateAuth.
IdpResult UserPool::answer_password_verifier(const nlohmann::json& request) {
  const auto& responses = object_member(request, "ChallengeResponses");
  auto username = required_text(responses, "USERNAME");
  if (!username) return idp_fail(username.error());
  auto block = required_text(responses, "PASSWORD_CLAIM_SECRET_BLOCK");
  if (!block) return idp_fail(block.error());
  auto timestamp = required_text(responses, "TIMESTAMP");
  if (!timestamp) return idp_fail(timestamp.error());
  auto signature_text = required_text(responses, "PASSWORD_CLAIM_SIGNATURE");
  if (!signature_text) return idp_fail(signature_text.error());

  std::int64_t now = clock_.now_seconds();
  auto challenge = challenges_.take(*block, now);
  if (!challenge) return idp_fail("NotAuthorizedException", idp_text::kSessionExpired);
  if (*username != challenge->username)
    return idp_fail("NotAuthorizedException", idp_text::kIncorrectCredentials);
  // With now at 10000, claims from 9700 to 10300 pass and 9699 fails. Text that does not parse
  // gets the same answer as a time out of range.
  auto claimed_at = parse_claim_timestamp(*timestamp);
  if (!claimed_at || std::llabs(*claimed_at - now) > kClaimClockSkewSeconds)
    return idp_fail("InvalidParameterException",
                    "TIMESTAMP is not within five minutes of the server's time.");

  auto db = db_.lease();
  // Refused before the proof is checked, so the right password tells nothing either.
  if (action_refused(*db, challenge->user_id, LimitedAction::password_try, now))
    return idp_fail("NotAuthorizedException", idp_text::kPasswordAttemptsExceeded);
  // The key is derived from the verifier stored at InitiateAuth, not from the user's present one,
  // which is compared further down.
  auto key = srp::session_key(challenge->a_public_hex, challenge->server, challenge->verifier);
  auto secret_block = base64_decode(*block);
  auto signature = base64_decode(*signature_text);
  // The null tests come first because the signature is computed from *key and *secret_block. The
  // timestamp goes in as the text the client sent, since the signature covers those characters and
  // not the parsed time. A signature that cannot be decoded counts as a wrong try like any other.
  if (!key || !secret_block || !signature ||
      !constant_time_equal(*signature, srp::claim_signature(*key, pool_.pool_name(), challenge->username,
                                                             *secret_block, *timestamp))) {
    WriteTransaction transaction(*db);
    count_attempt(*db, challenge->user_id, LimitedAction::password_try, now);
    // Committed before the failure is returned, so that the wrong try is kept.
    transaction.commit();
    return idp_fail("NotAuthorizedException", idp_text::kIncorrectCredentials);
  }

  auto user = find_user_by_id(*db, challenge->user_id);
  // A password changed since InitiateAuth makes the old proof worthless.
  if (!user || user->verifier != challenge->verifier)
    return idp_fail("NotAuthorizedException", idp_text::kIncorrectCredentials);
  // The account's status is told only to a client that has proven the password.
  if (user->status == user_status::kUnconfirmed)
    return idp_fail("UserNotConfirmedException", idp_text::kNotConfirmed);
  // No tokens yet: the client gets a session to be answered through answer_new_password. The
  // session keeps now as its auth_time, because the password was proven at this moment.
  if (user->status == user_status::kForceChangePassword) {
    // Challenge parameters are texts, so the flag becomes "true" or "false" and the whole object
    // is sent as dumped JSON inside a string.
    nlohmann::json attributes = {{"email", user->email},
                                 {"email_verified", user->email_verified ? "true" : "false"}};
    if (user->name) attributes["name"] = *user->name;
    std::string session = challenges_.add(NewPasswordSession{user->id, user->username, now, 0}, now);
    return nlohmann::json{
        {"ChallengeName", "NEW_PASSWORD_REQUIRED"},
        {"Session", session},
        {"ChallengeParameters",
         {{"USER_ID_FOR_SRP", user->username},
          {"requiredAttributes", "[]"},
          {"userAttributes", attributes.dump()}}},
    };
  }
  // Clearing the wrong tries and storing the refresh token share one transaction, so neither takes
  // effect without the other.
  WriteTransaction transaction(*db);
  clear_attempts(*db, user->id, LimitedAction::password_try);
  auto result = new_sign_in(*db, *user, now, now);
  transaction.commit();
  return result;
}

// Sets the password of a user who had to change it, and signs the user in. The input is checked
// before anything is written, and the session is only looked up, not removed, until the new
// password is committed.
IdpResult UserPool::answer_new_password(const nlohmann::json& request) {
  auto session_text = required_text(request, "Session");
  if (!session_text) return idp_fail(session_text.error());
  const auto& responses = object_member(request, "ChallengeResponses");
  auto new_password = required_text(responses, "NEW_PASSWORD");
  if (!new_password) return idp_fail(new_password.error());
  auto username = required_text(responses, "USERNAME");
  if (!username) return idp_fail(username.error());

  std::int64_t now = clock_.now_seconds();
  auto session = challenges_.find(*session_text, now);
  if (!session || *username != session->username)
    return idp_fail("NotAuthorizedException", idp_text::kSessionExpired);
  std::optional<std::string> name;
  for (const auto& [key, value] : responses.items()) {
    // Other responses, such as USERNAME and NEW_PASSWORD, are passed over here.
    if (key.rfind(kAttributePrefix, 0) != 0) continue;
    // "userAttributes.name" leaves "name", the one attribute accepted, and only as a string. Any
    // other attribute refuses the whole request rather than being dropped silently.
    std::string attribute = key.substr(kAttributePrefix.size());
    if (attribute != "name" || !value.is_string())
      return idp_fail("InvalidParameterException", "Cannot modify the attribute " + attribute + ".");
    if (auto problem = attribute_length_problem(attribute, value.get_ref<const std::string&>()))
      return idp_fail(*problem);
    name = value.get<std::string>();
  }
  // A weak password leaves the session open, so the user can try another.
  if (auto problem = password_policy_violation(*new_password))
    return idp_fail("InvalidPasswordException", *problem);

  // Computed before the connection is leased and the transaction opened, so neither is held during
  // the arithmetic.
  auto password = srp::make_verifier(pool_.pool_name(), session->username, *new_password);
  auto db = db_.lease();
  WriteTransaction transaction(*db);
  // The status is read inside the transaction because the session can be presented twice: once one
  // answer has confirmed the user, a later one stops here.
  auto user = find_user_by_id(*db, session->user_id);
  if (!user || user->status != user_status::kForceChangePassword)
    return idp_fail("NotAuthorizedException", idp_text::kSessionExpired);
  set_password(*db, user->id, password, user_status::kConfirmed, now);
  if (name) set_user_name_attribute(*db, user->id, *name, iso_utc(now));
  // Read again, as the earlier record still has the old status and name.
  user = find_user_by_id(*db, user->id);
  // auth_time is the moment of the password claim, which can be some minutes before now.
  auto result = new_sign_in(*db, *user, now, session->auth_time);
  transaction.commit();
  // Ended only after the commit, so an exception before this point leaves the session usable for
  // another try.
  challenges_.end(*session_text);
  return result;
}

}  // namespace qmh::service
