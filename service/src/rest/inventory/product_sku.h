#pragma once
// SKUs: unique in a workspace; one the user leaves blank is made from the
// category's and brand's first letters and a free number.
#include <SQLiteCpp/Database.h>

#include <optional>
#include <string>

namespace qmh::service {

bool sku_in_use(SQLite::Database& db, const std::string& workspace_id, const std::string& sku,
                const std::string& except_id);

// "QMH-", up to three letters of the category and of the brand, each with a hyphen, and a free number.
std::string generated_sku(SQLite::Database& db, const std::string& workspace_id,
                          const std::optional<std::string>& category_id, const std::optional<std::string>& brand);

}  // namespace qmh::service
