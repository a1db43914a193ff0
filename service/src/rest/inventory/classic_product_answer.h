#pragma once
// Products in the older screens' record: `product_id`, the price as a
// number, the category by name, `serial_number` for the model serial, the
// current store serials as texts, every image with its storage key, and
// the units out in transit. Also the few fields a visitor without a token
// may read.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace qmh::service {

// The products with these ids, in this order; ids of other workspaces are left out.
std::vector<nlohmann::json> classic_product_answers(SQLite::Database& db, const std::string& workspace_id,
                                                    const std::vector<std::string>& ids);

// One product; 404 when it is not one of the workspace's.
nlohmann::json classic_product_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id);

// {name, description, color, image_urls, customer_attributes} of any workspace's product; 404 when none.
nlohmann::json public_product_answer(SQLite::Database& db, const std::string& id);

// The stored attributes as an object of texts; empty when none are stored.
nlohmann::json customer_attributes_of(const std::optional<std::string>& stored);

}  // namespace qmh::service
