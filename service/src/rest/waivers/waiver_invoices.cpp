#include "rest/waivers/waiver_invoices.h"

namespace qmh::service {

std::optional<LinkedInvoice> workspace_invoice(SQLite::Database&, const std::string&, const std::string&) {
  return std::nullopt;
}

std::vector<LinkedInvoice> latest_open_invoices(SQLite::Database&, const std::string&, std::size_t) { return {}; }

}  // namespace qmh::service
