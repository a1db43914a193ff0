#pragma once
// The business day of a moment: its calendar day in New York, under the US
// Eastern rules in force since 2007 (daylight time from the second Sunday of
// March to the first Sunday of November, both at 2:00 local time).
#include <cstdint>
#include <string>

namespace qmh::service {

// "YYYY-MM-DD".
std::string new_york_day(std::int64_t utc_seconds);

}  // namespace qmh::service
