/*
 * Takes the next sequence for the workspace, not for the year, and returns it beside the finished
 * text so that a caller can store both.
 */
#include "rest/invoices/invoice_numbers.h"

#include "rest/document_numbers.h"

namespace qmh::service {

std::string invoice_number_text(const std::string& year, std::int64_t sequence) {
  return document_number("INV-" + year, sequence);
}

InvoiceNumber next_invoice_number(SQLite::Database& db, const std::string& workspace_id, const std::string& year) {
  std::int64_t sequence = next_document_sequence(db, "invoices", "number_sequence", workspace_id);
  return {invoice_number_text(year, sequence), sequence};
}

}  // namespace qmh::service
