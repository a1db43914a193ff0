#pragma once
// SKUs: unique in a workspace; one the user leaves blank is "QMH-" and the
// number after the highest such number in the workspace.
#include <SQLiteCpp/Database.h>

#include <string>

namespace qmh::service {

bool sku_in_use(SQLite::Database& db, const std::string& workspace_id, const std::string& sku,
                const std::string& except_id);

// "QMH-" and the number after the highest such number in the workspace, of at least four digits.
std::string generated_sku(SQLite::Database& db, const std::string& workspace_id);

}  // namespace qmh::service
