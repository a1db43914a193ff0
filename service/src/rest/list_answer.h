#pragma once
// What every list read of the REST service answers besides its body: a
// strong ETag made of the request (listener, path, query, workspace, role,
// answer shape) and of the version of the tables the list reads, with
// Cache-Control: no-cache. A request whose If-None-Match names the tag gets
// 304 without a body; an answer unchanged since it was built is served from
// what was built, so its second reader pays neither the build nor the compression.
#include <string>
#include <vector>

#include "rest/api_router.h"

namespace qmh::service {

// The tables a list's answer is made of; a write to any of them in the
// request's workspace makes the next answer new.
using ListTables = std::vector<std::string>;

RouteHandler list_answer(ListTables tables, RouteHandler build);

}  // namespace qmh::service
