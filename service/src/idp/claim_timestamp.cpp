/*
 * Turns a claim's UTC timestamp into seconds since the epoch, or nothing if any part is malformed.
 * For example, "Tue Mar 5 09:07:03 UTC 2024" gives 1709629623. The text is split into fields, each
 * is checked by itself, and the date is then verified by converting it back.
 */
#include "idp/claim_timestamp.h"

#include <array>
#include <charconv>
#include <ctime>

namespace qmh::service {
namespace {

// The order matters: positions are compared with tm_wday and tm_mon, which count from Sunday and
// January as 0.
constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

template <std::size_t N>
int index_of(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

// Accepts digits only, so a sign is refused although from_chars would take a minus. Callers allow
// at most four digits, so the value cannot overflow.
std::optional<int> number(std::string_view digits, std::size_t min_len, std::size_t max_len) {
  if (digits.size() < min_len || digits.size() > max_len) return std::nullopt;
  int value = 0;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

}  // namespace

std::optional<std::int64_t> parse_claim_timestamp(std::string_view text) {
  // Fields: weekday, month, day, time, "UTC", year, split at single blanks.
  std::array<std::string_view, 6> fields;
  std::size_t start = 0;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    std::size_t end = i + 1 < fields.size() ? text.find(' ', start) : text.size();
    if (end == std::string_view::npos) return std::nullopt;
    fields[i] = text.substr(start, end - start);
    start = end + 1;
  }
  // The last field runs to the end of the text, so any extra word shows up as a blank in it.
  if (fields[5].find(' ') != std::string_view::npos || fields[4] != "UTC") return std::nullopt;
  int weekday = index_of(kDays, fields[0]);
  int month = index_of(kMonths, fields[1]);
  auto day = number(fields[2], 1, 2);
  auto year = number(fields[5], 4, 4);
  std::string_view time = fields[3];
  if (weekday < 0 || month < 0 || !day || !year || time.size() != 8 || time[2] != ':' ||
      time[5] != ':')
    return std::nullopt;
  auto hour = number(time.substr(0, 2), 2, 2);
  auto minute = number(time.substr(3, 2), 2, 2);
  auto second = number(time.substr(6, 2), 2, 2);
  // Two digits can reach 99, hence the limits here. The day's upper limit depends on the month and
  // is left to the conversion back.
  if (!hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59 || *day < 1)
    return std::nullopt;

  std::tm parts{};
  parts.tm_year = *year - 1900;
  parts.tm_mon = month;
  parts.tm_mday = *day;
  parts.tm_hour = *hour;
  parts.tm_min = *minute;
  parts.tm_sec = *second;
  std::time_t seconds = timegm(&parts);
  // timegm normalises 31 Feb into March; such a date was not a real one.
  std::tm check{};
  gmtime_r(&seconds, &check);
  // The weekday must fit too: "Mon Mar 5" in 2024 is refused because that day was a Tuesday.
  if (check.tm_mday != *day || check.tm_mon != month || check.tm_wday != weekday)
    return std::nullopt;
  return static_cast<std::int64_t>(seconds);
}

}  // namespace qmh::service
