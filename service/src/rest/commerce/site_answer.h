#pragma once
// A site as the service answers it: its columns, the JSON members parsed.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <string>

namespace qmh::service {

// The members kept as JSON text, each with the value a new site starts with.
struct SiteJsonMember {
  const char* name;
  const char* empty;  // "{}" or "[]"
};
inline constexpr SiteJsonMember kSiteJsonMembers[] = {
    {"legal_pages", "{}"}, {"theme", "{}"},  {"catalog_config", "{}"},
    {"stock_rules", "{}"}, {"pages", "[]"}, {"navigation", "{}"},
};

// The workspace's site; 404 "Site not found." when it has none of that id.
nlohmann::json site_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id);

// Every site of the workspace, newest first: the page asked and the total.
nlohmann::json site_list(SQLite::Database& db, const std::string& workspace_id, std::int64_t limit,
                         std::int64_t offset, std::int64_t& total);

}  // namespace qmh::service
