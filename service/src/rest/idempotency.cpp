#include "rest/idempotency.h"

#include <SQLiteCpp/Statement.h>

#include "crypto/bytes.h"
#include "rest/api_error.h"

namespace qmh::service {

std::optional<IdempotentRequest> IdempotentRequest::of(const httplib::Request& request,
                                                       std::string user_id, std::string scope,
                                                       const nlohmann::json& body) {
  if (!request.has_header("Idempotency-Key")) return std::nullopt;
  std::string key = request.get_header_value("Idempotency-Key");
  bool printable = !key.empty() && key.size() <= 255;
  for (unsigned char c : key)
    if (c < 0x21 || c > 0x7e) printable = false;
  if (!printable)
    throw ApiError::bad_request("invalid_idempotency_key",
                                "Idempotency-Key must be 1 to 255 visible ASCII characters.");
  // dump() writes object keys in sorted order, so equal bodies give equal digests.
  std::string digest = to_hex(sha256(bytes_of(body.dump())));
  return IdempotentRequest(std::move(user_id), std::move(scope), std::move(key), std::move(digest));
}

std::optional<StoredAnswer> IdempotentRequest::replay(SQLite::Database& db) const {
  SQLite::Statement row(db,
                        "SELECT request_hash, response_status, response_body FROM idempotency_keys "
                        "WHERE user_id = ? AND scope = ? AND idempotency_key = ?");
  row.bind(1, user_id_);
  row.bind(2, scope_);
  row.bind(3, key_);
  if (!row.executeStep()) return std::nullopt;
  if (row.getColumn(0).getString() != digest_)
    throw ApiError(422, "idempotency_key_reused",
                   "This Idempotency-Key was used with a different request body.");
  return StoredAnswer{row.getColumn(1).getInt(), nlohmann::json::parse(row.getColumn(2).getString())};
}

void IdempotentRequest::remember(SQLite::Database& db, const StoredAnswer& answer,
                                 const std::string& now_iso) const {
  SQLite::Statement insert(db,
                           "INSERT INTO idempotency_keys (user_id, scope, idempotency_key, "
                           "request_hash, response_status, response_body, created_at) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)");
  insert.bind(1, user_id_);
  insert.bind(2, scope_);
  insert.bind(3, key_);
  insert.bind(4, digest_);
  insert.bind(5, answer.status);
  insert.bind(6, answer.body.dump());
  insert.bind(7, now_iso);
  insert.exec();
}

}  // namespace qmh::service
