// The business day of a moment: New York's calendar day on both sides of
// midnight, in standard and daylight time and across both changes.
#include <gtest/gtest.h>

#include <optional>

#include "rest/inventory/product_listing.h"
#include "rest/new_york_day.h"

namespace qmh::service {
namespace {

TEST(NewYorkDay, IsTheCalendarDayInNewYork) {
  struct Case {
    const char* moment;
    const char* day;
  };
  const Case cases[] = {
      {"2026-01-01T04:59:59Z", "2025-12-31"},  // standard time, -5
      {"2026-01-01T05:00:00Z", "2026-01-01"},
      {"2026-07-01T03:59:59Z", "2026-06-30"},  // daylight time, -4
      {"2026-07-01T04:00:00Z", "2026-07-01"},
      {"2026-03-08T04:30:00Z", "2026-03-07"},  // the night of the change to daylight time, still standard
      {"2026-03-09T04:30:00Z", "2026-03-09"},  // the day after it, daylight
      {"2026-11-01T04:30:00Z", "2026-11-01"},  // the day of the change back, daylight until 6:00 UTC
      {"2026-11-02T04:30:00Z", "2026-11-01"},  // the day after it, standard again
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moment);
    auto seconds = parse_iso_instant(c.moment);
    ASSERT_TRUE(seconds.has_value());
    EXPECT_EQ(new_york_day(static_cast<std::int64_t>(*seconds)), c.day);
  }
}

}  // namespace
}  // namespace qmh::service
