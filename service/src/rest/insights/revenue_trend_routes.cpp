// GET /api/v1/statistics/revenue-trend?start_date&end_date: the revenue of
// every New York business day of the range that had sales. A day's revenue is
// the total of the invoices issued that day that are neither drafts nor
// cancelled, summed in cents and answered as text ("4210.00"); an invoice is
// issued when it was sent, or on its invoice date when it never was.
#include <SQLiteCpp/Statement.h>

#include <chrono>
#include <map>

#include "clock.h"
#include "db/sql.h"
#include "rest/api_error.h"
#include "rest/day_field.h"
#include "rest/insights/insights_routes.h"
#include "rest/inventory/product_listing.h"
#include "rest/list_answer.h"
#include "rest/money.h"
#include "rest/new_york_day.h"

namespace qmh::service {
namespace {

constexpr int kMaxRangeDays = 366;

struct DayRevenue {
  std::int64_t cents = 0;
  std::int64_t count = 0;
};

std::chrono::sys_days day_point(const std::string& day) {
  return std::chrono::sys_days{std::chrono::year_month_day{std::chrono::year(std::stoi(day.substr(0, 4))),
                                                          std::chrono::month(std::stoul(day.substr(5, 2))),
                                                          std::chrono::day(std::stoul(day.substr(8, 2)))}};
}

std::string day_text(std::chrono::sys_days day) {
  return iso_utc(std::chrono::duration_cast<std::chrono::seconds>(day.time_since_epoch()).count()).substr(0, 10);
}

// The business day of an issue: a stored moment's New York day, or a day as it is.
std::string business_day_of(const std::string& issued) {
  if (issued.size() == 10) return issued;
  auto seconds = parse_iso_instant(issued);
  return seconds ? new_york_day(static_cast<std::int64_t>(*seconds)) : issued.substr(0, 10);
}

void trend(RequestContext& context) {
  std::string start = required_query_day(context.request, "start_date");
  std::string end = required_query_day(context.request, "end_date");
  auto span = (day_point(end) - day_point(start)).count();
  if (span < 0) throw ApiError::invalid_field("end_date", "must not be before start_date.");
  if (span > kMaxRangeDays)
    throw ApiError::invalid_field("end_date", "must be at most " + std::to_string(kMaxRangeDays) + " days after start_date.");

  // A New York day lies within the UTC days from itself to the next one.
  SQLite::Statement rows(context.db,
                         "SELECT COALESCE(sent_at, invoice_date), total_cents FROM invoices WHERE workspace_id = ? "
                         "AND status NOT IN ('draft', 'cancelled') AND COALESCE(sent_at, invoice_date) >= ? "
                         "AND COALESCE(sent_at, invoice_date) < ?");
  bind_all(rows, context.active_workspace().id, start, day_text(day_point(end) + std::chrono::days(2)));
  std::map<std::string, DayRevenue> days;
  while (rows.executeStep()) {
    std::string day = business_day_of(rows.getColumn(0).getString());
    if (day < start || day > end) continue;
    auto& revenue = days[day];
    revenue.cents += rows.getColumn(1).getInt64();
    ++revenue.count;
  }

  nlohmann::json aggregates = nlohmann::json::array();
  __int128 total_cents = 0;
  std::int64_t total_count = 0;
  for (const auto& [day, revenue] : days) {
    aggregates.push_back({{"id", day},
                          {"business_date", day},
                          {"total_revenue", dollars_text(revenue.cents)},
                          {"transaction_count", revenue.count}});
    total_cents += revenue.cents;
    total_count += revenue.count;
  }
  context.send_json(200, {{"start_date", start},
                          {"end_date", end},
                          {"aggregates", aggregates},
                          {"total_revenue", dollars_text(total_cents)},
                          {"total_transaction_count", total_count}});
}

}  // namespace

void install_revenue_trend_routes(ApiRouter& router) {
  router.get("/api/v1/statistics/revenue-trend", Access::tenant(Role::read_only), list_answer({"invoices", "invoice_lines"}, trend));
}

}  // namespace qmh::service
