#pragma once
// The check every domain makes of a location a request names.
#include <SQLiteCpp/Database.h>

#include <string>

namespace qmh::service {

// 422 naming location_id unless the location is one of the workspace's.
void require_location(SQLite::Database& db, const std::string& workspace_id, const std::string& location_id);

}  // namespace qmh::service
