#pragma once
// The four CSV reports of the older accounting page, rendered from the
// workspace's products, invoices and returns: each opens with its fixed
// header line and writes cells through CsvRows.
#include <SQLiteCpp/Database.h>

#include <string>

namespace qmh::service {

// One row per product, by category and name.
std::string inventory_report_csv(SQLite::Database& db, const std::string& workspace_id);
// One row per invoice, by number, with its return and exchange counts.
std::string invoice_summary_csv(SQLite::Database& db, const std::string& workspace_id);
// The invoice columns again on one row per line item.
std::string invoice_detail_csv(SQLite::Database& db, const std::string& workspace_id);
// One row per return or exchange, by number.
std::string returns_report_csv(SQLite::Database& db, const std::string& workspace_id);

}  // namespace qmh::service
