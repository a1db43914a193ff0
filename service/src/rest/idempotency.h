#pragma once
// Idempotency-Key on creating requests: the first answer for a key is stored
// with a digest of the request body and replayed for every repeat by the
// same user on the same route in the same workspace, so a retried create
// makes one record. A key reused with another body is refused.
#include <nlohmann/json.hpp>

#include <functional>

#include "rest/request_context.h"

namespace qmh::service {

struct StoredAnswer {
  int status;
  nlohmann::json body;
};

// Answers a creating request: a repeat of an earlier one gets the stored
// answer and `create` does not run; otherwise `create` runs inside a write
// transaction, its answer is stored with the key in that same transaction,
// and sent. `body` is the request body `create` reads.
void create_once(RequestContext& context, const nlohmann::json& body,
                 const std::function<StoredAnswer()>& create);

}  // namespace qmh::service
