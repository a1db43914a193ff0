#pragma once
// Invoices as the REST service answers them: amounts as decimal text, lines
// and payments inside, timestamps in UTC.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace qmh::service {

// 404 unless the invoice is one of the workspace's.
nlohmann::json invoice_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id);

// Newest invoice date first, then the highest number; one store's when given.
nlohmann::json invoice_list(SQLite::Database& db, const std::string& workspace_id,
                            const std::optional<std::string>& location_id);

// The workspace's invoices of these ids, newest first, with their lines and payments.
nlohmann::json invoices_with_ids(SQLite::Database& db, const std::string& workspace_id,
                                 const std::vector<std::string>& ids);

}  // namespace qmh::service
