#pragma once
// RS256 ID and access tokens of the pool (libjwt), and the check every REST
// request's bearer token must pass: our signature with RS256 and no other
// algorithm, our issuer, our app client as audience, token_use "id", not
// expired.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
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
};

class TokenService {
 public:
  TokenService(SigningKey key, PoolSettings pool) : key_(std::move(key)), pool_(std::move(pool)) {}

  std::string id_token(const TokenSubject& subject, const TokenTimes& times) const;
  std::string access_token(const TokenSubject& subject, const TokenTimes& times) const;

  // The claims of a valid ID token, or why it is refused.
  qmh::Result<nlohmann::json> verify_id_token(std::string_view token, std::int64_t now) const;

 private:
  std::string sign(const nlohmann::json& claims) const;

  SigningKey key_;
  PoolSettings pool_;
};

}  // namespace qmh::service
