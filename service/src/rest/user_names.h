#pragma once
// How a user is named on the records they leave (who counted, who moved stock).
#include <SQLiteCpp/Database.h>

#include <optional>
#include <string>

namespace qmh::service {

std::optional<std::string> user_display_name(SQLite::Database& db, const std::string& user_id);

}  // namespace qmh::service
