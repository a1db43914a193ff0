#pragma once
// Refresh tokens: opaque random texts handed out once; the database keeps
// only their SHA-256 digest, the user, the sign-in time and the expiry.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>

namespace qmh::service {

std::string create_refresh_token(SQLite::Database& db, const std::string& user_id,
                                 std::int64_t auth_time, std::int64_t expires_at);

struct RefreshGrant {
  enum class State { valid, unknown, revoked, expired } state = State::unknown;
  std::string user_id;
  std::int64_t auth_time = 0;
};
RefreshGrant find_refresh_token(SQLite::Database& db, const std::string& token, std::int64_t now);

// Returns how many live tokens were revoked.
int revoke_refresh_tokens(SQLite::Database& db, const std::string& user_id, std::int64_t now);

}  // namespace qmh::service
