#pragma once
// The user pool's operations, one per X-Amz-Target action. Each takes the
// request JSON and answers the JSON the sign-in library reads, or an IdpError.
#include <nlohmann/json.hpp>

#include <cstdint>

#include "clock.h"
#include "db/database.h"
#include "idp/challenge_store.h"
#include "idp/idp_error.h"
#include "idp/token_lifetimes.h"
#include "idp/token_service.h"
#include "idp/user_store.h"
#include "pool_settings.h"

namespace qmh::service {

class UserPool {
 public:
  UserPool(Database& db, const PoolSettings& pool, const TokenService& tokens,
           TokenLifetimes& lifetimes, ChallengeStore& challenges, const Clock& clock)
      : db_(db), pool_(pool), tokens_(tokens), lifetimes_(lifetimes), challenges_(challenges),
        clock_(clock) {}

  IdpResult sign_up(const nlohmann::json& request);
  IdpResult confirm_sign_up(const nlohmann::json& request);
  IdpResult resend_confirmation_code(const nlohmann::json& request);
  IdpResult initiate_auth(const nlohmann::json& request);
  IdpResult respond_to_auth_challenge(const nlohmann::json& request);
  IdpResult forgot_password(const nlohmann::json& request);
  IdpResult confirm_forgot_password(const nlohmann::json& request);
  IdpResult revoke_token(const nlohmann::json& request);
  IdpResult global_sign_out(const nlohmann::json& request);

 private:
  IdpResult start_password_sign_in(const nlohmann::json& parameters);
  IdpResult refresh(const nlohmann::json& parameters);
  IdpResult answer_password_verifier(const nlohmann::json& request);
  IdpResult answer_new_password(const nlohmann::json& request);
  // ID and access tokens of the sign-in that origin_jti names.
  nlohmann::json authentication_result(SQLite::Database& db, const UserRecord& user, std::int64_t now,
                                       std::int64_t auth_time, const std::string& origin_jti);
  // A new sign-in: its refresh token and the tokens that belong to it.
  nlohmann::json new_sign_in(SQLite::Database& db, const UserRecord& user, std::int64_t now,
                             std::int64_t auth_time);

  Database& db_;
  const PoolSettings& pool_;
  const TokenService& tokens_;
  TokenLifetimes& lifetimes_;
  ChallengeStore& challenges_;
  const Clock& clock_;
};

}  // namespace qmh::service
