/*
 * Builds signed JWTs for tests. TokenMinter loads the signing key from a data folder once;
 * id_token() fills in a user's standard claims and passes them through sign() to sign_claims(),
 * which does the work with libjwt. Tests that need odd claims, another algorithm or a foreign key
 * can enter at the later steps.
 */
#include "support/token_minter.h"

#include <chrono>
#include <memory>
#include <stdexcept>

#include "pool_settings.h"

namespace qmh::service::testing {
namespace {

std::int64_t now_seconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

nlohmann::json id_claims(const std::string& user_id, std::int64_t now) {
  // Issuer and client id come from a default PoolSettings, so the token follows the settings and
  // not copied text.
  PoolSettings pool;
  // The token is valid for one hour from now; a now more than 3600 seconds in the past gives one
  // that has already expired.
  return {{"sub", user_id},          {"iss", pool.issuer()}, {"aud", pool.client_id},
          {"token_use", "id"},       {"iat", now},           {"exp", now + 3600},
          {"auth_time", now},        {"cognito:username", "test.user"}};
}

std::string sign_claims(const nlohmann::json& claims, jwt_alg_t alg, const std::string& key) {
  jwt_t* raw = nullptr;
  jwt_new(&raw);
  // Owns the token from here, so the throws below do not leak it.
  std::unique_ptr<jwt_t, decltype(&jwt_free)> jwt(raw, jwt_free);
  const auto* bytes = reinterpret_cast<const unsigned char*>(key.data());
  // libjwt refuses a key together with JWT_ALG_NONE, so that case passes null and length 0
  // whatever key was given.
  if (jwt_set_alg(jwt.get(), alg, alg == JWT_ALG_NONE ? nullptr : bytes,
                  alg == JWT_ALG_NONE ? 0 : static_cast<int>(key.size())) != 0 ||
      jwt_add_grants_json(jwt.get(), claims.dump().c_str()) != 0)
    throw std::runtime_error("cannot build the test token");
  char* text = jwt_encode_str(jwt.get());
  if (!text) throw std::runtime_error("cannot sign the test token");
  std::string out(text);
  // The text was allocated by libjwt and is the caller's to free; out already holds a copy.
  free(text);
  return out;
}

TokenMinter::TokenMinter(const std::filesystem::path& data_dir) {
  // Creates the key if the folder has none, so a token fits a service that uses the same folder.
  auto key = load_or_create_signing_key(data_dir);
  if (!key) throw std::runtime_error(key.error());
  key_ = *key;
}

std::string TokenMinter::id_token(const std::string& user_id) const {
  return sign(id_claims(user_id, now_seconds()));
}

std::string TokenMinter::sign(const nlohmann::json& claims) const {
  return sign_claims(claims, JWT_ALG_RS256, key_.private_pem);
}

}  // namespace qmh::service::testing
