#pragma once
// RS256 ID and access tokens of the pool (libjwt), and the check every REST
// request's bearer token must pass: our signature with RS256 and no other
// algorithm, our issuer, our app client as audience, token_use "id", not
// expired.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

#include "core/result.h"
#include "crypto/signing_key.h"
#include "pool_settings.h"

namespace qmh::service {

struct TokenSubject {
  std::string id;
  std::string username;
  std::string email;
  bool email_verified = false;
  std::optional<std::string> name;
  std::optional<std::string> preferred_username;
  std::vector<std::string> groups;
};

struct TokenTimes {
  std::int64_t issued_at;
  std::int64_t auth_time;
  std::int64_t lifetime_seconds;
  // The sign-in the tokens come from (its refresh token's), as origin_jti;
  // the sign-in library revokes that refresh token on sign-out only when the
  // access token names one.
  std::string origin_jti;
};

class TokenService {
 public:
  TokenService(SigningKey key, PoolSettings pool) : key_(std::move(key)), pool_(std::move(pool)) {}

  std::string id_token(const TokenSubject& subject, const TokenTimes& times) const;
  std::string access_token(const TokenSubject& subject, const TokenTimes& times) const;

  // The claims of a valid ID token, or why it is refused.
  qmh::Result<nlohmann::json> verify_id_token(std::string_view token, std::int64_t now) const;
  // The same for an access token (token_use "access", our app client).
  qmh::Result<nlohmann::json> verify_access_token(std::string_view token, std::int64_t now) const;

 private:
  enum class TokenUse { id, access };
  std::string sign(const nlohmann::json& claims) const;
  qmh::Result<nlohmann::json> check_signature_and_claims(const std::string& token, std::int64_t now,
                                                        TokenUse use) const;

  SigningKey key_;
  PoolSettings pool_;

  // libjwt parses the PEM key on every check, which OpenSSL 3 serialises
  // behind global locks (about 0.7 ms a token, not in parallel). A page sends
  // the same ID token for its whole life, so each one is checked once; only
  // the expiry is tested again.
  struct Verified {
    nlohmann::json claims;
    std::int64_t exp;
  };
  static constexpr std::size_t kMaxVerified = 4096;
  mutable std::shared_mutex verified_mutex_;
  mutable std::unordered_map<std::string, Verified> verified_;
};

}  // namespace qmh::service
