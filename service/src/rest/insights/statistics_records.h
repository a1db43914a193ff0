#pragma once
// The records a statistics overview adds up, read as the REST lists answer
// them: the counted invoices of both periods, the workspace's products with
// their units (at one location when asked), and its customers.
#include <SQLiteCpp/Database.h>

#include <optional>
#include <string>

#include "rest/insights/statistics_overview.h"

namespace qmh::service::statistics {

Records read_records(SQLite::Database& db, const std::string& workspace_id, const std::string& from,
                     const std::string& to, const std::optional<std::string>& location_id);

}  // namespace qmh::service::statistics
