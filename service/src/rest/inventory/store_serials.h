#pragma once
// The store's own serials of physical units. A product's numbers continue
// after every serial it ever had, retired ones included, and a serial text is
// unique in the workspace: a number whose text another unit already carries
// is passed over. Nothing is deleted, so nothing is given out twice.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace qmh::service {

// [{id, store_serial}] of the new serials, inside the caller's transaction.
nlohmann::json generate_serials(SQLite::Database& db, const std::string& workspace_id,
                                const std::string& product_id, std::int64_t count, const std::string& now_iso);

// The current serials of a product, oldest first.
nlohmann::json current_serials(SQLite::Database& db, const std::string& product_id);

void retire_product_serials(SQLite::Database& db, const std::string& product_id, const std::string& now_iso);

}  // namespace qmh::service
