#pragma once
// Tokens for REST tests, signed with the key a running service made in its
// data folder, and tokens that must be refused.
#include <jwt.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string>

#include "crypto/signing_key.h"

namespace qmh::service::testing {

// The claims the pool puts into an ID token for this user, issued now.
nlohmann::json id_claims(const std::string& user_id, std::int64_t now);

// Claims signed with any algorithm and key (JWT_ALG_NONE: unsigned).
std::string sign_claims(const nlohmann::json& claims, jwt_alg_t alg, const std::string& key);

class TokenMinter {
 public:
  explicit TokenMinter(const std::filesystem::path& data_dir);
  // A valid ID token of the user.
  std::string id_token(const std::string& user_id) const;
  std::string sign(const nlohmann::json& claims) const;
  const SigningKey& key() const { return key_; }

 private:
  SigningKey key_;
};

}  // namespace qmh::service::testing
