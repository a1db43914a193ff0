#include "idp/refresh_tokens.h"

#include <SQLiteCpp/Statement.h>

#include "crypto/bytes.h"

namespace qmh::service {

std::string create_refresh_token(SQLite::Database& db, const std::string& user_id,
                                 std::int64_t auth_time, std::int64_t expires_at) {
  std::string token = random_token(48);
  Bytes digest = sha256(bytes_of(token));
  SQLite::Statement insert(db,
                           "INSERT INTO refresh_tokens (token_hash, user_id, auth_time, expires_at) "
                           "VALUES (?, ?, ?, ?)");
  insert.bind(1, digest.data(), static_cast<int>(digest.size()));
  insert.bind(2, user_id);
  insert.bind(3, auth_time);
  insert.bind(4, expires_at);
  insert.exec();
  return token;
}

RefreshGrant find_refresh_token(SQLite::Database& db, const std::string& token, std::int64_t now) {
  Bytes digest = sha256(bytes_of(token));
  SQLite::Statement row(db,
                        "SELECT user_id, auth_time, expires_at, revoked_at FROM refresh_tokens "
                        "WHERE token_hash = ?");
  row.bind(1, digest.data(), static_cast<int>(digest.size()));
  RefreshGrant grant;
  if (!row.executeStep()) return grant;
  grant.user_id = row.getColumn(0).getString();
  grant.auth_time = row.getColumn(1).getInt64();
  if (!row.getColumn(3).isNull())
    grant.state = RefreshGrant::State::revoked;
  else if (row.getColumn(2).getInt64() <= now)
    grant.state = RefreshGrant::State::expired;
  else
    grant.state = RefreshGrant::State::valid;
  return grant;
}

int revoke_refresh_tokens(SQLite::Database& db, const std::string& user_id, std::int64_t now) {
  SQLite::Statement update(db,
                           "UPDATE refresh_tokens SET revoked_at = ? "
                           "WHERE user_id = ? AND revoked_at IS NULL AND expires_at > ?");
  update.bind(1, now);
  update.bind(2, user_id);
  update.bind(3, now);
  return update.exec();
}

}  // namespace qmh::service
