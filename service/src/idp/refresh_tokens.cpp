/*
 * Stores, looks up and revokes refresh tokens by the SHA-256 digest of their text. The plain token
 * exists only in the value returned at creation, so each later call hashes what the client
 * presents and matches the digest. Revoking sets a time and keeps the row, which lets a lookup
 * tell a revoked token from an unknown one. The functions open no transaction of their own; a
 * caller that needs one starts it.
 */
#include "idp/refresh_tokens.h"

#include "crypto/bytes.h"
#include "db/prepared_statement.h"
#include "db/sql.h"

namespace qmh::service {

// The caller must pass on the returned token, since it cannot be read back from the table.
NewRefreshToken create_refresh_token(SQLite::Database& db, const std::string& user_id, std::int64_t auth_time,
                                     std::int64_t expires_at) {
  NewRefreshToken created{random_token(48), random_uuid()};
  Bytes digest = sha256(bytes_of(created.token));
  PreparedStatement insert(db,
                           "INSERT INTO refresh_tokens (token_hash, user_id, auth_time, expires_at, origin_jti) "
                           "VALUES (?, ?, ?, ?, ?)");
  insert.bind(1, digest.data(), static_cast<int>(digest.size()));
  insert.bind(2, user_id);
  insert.bind(3, auth_time);
  insert.bind(4, expires_at);
  insert.bind(5, created.origin_jti);
  insert.exec();
  return created;
}

RefreshGrant find_refresh_token(SQLite::Database& db, const std::string& token, std::int64_t now) {
  Bytes digest = sha256(bytes_of(token));
  PreparedStatement row(db,
                        "SELECT user_id, auth_time, expires_at, revoked_at, origin_jti FROM refresh_tokens "
                        "WHERE token_hash = ?");
  row.bind(1, digest.data(), static_cast<int>(digest.size()));
  RefreshGrant grant;
  // No row leaves the grant at its default state, unknown, with an empty user_id.
  if (!row.executeStep()) return grant;
  grant.user_id = row.getColumn(0).getString();
  grant.auth_time = row.getColumn(1).getInt64();
  grant.origin_jti = optional_text(row.getColumn(4)).value_or("");
  // Revocation is tested before expiry, so a token that is both reports revoked. With expires_at
  // 500 a token is valid at 499 and expired at 500.
  if (!row.getColumn(3).isNull())
    grant.state = RefreshGrant::State::revoked;
  else if (row.getColumn(2).getInt64() <= now)
    grant.state = RefreshGrant::State::expired;
  else
    grant.state = RefreshGrant::State::valid;
  return grant;
}

void revoke_refresh_token(SQLite::Database& db, const std::string& token, std::int64_t now) {
  Bytes digest = sha256(bytes_of(token));
  // The NULL test keeps the time of the first revocation when a token is revoked again.
  PreparedStatement update(db, "UPDATE refresh_tokens SET revoked_at = ? WHERE token_hash = ? AND revoked_at IS NULL");
  update.bind(1, now);
  update.bind(2, digest.data(), static_cast<int>(digest.size()));
  update.exec();
}

int revoke_refresh_tokens(SQLite::Database& db, const std::string& user_id, std::int64_t now) {
  // The expiry test is the counterpart of the one in find_refresh_token, so expired tokens are
  // neither changed nor counted.
  PreparedStatement update(db,
                           "UPDATE refresh_tokens SET revoked_at = ? "
                           "WHERE user_id = ? AND revoked_at IS NULL AND expires_at > ?");
  update.bind(1, now);
  update.bind(2, user_id);
  update.bind(3, now);
  return update.exec();
}

}  // namespace qmh::service
