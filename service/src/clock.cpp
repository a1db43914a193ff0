/*
 * Formats seconds since the Unix epoch through gmtime_r, independent of the local time zone: 0
 * gives "1970-01-01T00:00:00Z".
 */
#include "clock.h"

#include <ctime>

namespace qmh::service {

std::string iso_utc(std::int64_t seconds) {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm parts{};
  gmtime_r(&t, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

}  // namespace qmh::service
