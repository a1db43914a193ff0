/*
 * Computes an invoice's discount, tax and total, and spreads a total over a down payment and
 * monthly instalments. Money is held in whole cents; doubles appear only inside a multiplication
 * or division and are rounded straight back. The functions touch no database and keep no state, so
 * the same input gives the same result.
 */
#include "rest/invoices/classic_invoice_amounts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qmh::service {
namespace {

bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, as it indexes the table directly.
int days_in(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leap(year) ? 29 : kDays[month - 1];
}

}  // namespace

ClassicAmounts classic_amounts(const ClassicAmountsInput& input) {
  ClassicAmounts amounts;
  for (auto cents : input.line_subtotal_cents) amounts.subtotal_cents += cents;
  // A fraction is taken of the line subtotal alone, before fees. With lines of 10000, a discount
  // of 0.1, delivery of 2000 and a tax rate of 0.08, the discount is 1000, the base 11000, the tax
  // 880 and the total 11880.
  if (input.discount && input.discount->amount > 0) {
    amounts.discount_cents =
        input.discount->percentage
            ? std::llround(static_cast<double>(amounts.subtotal_cents) * input.discount->amount)
            : std::llround(input.discount->amount * 100);
  }
  std::int64_t base = std::max<std::int64_t>(0, amounts.subtotal_cents - amounts.discount_cents +
                                                    input.delivery_fee_cents + input.installation_fee_cents);
  amounts.tax_cents = std::llround(static_cast<double>(base) * input.tax_rate);
  amounts.total_cents = base + amounts.tax_cents;
  return amounts;
}

std::vector<ScheduleEntry> payment_schedule(std::int64_t total_cents, std::int64_t down_payment_cents,
                                            std::int64_t term_months, const std::string& invoice_date) {
  std::int64_t total = std::max<std::int64_t>(0, total_cents);
  std::int64_t down = std::max<std::int64_t>(0, down_payment_cents);
  std::int64_t financed = std::max<std::int64_t>(0, total - down);
  std::int64_t term = std::clamp<std::int64_t>(term_months, 1, 24);
  std::vector<ScheduleEntry> schedule;
  if (down > 0) schedule.push_back({"down_payment", invoice_date, down});
  // A down payment that covers the total leaves no instalments.
  if (financed == 0) return schedule;
  // Halves round up, as the editor's preview rounds them.
  std::int64_t installment = static_cast<std::int64_t>(std::floor(static_cast<double>(financed) / term + 0.5));
  // Each date is counted from the invoice date, not from the previous instalment, so January 31
  // leads to February's last day and then March 31. The last entry absorbs the rounding: 20000
  // over 3 months gives 6667, 6667 and 6666.
  for (std::int64_t k = 1; k <= term; ++k)
    schedule.push_back({"installment", add_months(invoice_date, k),
                        k == term ? financed - installment * (term - 1) : installment});
  return schedule;
}

std::string add_months(const std::string& day, std::int64_t months) {
  int year = 0, month = 0, date = 0;
  // Text that does not parse as three numbers is handed back unchanged.
  if (std::sscanf(day.c_str(), "%d-%d-%d", &year, &month, &date) != 3) return day;
  // Counts months from year 0 with January as 0, so division and remainder carry over year ends.
  // 2024-11-30 plus 3 months is index 24301, which is year 2025, month 2, and the day is cut to
  // 28.
  std::int64_t index = static_cast<std::int64_t>(year) * 12 + (month - 1) + months;
  int target_year = static_cast<int>(index / 12);
  int target_month = static_cast<int>(index % 12) + 1;
  char text[11];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", target_year, target_month,
                std::min(date, days_in(target_year, target_month)));
  return text;
}

}  // namespace qmh::service
