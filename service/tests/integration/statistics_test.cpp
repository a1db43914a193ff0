// GET /api/v1/statistics/overview: the refusals of a range, a category and a
// location, roles and the workspace boundary, which invoices count as they
// are issued and cancelled, and the shape of the money and the caps.
#include <regex>

#include "clock.h"
#include "rest/inventory/sample_inventory.h"
#include "support/standin_fixture.h"

namespace qmh::service::testing {
namespace {

using StatisticsTest = StandInTest;

const std::string kOverview = "/api/v1/statistics/overview";
// The caller with two workspaces sends this header to be answered for Northwind; without it the
// requests here are answered for Harbor.
const httplib::Headers kInNorthwind = {{"X-Tenant-ID", sample::kNorthwindWorkspaceId}};

// Keeps the ten characters of the day in UTC, so 2026-03-15T10:00 would give 2026-03-15, the form
// the endpoint reads.
std::string today() { return iso_utc(std::time(nullptr)).substr(0, 10); }

// The values go into the query unescaped, so a caller must pass text that needs no escaping in a
// URL.
std::string range(const std::string& from, const std::string& to) { return kOverview + "?start_date=" + from + "&end_date=" + to; }

// The range ends today, so an invoice dated today falls inside it. On 1 January both ends are the
// same day, which the endpoint accepts.
std::string this_year() { return range(today().substr(0, 4) + "-01-01", today()); }

// Revenue arrives as text. Asking for a string throws if the endpoint starts to send a bare
// number.
double revenue_of(const nlohmann::json& overview) { return std::stod(overview["revenue"].get<std::string>()); }

TEST_F(StatisticsTest, RefusesARangeItCannotReadAndNamesWhatIsUnknown) {
  struct Case {
    const char* name;
    std::string path;
    int status;
    // nullptr leaves the message unchecked, for the 200 answer and for the unknown location.
    const char* message;
  };
  // The last dated cases bracket the order rule: an end one day before the start is refused, the
  // same day passes. An unknown category answers 404 but an unknown location 422.
  const Case cases[] = {
      {"no start", kOverview + "?end_date=2026-03-15", 422, "start_date: must be a day written YYYY-MM-DD."},
      {"a day that is not one", range("2026-02-30", "2026-03-15"), 422, "start_date: must be a day written YYYY-MM-DD."},
      {"a time, not a day", range("2026-02-01", "2026-03-15T10:00"), 422, "end_date: must be a day written YYYY-MM-DD."},
      {"reversed", range("2026-03-15", "2026-03-14"), 422, "end_date: must not be before start_date."},
      {"an unknown category", range("2026-03-01", "2026-03-15") + "&category_id=nope", 404, "That category no longer exists."},
      {"an unknown location", range("2026-03-01", "2026-03-15") + "&location_id=nope", 422, nullptr},
      {"one day", range("2026-03-15", "2026-03-15"), 200, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reply reply = api().get(c.path, sample::kReadOnlyId);
    ASSERT_EQ(reply.status, c.status) << reply.body;
    if (c.message) EXPECT_EQ(reply.json()["message"], c.message);
  }
  // No user at all, on a range that passed above, so the 401 comes from the missing sign-in and
  // not from the dates.
  EXPECT_EQ(api().get(range("2026-03-15", "2026-03-15"), std::nullopt).status, 401);
}

TEST_F(StatisticsTest, ComparesWithAsManyDaysBeforeAndWritesMoneyAsText) {
  // Both ends count: 10 February to 11 March is 19 + 11 = 30 days. The period before must then end
  // on 9 February and start on 11 January, 21 + 9 = 30 days.
  auto overview = api().get(range("2026-02-10", "2026-03-11"), sample::kReadOnlyId).json();
  EXPECT_EQ(overview["previous_start_date"], "2026-01-11");
  EXPECT_EQ(overview["previous_end_date"], "2026-02-09");
  // Exactly two decimals, an optional minus and no thousands separator: -12.50 matches, 12.5 and
  // 1,250.00 do not.
  const std::regex money(R"(^-?\d+\.\d{2}$)");
  EXPECT_TRUE(std::regex_match(overview["revenue"].get<std::string>(), money));
  EXPECT_TRUE(std::regex_match(overview["inventory"]["slow_moving_value"].get<std::string>(), money));
  EXPECT_LE(overview["inventory"]["items"].size(), 10u);
  EXPECT_LE(overview["markets"].size(), 50u);
  for (const auto& item : overview["inventory"]["items"]) {
    const auto& cover = item["days_of_cover"];
    // Null is allowed besides text with one decimal, such as 14.5.
    EXPECT_TRUE(cover.is_null() || std::regex_match(cover.get<std::string>(), std::regex(R"(^\d+\.\d$)"))) << cover;
  }
}

TEST_F(StatisticsTest, CountsAnInvoiceOnceIssuedAndNoLongerOnceCancelledInItsOwnWorkspaceOnly) {
  auto harbor = [] { return revenue_of(api().get(this_year(), sample::kReadOnlyId).json()); };
  auto northwind = [] { return revenue_of(api().get(this_year(), sample::kTwoWorkspacesId, kInNorthwind).json()); };
  // Later checks compare with these starting values, so the sample invoices may add up to
  // anything.
  const double harbor_before = harbor(), northwind_before = northwind();

  // The null product id keeps the line free of stock, so issuing the invoice depends on no
  // quantity on hand.
  nlohmann::json body = {{"invoice_date", today()},
                         {"due_date", today()},
                         {"location_id", sample::kHarborMainStoreId},
                         {"snapshot_customer_name", "Statistics Walk-in"},
                         {"line_items",
                          {{{"tenant_inventory_id", nullptr}, {"snapshot_product_name", "Setup"}, {"unit_price", "999.00"}, {"quantity", 1}}}}};
  Reply created = api().send("POST", "/api/v1/invoices", sample::kStaffId, body);
  ASSERT_EQ(created.status, 201) << created.body;
  const std::string invoice = "/api/v1/invoices/" + created.json()["id"].get<std::string>();
  EXPECT_DOUBLE_EQ(harbor(), harbor_before) << "a draft never sent is no sale";

  ASSERT_EQ(api().send("POST", invoice + "/status", sample::kStaffId, nlohmann::json{{"status", "sent"}}).status, 200);
  // One unit at 999.00 is the whole rise. Northwind, read next, must not move.
  EXPECT_DOUBLE_EQ(harbor(), harbor_before + 999.0);
  EXPECT_DOUBLE_EQ(northwind(), northwind_before);

  ASSERT_EQ(api().send("POST", invoice + "/status", sample::kStaffId, nlohmann::json{{"status", "cancelled"}}).status, 200);
  EXPECT_DOUBLE_EQ(harbor(), harbor_before) << "a sent invoice cancelled is no longer a sale";
}

}  // namespace
}  // namespace qmh::service::testing
