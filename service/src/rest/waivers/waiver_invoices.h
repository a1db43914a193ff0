#pragma once
// The invoices a waiver may name, read through this seam alone, so the
// waivers know nothing else of the invoices' tables.
#include <SQLiteCpp/Database.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qmh::service {

struct LinkedInvoice {
  std::string id;
  std::string number;
  std::string customer_name;
  std::optional<std::string> customer_email;
  std::optional<std::string> customer_phone;
  std::optional<std::string> customer_address;
  std::optional<std::string> first_product_name;  // of its first line
};

std::optional<LinkedInvoice> workspace_invoice(SQLite::Database& db, const std::string& workspace_id,
                                               const std::string& invoice_id);

// Neither draft nor cancelled, at a store still open, newest invoice date first.
std::vector<LinkedInvoice> latest_open_invoices(SQLite::Database& db, const std::string& workspace_id,
                                                std::size_t count);

}  // namespace qmh::service
