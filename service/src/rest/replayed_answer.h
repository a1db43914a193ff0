#pragma once
// The first step of every creating request with an Idempotency-Key.
#include <optional>

#include "rest/idempotency.h"
#include "rest/request_context.h"

namespace qmh::service {

// Sends the stored answer when `request` repeats an earlier one; true when it
// did, and the caller then stops. Runs inside the caller's write transaction.
bool send_replayed_answer(const std::optional<IdempotentRequest>& request, RequestContext& context);

}  // namespace qmh::service
