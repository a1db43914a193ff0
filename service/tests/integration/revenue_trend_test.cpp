// The revenue trend: each New York business day's total equals the issued
// invoices of that day, drafts and cancelled ones left out, a new issue
// counted on its day; the range is checked; the workspace boundary.
#include <ctime>
#include <map>
#include <string>

#include "clock.h"
#include "rest/inventory/product_listing.h"
#include "rest/inventory/sample_inventory.h"
#include "rest/new_york_day.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using RevenueTrendTest = StandInTest;

const std::string kTrend = "/api/v1/statistics/revenue-trend";

// The UTC date a number of days back. A negative number looks ahead, so day_ago(-1) is tomorrow.
std::string day_ago(int days) { return iso_utc(std::time(nullptr) - days * 86400).substr(0, 10); }

// Turns money text into whole cents. Rounding matters because the product can fall just below the
// whole number: 0.29 * 100 gives 28.999..., which truncation would make 28.
std::int64_t cents_of(const nlohmann::json& text) { return std::llround(std::stod(text.get<std::string>()) * 100); }

// Reads the trend and expects success, so the refused ranges below are requested without it.
nlohmann::json trend(const std::string& start, const std::string& end, const std::string& user = sample::kReadOnlyId,
                     httplib::Headers headers = {}) {
  Reply reply = StandInTest::api().get(kTrend + "?start_date=" + start + "&end_date=" + end, user, std::move(headers));
  EXPECT_EQ(reply.status, 200) << reply.body;
  return reply.json();
}

// Cents per business day of the workspace's issued invoices, from the invoices themselves.
std::map<std::string, std::int64_t> issued_by_day(const std::string& start, const std::string& end) {
  // Works the expected totals out from the invoice list, independently of the statistics endpoint.
  std::map<std::string, std::int64_t> days;
  for (const auto& invoice : StandInTest::api().get("/api/v1/invoices", sample::kReadOnlyId).json()) {
    if (invoice["status"] == "draft" || invoice["status"] == "cancelled") continue;
    // An invoice belongs to the New York day on which it was sent, or to its invoice date if it
    // has no sent_at. One sent at 03:00 UTC on 2 January counts on 1 January, when it was 22:00 in
    // New York.
    std::string day = invoice["sent_at"].is_string()
                          ? new_york_day(static_cast<std::int64_t>(*parse_iso_instant(invoice["sent_at"].get<std::string>())))
                          : invoice["invoice_date"].get<std::string>();
    // ISO dates compare as text in calendar order, and both ends of the range are included.
    if (day >= start && day <= end) days[day] += cents_of(invoice["total"]);
  }
  return days;
}

std::map<std::string, std::int64_t> trend_by_day(const nlohmann::json& answer) {
  std::map<std::string, std::int64_t> days;
  // Keeps one total per date; a repeated date would overwrite the earlier one. The test below
  // rules repeats out by requiring strictly rising dates.
  for (const auto& aggregate : answer["aggregates"]) days[aggregate["business_date"]] = cents_of(aggregate["total_revenue"]);
  return days;
}

TEST_F(RevenueTrendTest, EachDayIsTheTotalOfItsIssuedInvoices) {
  // Ending tomorrow keeps today inside the range whichever side of midnight UTC is on. The two
  // dates are 366 days apart, which the server still accepts.
  std::string start = day_ago(365), end = day_ago(-1);
  auto answer = trend(start, end);
  auto expected = issued_by_day(start, end);
  ASSERT_FALSE(expected.empty());
  // The maps must match in both directions: no sales day may be missing, and no day without an
  // issued invoice may be listed.
  EXPECT_EQ(trend_by_day(answer), expected);
  std::int64_t total = 0;
  for (const auto& [day, cents] : expected) total += cents;
  EXPECT_EQ(cents_of(answer["total_revenue"]), total);
  std::int64_t count = 0;
  for (const auto& aggregate : answer["aggregates"]) count += aggregate["transaction_count"].get<std::int64_t>();
  EXPECT_EQ(answer["total_transaction_count"], count);
  for (std::size_t i = 1; i < answer["aggregates"].size(); ++i)
    EXPECT_LT(answer["aggregates"][i - 1]["business_date"], answer["aggregates"][i]["business_date"]);
}

TEST_F(RevenueTrendTest, AnInvoiceCountsOnceIssuedOnItsBusinessDay) {
  std::string start = day_ago(2), end = day_ago(-1);
  // The business day may differ from the UTC date used for the invoice below: late in the New York
  // evening UTC is already a day ahead. The sale is looked for on the New York day.
  std::string today = new_york_day(std::time(nullptr));
  auto before = trend_by_day(trend(start, end));
  std::string date = iso_utc(std::time(nullptr)).substr(0, 10);
  Reply created = api().send("POST", "/api/v1/invoices", sample::kStaffId,
                             nlohmann::json{{"invoice_date", date},
                                            {"due_date", date},
                                            {"location_id", sample::kHarborMainStoreId},
                                            {"line_items",
                                             {{{"tenant_inventory_id", nullptr},
                                               {"snapshot_product_name", "Setup"},
                                               {"unit_price", "40"},
                                               {"quantity", 1}}}}});
  ASSERT_EQ(created.status, 201) << created.body;
  EXPECT_EQ(trend_by_day(trend(start, end)), before) << "a draft is no sale";
  std::string id = created.json()["id"];
  ASSERT_EQ(api().send("POST", "/api/v1/invoices/" + id + "/status", sample::kStaffId, nlohmann::json{{"status", "sent"}}).status,
            200);
  auto after = trend_by_day(trend(start, end));
  // A day missing from either map reads as 0, so this also works for the first sale of the day.
  // The difference is compared with the invoice's own total, not with the 40 of its line.
  EXPECT_EQ(after[today] - before[today], cents_of(created.json()["total"]));
}

TEST_F(RevenueTrendTest, TheRangeIsChecked) {
  struct Case {
    const char* name;
    std::string query;
    const char* field;
  };
  // The reply must name the date at fault. When both dates are valid but the range is not, that is
  // end_date. The last range spans 367 days, one more than the first test uses.
  const Case cases[] = {
      {"no start", "?end_date=2026-01-31", "start_date"},
      {"no end", "?start_date=2026-01-01", "end_date"},
      {"not a day", "?start_date=2026-1-1&end_date=2026-01-31", "start_date"},
      {"no such day", "?start_date=2026-02-30&end_date=2026-03-31", "start_date"},
      {"end before start", "?start_date=2026-02-01&end_date=2026-01-31", "end_date"},
      {"over a year", "?start_date=2025-01-01&end_date=2026-01-03", "end_date"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = api().get(kTrend + c.query, sample::kReadOnlyId);
    EXPECT_EQ(reply.status, 422) << reply.body;
    EXPECT_EQ(reply.json()["details"]["field"], c.field);
  }
  // A valid range without sales gives an empty list, not days with zeros, and its total is still
  // the text "0.00".
  EXPECT_EQ(trend("2024-01-01", "2024-01-31")["aggregates"], nlohmann::json::array());
  EXPECT_EQ(trend("2024-01-01", "2024-01-31")["total_revenue"], "0.00");
}

TEST_F(RevenueTrendTest, AnotherWorkspacesInvoicesNeverCount) {
  // The user belongs to both workspaces, so only the header keeps Harbor's invoices out of this
  // count.
  auto northwind = trend(day_ago(365), day_ago(-1), sample::kTwoWorkspacesId,
                         {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}});
  EXPECT_EQ(northwind["total_transaction_count"], 1);
}

}  // namespace
}  // namespace qmh::service::testing
