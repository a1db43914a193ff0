#pragma once
// Refresh tokens: opaque random texts handed out once; the database keeps
// only their SHA-256 digest, the user, the sign-in time, the expiry and the
// sign-in's id that its ID and access tokens carry as origin_jti.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>

namespace qmh::service {

struct NewRefreshToken {
  std::string token;
  std::string origin_jti;
};
NewRefreshToken create_refresh_token(SQLite::Database& db, const std::string& user_id, std::int64_t auth_time,
                                     std::int64_t expires_at);

struct RefreshGrant {
  enum class State { valid, unknown, revoked, expired } state = State::unknown;
  std::string user_id;
  std::int64_t auth_time = 0;
  std::string origin_jti;  // empty for tokens from before it was kept
};
RefreshGrant find_refresh_token(SQLite::Database& db, const std::string& token, std::int64_t now);

// Revokes one token; unknown and revoked ones are left as they are.
void revoke_refresh_token(SQLite::Database& db, const std::string& token, std::int64_t now);

// Returns how many live tokens were revoked.
int revoke_refresh_tokens(SQLite::Database& db, const std::string& user_id, std::int64_t now);

}  // namespace qmh::service
