// RevokeToken (the sign-in library's signOut, for tokens that carry
// origin_jti) and GlobalSignOut: refresh tokens stop refreshing.
#include "db/sql.h"
#include "idp/idp_request.h"
#include "idp/refresh_tokens.h"
#include "idp/user_pool.h"

namespace qmh::service {

IdpResult UserPool::revoke_token(const nlohmann::json& request) {
  if (auto wrong = check_client(request, pool_)) return idp_fail(*wrong);
  auto token = required_text(request, "Token");
  if (!token) return idp_fail(token.error());
  auto db = db_.lease();
  // An unknown or spent token is answered alike, so the answer reveals nothing.
  revoke_refresh_token(*db, *token, clock_.now_seconds());
  return nlohmann::json::object();
}

IdpResult UserPool::global_sign_out(const nlohmann::json& request) {
  auto token = required_text(request, "AccessToken");
  if (!token) return idp_fail(token.error());
  std::int64_t now = clock_.now_seconds();
  auto claims = tokens_.verify_access_token(*token, now);
  if (!claims) return idp_fail("NotAuthorizedException", idp_text::kInvalidAccessToken);
  auto db = db_.lease();
  WriteTransaction transaction(*db);
  revoke_refresh_tokens(*db, (*claims)["sub"].get<std::string>(), now);
  transaction.commit();
  return nlohmann::json::object();
}

}  // namespace qmh::service
