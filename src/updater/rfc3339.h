#pragma once
// RFC 3339 date-times as `pub_date` carries them: full date, "T", time,
// an optional fraction of a second, and "Z" or a numeric offset. Nothing
// looser (no missing seconds, no space separator, no week dates).
#include <string>
#include <string_view>

#include "core/result.h"

namespace qmh::updater {

struct DateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  // The digits after the decimal point, trailing zeros dropped.
  std::string fraction;
  int offset_minutes = 0;
};

Result<DateTime> parse_rfc3339(std::string_view text);
// Written back with upper-case separators, "Z" for a zero offset.
std::string format_rfc3339(const DateTime& moment);

}  // namespace qmh::updater
