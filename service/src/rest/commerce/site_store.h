#pragma once
// Writing site rows: the insert that creates, clones and samples share, and
// the slug check every write of a slug passes.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <string>

namespace qmh::service {

// 409 "slug_taken" with {slug} when another site of the workspace has it.
void require_slug_free(SQLite::Database& db, const std::string& workspace_id, const std::string& slug,
                       const std::string& except_id);

// Inserts a site given in its wire shape with every member set (id, status,
// row_version, created_at and updated_at included).
void insert_site(SQLite::Database& db, const std::string& workspace_id, const nlohmann::json& site);

}  // namespace qmh::service
