#include "rest/new_york_day.h"

#include <chrono>

#include "clock.h"

namespace qmh::service {
namespace {

using namespace std::chrono;

constexpr std::int64_t kHour = 3600;

// The moment, in UTC seconds, of 2:00 local time on the n-th Sunday of the month, local time being `offset` hours off UTC.
std::int64_t sunday_at_two(year y, month m, unsigned n, int offset_hours) {
  sys_days day{year_month_weekday{y, m, weekday_indexed{Sunday, n}}};
  return duration_cast<seconds>(day.time_since_epoch()).count() + (2 - offset_hours) * kHour;
}

}  // namespace

std::string new_york_day(std::int64_t utc_seconds) {
  year y = year_month_day{floor<days>(sys_seconds{seconds{utc_seconds}})}.year();
  bool daylight = utc_seconds >= sunday_at_two(y, March, 2, -5) && utc_seconds < sunday_at_two(y, November, 1, -4);
  return iso_utc(utc_seconds + (daylight ? -4 : -5) * kHour).substr(0, 10);
}

}  // namespace qmh::service
