// The tracker's figures, the same in both shapes: the dashboard's month and
// year to date (days in New York), and the tax summary of a calendar year.
#include <regex>

#include "rest/accounting/accounting_routes.h"
#include "rest/accounting/classic_tracker_routes.h"
#include "rest/accounting/tracker_records.h"
#include "rest/accounting/tracker_totals.h"
#include "rest/new_york_day.h"

namespace qmh::service {
namespace {

// Both ranges end today and come from a single reading of the clock, so they can't fall on
// different days around midnight. For 2025-03-10 they start at "2025-03-01" and "2025-01-01". The
// nets are subtracted in cents and only then converted.
void dashboard(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  std::string today = new_york_day(context.now());
  auto month = money_flow(context.db, workspace.id, {today.substr(0, 8) + "01", today});
  auto year = money_flow(context.db, workspace.id, {today.substr(0, 5) + "01-01", today});
  context.send_json(200, {{"current_month_income", dollars_number(month.income)},
                          {"current_month_expenses", dollars_number(month.expenses)},
                          {"current_month_net", dollars_number(month.income - month.expenses)},
                          {"ytd_net", dollars_number(year.income - year.expenses)}});
}

// A missing parameter becomes an empty string, which fails the pattern and gets the same 422 as a
// malformed year. A leading zero is refused too.
std::string tax_year(const httplib::Request& request) {
  // Static, so the pattern is compiled once and not on each request.
  static const std::regex kYear(R"(^[1-9]\d{3}$)");
  std::string year = request.has_param("tax_year") ? request.get_param_value("tax_year") : "";
  if (!std::regex_match(year, kYear)) throw tracker_invalid("tax_year", "tax_year must be a four-digit year.");
  return year;
}

// Gross income and cost of goods sold as the profit and loss counts them; the expense accounts by category.
void tax_summary(RequestContext& context) {
  const auto& workspace = context.active_workspace();
  std::string year = tax_year(context.request);
  DayRange range{year + "-01-01", year + "-12-31"};
  std::int64_t income = 0;
  std::int64_t cogs = 0;
  // Expense accounts are passed over here, because the second loop adds them up by category;
  // counting them in both would deduct them twice.
  for (const auto& total : account_totals(context.db, workspace.id, range)) {
    if (total.account_type == "income") income += total.cents;
    if (total.account_type == "cost_of_goods_sold") cogs += total.cents;
  }
  nlohmann::json rows = nlohmann::json::array();
  std::int64_t deductible = 0;
  for (const auto& total : expense_totals_by_category(context.db, workspace.id, range)) {
    rows.push_back({{"category_name", total.category_name}, {"total", dollars_number(total.cents)}});
    // Summed from cents rather than from the converted rows, which keeps floating-point error out
    // of the total.
    deductible += total.cents;
  }
  // With income of 100000 cents, goods sold of 40000 and expenses of 25000, the net is 35000
  // cents, sent as 350. It goes below zero when costs exceed income.
  context.send_json(200, {{"gross_income", dollars_number(income)},
                          {"deductible_expenses", rows},
                          {"total_deductible_expenses", dollars_number(deductible)},
                          {"total_cogs", dollars_number(cogs)},
                          {"net_taxable_income", dollars_number(income - cogs - deductible)}});
}

}  // namespace

// The dashboard is open to read-only members, while the tax summary needs the accountant role.
void install_tracker_report_routes(ApiRouter& router) {
  router.get("/api/v1/accounting/dashboard", Access::tenant(Role::read_only), dashboard);
  router.get("/api/v1/accounting/reports/tax-summary", Access::tenant(Role::accountant), list_answer(ledger_tables(), tax_summary));
}

}  // namespace qmh::service
