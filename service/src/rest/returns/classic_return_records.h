#pragma once
// The older screens' shape of stored returns: one record, the recent ones,
// those of one invoice, and how many of each kind an invoice has.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace qmh::service {

nlohmann::json classic_return_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id);

// Newest first.
nlohmann::json recent_classic_returns(SQLite::Database& db, const std::string& workspace_id, std::int64_t limit);
nlohmann::json classic_returns_of_invoice(SQLite::Database& db, const std::string& workspace_id,
                                          const std::string& invoice_id);

struct InvoiceReturnCounts {
  std::int64_t returns = 0;
  std::int64_t exchanges = 0;
};

// Invoices without returns are absent.
std::unordered_map<std::string, InvoiceReturnCounts> return_counts_of_invoices(SQLite::Database& db,
                                                                               const std::string& workspace_id,
                                                                               const std::vector<std::string>& ids);

}  // namespace qmh::service
