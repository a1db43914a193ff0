#pragma once
// The check every domain makes of a location a request names.
#include <SQLiteCpp/Database.h>

#include <optional>
#include <string>

#include "rest/request_context.h"

namespace qmh::service {

// 422 naming location_id unless the location is one of the workspace's.
void require_location(SQLite::Database& db, const std::string& workspace_id, const std::string& location_id);

// The location the query's location_id names, checked so; none when the query names none.
std::optional<std::string> query_location(RequestContext& context);

}  // namespace qmh::service
