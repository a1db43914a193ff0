#pragma once
// Products as the app reads them: the ProductDto of /api/v1/products, with
// `quantity` the units over all locations, `stock_by_location` the units of
// each location, and the stock status of the location the request names (or
// of the total).
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "rest/request_context.h"

namespace qmh::service {

// The products with these ids, in this order; ids of other workspaces are left out.
std::vector<nlohmann::json> product_answers(SQLite::Database& db, const std::string& workspace_id,
                                            const std::vector<std::string>& ids,
                                            const std::optional<std::string>& location_id);

// One product; 404 when it is not one of the workspace's.
nlohmann::json product_answer(SQLite::Database& db, const std::string& workspace_id,
                              const std::string& id, const std::optional<std::string>& location_id = {});

// 404 unless the workspace has a product with this id.
void require_product(SQLite::Database& db, const std::string& workspace_id, const std::string& id);

// A product write's entry in the activity log, named by the product's SKU.
void log_product_activity(RequestContext& context, const std::string& id, const std::string& action);

// A change that the product's version must show: row_version + 1, updated_at now.
void touch_product(SQLite::Database& db, const std::string& id, const std::string& now_iso);

}  // namespace qmh::service
