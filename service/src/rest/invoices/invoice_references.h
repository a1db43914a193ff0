#pragma once
// The customer and representative an invoice names: rows of its own workspace.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace qmh::service {

// 422 naming the field unless each customer_id and representative_id the
// body sends is one of the workspace's. An update may keep the one the
// invoice already names (invoices keep a deleted representative's id).
void require_invoice_references(SQLite::Database& db, const std::string& workspace_id, const nlohmann::json& body,
                                const std::optional<std::string>& invoice_id = std::nullopt);

}  // namespace qmh::service
