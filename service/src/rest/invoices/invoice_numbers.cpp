#include "rest/invoices/invoice_numbers.h"

#include <SQLiteCpp/Statement.h>

#include "db/sql.h"

namespace qmh::service {

std::string invoice_number_text(const std::string& year, std::int64_t sequence) {
  std::string digits = std::to_string(sequence);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return "INV-" + year + "-" + digits;
}

InvoiceNumber next_invoice_number(SQLite::Database& db, const std::string& workspace_id, const std::string& year) {
  SQLite::Statement row(db, "SELECT IFNULL(MAX(number_sequence), 0) + 1 FROM invoices WHERE workspace_id = ?");
  bind_all(row, workspace_id);
  row.executeStep();
  std::int64_t sequence = row.getColumn(0).getInt64();
  return {invoice_number_text(year, sequence), sequence};
}

}  // namespace qmh::service
