#pragma once
// What a return reads of its invoice: the snapshots it keeps, the store and
// representative it takes, and the lines whose units may come back.
#include <SQLiteCpp/Database.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace qmh::service {

struct ReturnInvoiceLine {
  std::string product_id;
  std::string product_name;
  std::int64_t unit_price_cents = 0;
  std::int64_t quantity = 0;
  std::int64_t subtotal_cents = 0;
  nlohmann::json serial_units = nlohmann::json::array();
};

struct ReturnInvoice {
  std::string id;
  std::string number;
  std::string invoice_date;
  std::string status;
  std::int64_t total_cents = 0;
  std::optional<std::string> notes;
  std::optional<std::string> location_id;
  std::optional<std::string> representative_id;
  std::string customer_name;
  std::string customer_email;
  std::string customer_phone;
  std::string customer_address;
  std::vector<ReturnInvoiceLine> lines;

  bool returnable() const { return status != "draft" && status != "cancelled"; }
};

// The workspace's invoice whose id, or else whose number, is `reference`.
std::optional<ReturnInvoice> find_return_invoice(SQLite::Database& db, const std::string& workspace_id,
                                                 const std::string& reference);

// Units of the product already returned on the invoice, whatever the returns' status.
std::int64_t returned_units(SQLite::Database& db, const std::string& invoice_id, const std::string& product_id);

// The line a return names: of its product, the one with the purchased quantity, else the first.
const ReturnInvoiceLine* returned_line(const ReturnInvoice& invoice, const std::string& product_id,
                                       std::optional<std::int64_t> purchased_quantity);

// Returns count per product, so lines of one product share the count; a
// line offers at most its own quantity of what is left.
std::int64_t eligible_units(SQLite::Database& db, const ReturnInvoice& invoice, const ReturnInvoiceLine& line);

}  // namespace qmh::service
