/*
 * Issues and verifies the pool's RS256 tokens through libjwt. Both kinds start from the same
 * common claims, gain their own fields and are signed with the private key. Verification checks
 * the signature with the public key first, then issuer, client, kind, user and expiry. Verified ID
 * tokens are remembered in a map shared between threads under a reader-writer lock, while access
 * tokens are checked in full each time.
 */
#include "idp/token_service.h"

#include <jwt.h>

#include <memory>
#include <mutex>
#include <stdexcept>

#include "crypto/bytes.h"

namespace qmh::service {
namespace {

struct JwtDeleter {
  void operator()(jwt_t* jwt) const { jwt_free(jwt); }
};
using JwtPtr = std::unique_ptr<jwt_t, JwtDeleter>;

// libjwt hands out its encoded texts and claim dumps as malloc memory, which must go back through
// free, not delete.
struct FreeDeleter {
  void operator()(char* p) const { free(p); }
};
using CString = std::unique_ptr<char, FreeDeleter>;

// Expiry is counted from issued_at, not from the sign-in: issued at 1000 with a lifetime of 3600,
// exp is 4600. auth_time carries the sign-in time separately, and each token gets its own jti.
nlohmann::json common_claims(const TokenSubject& subject, const TokenTimes& times,
                             const PoolSettings& pool, const char* use) {
  nlohmann::json claims = {
      {"sub", subject.id},
      {"iss", pool.issuer()},
      {"token_use", use},
      {"auth_time", times.auth_time},
      {"iat", times.issued_at},
      {"exp", times.issued_at + times.lifetime_seconds},
      {"jti", random_uuid()},
  };
  // Left out when unknown, as for refresh tokens stored without one, rather than sent as an empty
  // text.
  if (!times.origin_jti.empty()) claims["origin_jti"] = times.origin_jti;
  // The pool leaves the claim out for users without groups.
  if (!subject.groups.empty()) claims["cognito:groups"] = subject.groups;
  return claims;
}

}  // namespace

std::string TokenService::sign(const nlohmann::json& claims) const {
  jwt_t* raw = nullptr;
  if (jwt_new(&raw) != 0) throw std::bad_alloc();
  // Owned from here on, so the throws below still free the token object.
  JwtPtr jwt(raw);
  const auto* key = reinterpret_cast<const unsigned char*>(key_.private_pem.data());
  if (jwt_set_alg(jwt.get(), JWT_ALG_RS256, key, static_cast<int>(key_.private_pem.size())) != 0 ||
      jwt_add_grants_json(jwt.get(), claims.dump().c_str()) != 0)
    throw std::runtime_error("cannot build a token");
  CString text(jwt_encode_str(jwt.get()));
  if (!text) throw std::runtime_error("cannot sign a token");
  return text.get();
}

// Names the client in aud, where the access token uses client_id; check_signature_and_claims
// relies on this difference. The optional name claims are left out when unset.
std::string TokenService::id_token(const TokenSubject& subject, const TokenTimes& times) const {
  nlohmann::json claims = common_claims(subject, times, pool_, "id");
  claims["aud"] = pool_.client_id;
  claims["cognito:username"] = subject.username;
  claims["email"] = subject.email;
  claims["email_verified"] = subject.email_verified;
  if (subject.name) claims["name"] = *subject.name;
  if (subject.preferred_username) claims["preferred_username"] = *subject.preferred_username;
  return sign(claims);
}

std::string TokenService::access_token(const TokenSubject& subject,
                                       const TokenTimes& times) const {
  nlohmann::json claims = common_claims(subject, times, pool_, "access");
  claims["client_id"] = pool_.client_id;
  claims["username"] = subject.username;
  claims["scope"] = "aws.cognito.signin.user.admin";
  return sign(claims);
}

// Looks in the map under a shared lock, verifies without holding any lock, then stores the result
// under an exclusive one. Failures are not stored, so a refused token is verified again each time.
qmh::Result<nlohmann::json> TokenService::verify_id_token(std::string_view token,
                                                          std::int64_t now) const {
  std::string text(token);
  {
    std::shared_lock lock(verified_mutex_);
    if (auto it = verified_.find(text); it != verified_.end()) {
      // Expiry is the check that depends on the current time, so it must be repeated on a hit.
      if (it->second.exp <= now) return qmh::fail("The token has expired.");
      return it->second.claims;
    }
  }
  auto claims = check_signature_and_claims(text, now, TokenUse::id);
  if (claims) {
    std::unique_lock lock(verified_mutex_);
    // Emptying the whole map bounds its size; a dropped token that is still in use is simply
    // verified again.
    if (verified_.size() >= kMaxVerified) verified_.clear();
    // Two threads may verify the same new token at once; emplace keeps the first entry and ignores
    // the second.
    verified_.emplace(text, Verified{*claims, (*claims)["exp"].get<std::int64_t>()});
  }
  return claims;
}

qmh::Result<nlohmann::json> TokenService::verify_access_token(std::string_view token,
                                                              std::int64_t now) const {
  return check_signature_and_claims(std::string(token), now, TokenUse::access);
}

// On success the claims are known to hold a non-empty text sub and an integer exp, which
// global_sign_out and verify_id_token read without further tests.
qmh::Result<nlohmann::json> TokenService::check_signature_and_claims(const std::string& text, std::int64_t now,
                                                                     TokenUse use) const {
  jwt_t* raw = nullptr;
  const auto* key = reinterpret_cast<const unsigned char*>(key_.public_pem.data());
  int status = jwt_decode(&raw, text.c_str(), key, static_cast<int>(key_.public_pem.size()));
  // Taken over before the status is looked at, so the object is freed on every return.
  JwtPtr jwt(raw);
  if (status != 0 || !jwt) return qmh::fail("The token is not signed by this pool.");
  // An HS256 token "signed" with our public key passes jwt_decode: refuse every
  // algorithm but the one we sign with.
  if (jwt_get_alg(jwt.get()) != JWT_ALG_RS256) return qmh::fail("The token is not signed by this pool.");
  CString grants(jwt_get_grants_json(jwt.get(), nullptr));
  if (!grants) return qmh::fail("The token carries no claims.");
  // With exceptions turned off, bad JSON yields a discarded value, which the is_object test below
  // refuses.
  auto claims = nlohmann::json::parse(grants.get(), nullptr, false);
  if (!claims.is_object()) return qmh::fail("The token carries no claims.");

  // A missing claim or one of another type reads as empty text, so it is compared like a wrong
  // value instead of throwing.
  auto text_claim = [&](const char* name) {
    auto it = claims.find(name);
    return it != claims.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  if (text_claim("iss") != pool_.issuer()) return qmh::fail("The token is not issued by this pool.");
  // Testing token_use as well keeps an access token from passing as an ID token, and the other way
  // round.
  if (use == TokenUse::id) {
    if (text_claim("aud") != pool_.client_id) return qmh::fail("The token is not meant for this client.");
    if (text_claim("token_use") != "id") return qmh::fail("An ID token is required.");
  } else {
    if (text_claim("client_id") != pool_.client_id) return qmh::fail("The token is not meant for this client.");
    if (text_claim("token_use") != "access") return qmh::fail("An access token is required.");
  }
  if (text_claim("sub").empty()) return qmh::fail("The token names no user.");
  auto exp = claims.find("exp");
  // A token is refused from the very second in exp: with exp 4600 it passes at 4599 and fails at
  // 4600.
  if (exp == claims.end() || !exp->is_number_integer() || exp->get<std::int64_t>() <= now)
    return qmh::fail("The token has expired.");
  return claims;
}

}  // namespace qmh::service
