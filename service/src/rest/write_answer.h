#pragma once
// The end of every changing request that is not a create: the change runs
// inside one write transaction, and the answer leaves once it is committed.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "rest/request_context.h"

namespace qmh::service {

// Sends what `write` returns with 200.
void answer_write(RequestContext& context, const std::function<nlohmann::json()>& write);

// Answers 204 without a body.
void answer_write_without_body(RequestContext& context, const std::function<void()>& write);

// Deletes the row of `table` (a name written in code) in the request's
// workspace whose id is the route's first capture: 204, or 404 with
// `not_found` when the workspace has none.
void answer_delete(RequestContext& context, const char* table, const std::string& not_found);

}  // namespace qmh::service
