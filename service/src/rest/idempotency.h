#pragma once
// Idempotency-Key on creating requests: the first answer for a key is stored
// with a digest of the request body and replayed for every repeat by the
// same user, so a retried create makes one record. A key reused with another
// body is refused.
#include <SQLiteCpp/Database.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace qmh::service {

struct StoredAnswer {
  int status;
  nlohmann::json body;
};

class IdempotentRequest {
 public:
  // Nothing when the request carries no key; 400 for a malformed one.
  static std::optional<IdempotentRequest> of(const httplib::Request& request, std::string user_id,
                                             std::string scope, const nlohmann::json& body);

  // Both run inside the caller's write transaction.
  std::optional<StoredAnswer> replay(SQLite::Database& db) const;
  void remember(SQLite::Database& db, const StoredAnswer& answer, const std::string& now_iso) const;

 private:
  IdempotentRequest(std::string user_id, std::string scope, std::string key, std::string digest)
      : user_id_(std::move(user_id)), scope_(std::move(scope)), key_(std::move(key)),
        digest_(std::move(digest)) {}

  std::string user_id_;
  std::string scope_;
  std::string key_;
  std::string digest_;
};

}  // namespace qmh::service
