#pragma once
// Invoice numbers: "INV-", the year, "-" and the workspace's next number,
// at least four digits. Numbers continue across years and are read and
// written inside the create's write transaction, which writers take one at
// a time, so two creates never share one.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <string>

namespace qmh::service {

struct InvoiceNumber {
  std::string text;
  std::int64_t sequence;
};

InvoiceNumber next_invoice_number(SQLite::Database& db, const std::string& workspace_id, const std::string& year);

std::string invoice_number_text(const std::string& year, std::int64_t sequence);

}  // namespace qmh::service
