#pragma once
// The older screens' invoice body, as their editor sends it on create and
// update: a nested customer and representative, the tax rate as a fraction,
// fees and a discount, an optional payment plan and the document options.
#include <SQLiteCpp/Database.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rest/invoices/classic_invoice_amounts.h"
#include "rest/invoices/invoice_lines.h"

namespace qmh::service {

struct ClassicPlanInput {
  std::int64_t term_months = 3;
  std::int64_t down_payment_cents = 0;
};

struct ClassicSalesRepInput {
  std::string name;
  std::string username;
  std::optional<std::string> email;
};

struct ClassicInvoiceInput {
  std::string customer_name;
  std::string customer_email;
  std::string customer_phone;
  std::string customer_address;
  std::string invoice_date;
  std::string due_date;
  std::vector<InvoiceLineInput> lines;
  std::vector<std::optional<std::int64_t>> line_msrp_cents;
  double tax_rate = 0;
  std::int64_t delivery_fee_cents = 0;
  std::int64_t installation_fee_cents = 0;
  std::optional<ClassicDiscount> discount;
  std::optional<ClassicPlanInput> plan;
  bool print_delivery_packet = false;
  bool show_msrp = false;
  std::optional<std::int64_t> extended_warranty_years;
  // Absent leaves the notes as they are; an empty text clears them.
  std::optional<std::string> notes;
  std::optional<ClassicSalesRepInput> sales_rep;

  ClassicAmounts amounts() const;
};

// 422 naming the field for anything the older editor would not send.
ClassicInvoiceInput classic_invoice_input(SQLite::Database& db, const std::string& workspace_id,
                                          const nlohmann::json& body);

}  // namespace qmh::service
