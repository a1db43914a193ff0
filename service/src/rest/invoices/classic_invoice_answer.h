#pragma once
// Invoices in the older screens' shape, beside the suite's fields: amounts
// as numbers, a nested customer and representative, the tax rate as a
// fraction, the discount and payment plan as sent with the schedule the
// service makes, and lines with product id, name, serials and MSRP.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace qmh::service {

// 404 unless the invoice is one of the workspace's.
nlohmann::json classic_invoice_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id);

// In the order of the ids.
nlohmann::json classic_invoices_with_ids(SQLite::Database& db, const std::string& workspace_id,
                                         const std::vector<std::string>& ids);

}  // namespace qmh::service
