// /api/v1/reports/profit-and-loss in the older page's shape: the tracker's
// active transactions of the range by account, in three sections, with
// every total computed here. A report, so for accountants and up.
#include <map>

#include "rest/accounting/classic_tracker_routes.h"
#include "rest/accounting/tracker_records.h"
#include "rest/accounting/tracker_totals.h"
#include "rest/day_field.h"

namespace qmh::service {

void classic_profit_and_loss(RequestContext& context) {
  context.require_role(Role::accountant);
  DayRange range{required_query_day(context.request, "start_date"), required_query_day(context.request, "end_date")};
  // Equal dates pass, which makes a report of a single day possible.
  if (range.last < range.first) throw tracker_invalid("end_date", "The end date is before the start date.");
  // The three arrays are made up front so that a section without accounts is sent as an empty
  // list, not as null. The keys are the account types themselves, which lets the loop file each
  // total by its type.
  nlohmann::json sections = {{"income", nlohmann::json::array()},
                             {"cost_of_goods_sold", nlohmann::json::array()},
                             {"expense", nlohmann::json::array()}};
  // Sums stay in whole cents and become dollars only in the answer, so no rounding builds up. A
  // type that never occurred reads as 0, because the map creates a missing entry with that value.
  std::map<std::string, std::int64_t> sums;
  for (const auto& total : account_totals(context.db, context.active_workspace().id, range)) {
    sections[total.account_type].push_back(
        {{"account_id", total.account_id}, {"account_name", total.account_name}, {"total", dollars_number(total.cents)}});
    sums[total.account_type] += total.cents;
  }
  // Income of 100000 cents, cost of goods of 40000 and expenses of 25000 give a gross profit of
  // 60000 and a net profit of 35000, sent as 600 and 350 dollars.
  std::int64_t gross = sums["income"] - sums["cost_of_goods_sold"];
  context.send_json(200, {{"income_rows", sections["income"]},
                          {"cogs_rows", sections["cost_of_goods_sold"]},
                          {"expense_rows", sections["expense"]},
                          {"total_income", dollars_number(sums["income"])},
                          {"total_cogs", dollars_number(sums["cost_of_goods_sold"])},
                          {"gross_profit", dollars_number(gross)},
                          {"total_expenses", dollars_number(sums["expense"])},
                          {"net_profit", dollars_number(gross - sums["expense"])}});
}

}  // namespace qmh::service
