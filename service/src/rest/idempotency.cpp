/*
 * Makes a creating request take effect once per Idempotency-Key. create_once reads the key, opens
 * a write transaction and looks for a stored answer; if there is none it runs `create` and stores
 * the answer beside the new record before committing. A request without the header skips the
 * lookup and the storing but still runs in the transaction.
 */
#include "rest/idempotency.h"

#include <SQLiteCpp/Statement.h>

#include <optional>
#include <string>

#include "clock.h"
#include "crypto/bytes.h"
#include "db/sql.h"
#include "rest/api_error.h"

namespace qmh::service {
namespace {

// User, scope and key together find the stored row. The digest is not part of the search; it is
// compared afterwards to tell a repeat from a different request under the same key.
struct IdempotencyKey {
  std::string user_id;
  std::string scope;
  std::string key;
  std::string digest;
};

// The scope is the method and path as requested, and the workspace the
// request acts in: the same key on another route or in another workspace is
// another request.
std::string scope_of(const RequestContext& context) {
  // POST to /a/b in workspace w1 gives "POST /a/b w1"; without a workspace the last part is left
  // out.
  std::string scope = context.request.method + " " + context.request.path;
  if (context.workspace) scope += " " + context.workspace->id;
  return scope;
}

// Nothing when the request carries no key; 400 for a malformed one.
std::optional<IdempotencyKey> key_of(const RequestContext& context, const nlohmann::json& body) {
  if (!context.request.has_header("Idempotency-Key")) return std::nullopt;
  std::string key = context.request.get_header_value("Idempotency-Key");
  bool printable = !key.empty() && key.size() <= 255;
  for (unsigned char c : key)
    if (c < 0x21 || c > 0x7e) printable = false;
  if (!printable)
    throw ApiError::bad_request("invalid_idempotency_key",
                                "Idempotency-Key must be 1 to 255 visible ASCII characters.");
  // dump() writes object keys in sorted order, so equal bodies give equal digests.
  return IdempotencyKey{context.signed_in().id, scope_of(context), std::move(key),
                        to_hex(sha256(bytes_of(body.dump())))};
}

std::optional<StoredAnswer> replay(SQLite::Database& db, const IdempotencyKey& key) {
  SQLite::Statement row(db,
                        "SELECT request_hash, response_status, response_body FROM idempotency_keys "
                        "WHERE user_id = ? AND scope = ? AND idempotency_key = ?");
  bind_all(row, key.user_id, key.scope, key.key);
  if (!row.executeStep()) return std::nullopt;
  // Refused rather than answered, since the stored answer belongs to another body and would
  // mislead the client.
  if (row.getColumn(0).getString() != key.digest)
    throw ApiError(422, "idempotency_key_reused",
                   "This Idempotency-Key was used with a different request body.");
  return StoredAnswer{row.getColumn(1).getInt(), nlohmann::json::parse(row.getColumn(2).getString())};
}

void remember(SQLite::Database& db, const IdempotencyKey& key, const StoredAnswer& answer,
              const std::string& now_iso) {
  execute(db,
          "INSERT INTO idempotency_keys (user_id, scope, idempotency_key, request_hash, "
          "response_status, response_body, created_at) VALUES (?, ?, ?, ?, ?, ?, ?)",
          key.user_id, key.scope, key.key, key.digest, answer.status, answer.body.dump(), now_iso);
}

}  // namespace

void create_once(RequestContext& context, const nlohmann::json& body,
                 const std::function<StoredAnswer()>& create) {
  // The header is checked before the transaction starts, so a malformed key is refused without
  // holding up other writers.
  auto key = key_of(context, body);
  // Opened before the lookup, so that of two simultaneous requests with one key the second sees
  // the first one's stored answer instead of creating again.
  WriteTransaction transaction(context.db);
  std::optional<StoredAnswer> answer;
  if (key) answer = replay(context.db, *key);
  if (!answer) {
    // If this throws, the commit is not reached and no answer is stored for the key, so a retry
    // runs `create` afresh.
    answer = create();
    if (key) remember(context.db, *key, *answer, iso_utc(context.now()));
    transaction.commit();
  }
  // Sent after the commit, so a client is never told of a record that failed to be stored. A
  // replay has written nothing and needs no commit.
  context.send_json(answer->status, answer->body);
}

}  // namespace qmh::service
