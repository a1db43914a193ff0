#pragma once
// An invoice's lines as a create or update sends them, and the amounts they
// make: each line's subtotal is its quantity times its unit price, the tax
// is the sum of the lines' taxes, and the total adds the delivery fee.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qmh::service {

struct InvoiceLineInput {
  std::optional<std::string> product_id;
  std::string name;
  std::int64_t unit_price_cents = 0;
  std::int64_t quantity = 0;
  std::int64_t line_tax_cents = 0;
  nlohmann::json serial_units = nlohmann::json::array();

  std::int64_t subtotal_cents() const { return unit_price_cents * quantity; }
};

struct InvoiceAmounts {
  std::int64_t subtotal_cents;
  std::int64_t tax_cents;
  std::int64_t total_cents;
};

// 422 for a malformed line or a product that is not the workspace's.
std::vector<InvoiceLineInput> invoice_lines_of(SQLite::Database& db, const std::string& workspace_id,
                                               const nlohmann::json& items);

InvoiceAmounts invoice_amounts(const std::vector<InvoiceLineInput>& lines, std::int64_t delivery_fee_cents);

// The invoice's lines become these, in this order.
void replace_invoice_lines(SQLite::Database& db, const std::string& invoice_id,
                           const std::vector<InvoiceLineInput>& lines);

}  // namespace qmh::service
