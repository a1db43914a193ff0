#pragma once
// Invoices as the REST service answers them: amounts as decimal text, lines
// and payments inside, timestamps in UTC.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "rest/paging.h"

namespace qmh::service {

// 404 unless the invoice is one of the workspace's.
nlohmann::json invoice_answer(SQLite::Database& db, const std::string& workspace_id, const std::string& id);

// Which invoices a list holds: one store's, those dated on or after a day,
// and one page of them, when given.
struct InvoiceListFilter {
  std::optional<std::string> location_id;
  std::optional<std::string> start_date;  // "YYYY-MM-DD"
  std::optional<Page> page;
  // Only what a reader of the invoices' activity (counts, sales, payments) needs: no lines, contacts or texts.
  bool activity_only = false;
};

// Newest invoice date first, then the highest number.
nlohmann::json invoice_list(SQLite::Database& db, const std::string& workspace_id, const InvoiceListFilter& filter);

// The workspace's invoices of these ids, newest first, with their lines and payments.
nlohmann::json invoices_with_ids(SQLite::Database& db, const std::string& workspace_id,
                                 const std::vector<std::string>& ids);

}  // namespace qmh::service
