#pragma once
// The end of every changing request that is not a create: the change runs
// inside one write transaction, and the answer leaves once it is committed.
#include <nlohmann/json.hpp>

#include <functional>

#include "rest/request_context.h"

namespace qmh::service {

// Sends what `write` returns with 200.
void answer_write(RequestContext& context, const std::function<nlohmann::json()>& write);

// Answers 204 without a body.
void answer_write_without_body(RequestContext& context, const std::function<void()>& write);

}  // namespace qmh::service
