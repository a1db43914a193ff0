#pragma once
// The older screens' invoice amounts, in whole cents, by the same rules as
// their editor's preview: delivery and installation fees are taxed, the
// discount comes off before tax, the taxable base never goes below 0, and a
// payment plan's last instalment takes whatever the others leave.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qmh::service {

struct ClassicDiscount {
  bool percentage = true;
  // A fraction for a percentage (0.1 = 10 %), dollars for a fixed amount.
  double amount = 0;
};

struct ClassicAmountsInput {
  std::vector<std::int64_t> line_subtotal_cents;
  std::int64_t delivery_fee_cents = 0;
  std::int64_t installation_fee_cents = 0;
  std::optional<ClassicDiscount> discount;
  double tax_rate = 0;
};

struct ClassicAmounts {
  std::int64_t subtotal_cents = 0;
  std::int64_t discount_cents = 0;
  std::int64_t tax_cents = 0;
  std::int64_t total_cents = 0;
};

ClassicAmounts classic_amounts(const ClassicAmountsInput& input);

struct ScheduleEntry {
  std::string kind;  // "down_payment" or "installment"
  std::string due_date;
  std::int64_t amount_cents = 0;
};

// The term is held to 1..24; dates are "YYYY-MM-DD".
std::vector<ScheduleEntry> payment_schedule(std::int64_t total_cents, std::int64_t down_payment_cents,
                                            std::int64_t term_months, const std::string& invoice_date);

// The day moved by whole months; a day past the target month's end becomes its last day.
std::string add_months(const std::string& day, std::int64_t months);

}  // namespace qmh::service
