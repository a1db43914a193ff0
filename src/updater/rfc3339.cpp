/*
 * Parses a date-time in a single pass and writes it back. parse_rfc3339 makes its reads without
 * checking between them, because Reader keeps the first fault and answers later reads with
 * placeholders; the error is looked at once, at the end. The offset is held as signed minutes,
 * which format_rfc3339 splits again, so "2024-05-01t10:00:00.500+00:00" comes back as
 * "2024-05-01T10:00:00.5Z".
 */
#include "updater/rfc3339.h"

#include <cctype>
#include <cstdio>
#include <optional>

namespace qmh::updater {
namespace {

// Reads left to right; the first fault sticks and later reads do nothing.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Exactly `digits` decimal digits within [low, high].
  int number(std::size_t digits, int low, int high, const char* what) {
    // Returning `low` keeps the caller's value in range after a fault: a month is at least 1, so
    // days_in_month can index its table.
    if (error_) return low;
    if (pos_ + digits > text_.size()) return fault(std::string("the ") + what + " is missing or too short", low);
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
      const char c = text_[pos_ + i];
      if (!std::isdigit(static_cast<unsigned char>(c))) return fault(std::string("the ") + what + " must be digits", low);
      value = value * 10 + (c - '0');
    }
    if (value < low || value > high) return fault(std::string("the ") + what + " is out of range", low);
    // The position moves only after the whole field has passed its checks.
    pos_ += digits;
    return value;
  }

  // One of the accepted characters; returns the one read.
  char separator(std::string_view accepted, const char* what) {
    if (error_) return '\0';
    if (pos_ >= text_.size() || accepted.find(text_[pos_]) == std::string_view::npos) {
      fault(std::string("expected ") + what + " at position " + std::to_string(pos_), 0);
      return '\0';
    }
    return text_[pos_++];
  }

  bool next_is(std::string_view accepted) const {
    // Answers false after a fault, so optional parts are skipped.
    return !error_ && pos_ < text_.size() && accepted.find(text_[pos_]) != std::string_view::npos;
  }

  std::string digits() {
    const auto start = pos_;
    while (!error_ && pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

  void expect_end() {
    if (!error_ && pos_ != text_.size()) fault("unexpected text after the date-time at position " + std::to_string(pos_), 0);
  }

  int fault(std::string reason, int placeholder) {
    // A later fault never replaces the first, which is the one reported.
    if (!error_) error_ = std::move(reason);
    return placeholder;
  }

  const std::optional<std::string>& error() const { return error_; }

 private:
  // A view only: the text must outlive the reader.
  std::string_view text_;
  std::size_t pos_ = 0;
  std::optional<std::string> error_;
};

bool leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1 to 12, as it is used as a table index.
int days_in_month(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leap_year(year) ? 29 : kDays[month - 1];
}

}  // namespace

Result<DateTime> parse_rfc3339(std::string_view text) {
  Reader in(text);
  DateTime moment;
  moment.year = in.number(4, 0, 9999, "year");
  in.separator("-", "'-' after the year");
  moment.month = in.number(2, 1, 12, "month");
  in.separator("-", "'-' after the month");
  moment.day = in.number(2, 1, 31, "day");
  // The read above allows up to 31 for any month; this narrows it once year and month are known,
  // so 2023-02-29 fails and 2024-02-29 passes.
  if (moment.day > days_in_month(moment.year, moment.month)) in.fault("the day is out of range", 0);
  in.separator("Tt", "'T' between date and time");
  moment.hour = in.number(2, 0, 23, "hour");
  in.separator(":", "':' after the hour");
  moment.minute = in.number(2, 0, 59, "minute");
  in.separator(":", "':' after the minute");
  moment.second = in.number(2, 0, 60, "second");
  if (in.next_is(".")) {
    in.separator(".", "'.'");
    moment.fraction = in.digits();
    if (moment.fraction.empty()) in.fault("the fraction of a second has no digits", 0);
    // For a fraction of zeros only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole fraction is erased and ".000" equals no fraction.
    moment.fraction.erase(moment.fraction.find_last_not_of('0') + 1);
  }
  const char zone = in.separator("Zz+-", "'Z' or a numeric offset");
  // After a fault `zone` is '\0', so no offset is read.
  if (zone == '+' || zone == '-') {
    const int hours = in.number(2, 0, 23, "offset hour");
    in.separator(":", "':' in the offset");
    const int minutes = in.number(2, 0, 59, "offset minute");
    moment.offset_minutes = (zone == '-' ? -1 : 1) * (hours * 60 + minutes);
  }
  in.expect_end();
  // A leap second exists only as the last second of a UTC day.
  if (moment.second == 60) {
    // Local time minus offset, wrapped into one day. 15:59:60-08:00 gives 959 + 480 = 1439, which
    // is 23:59 and passes. 00:59:60+01:00 gives 59 - 60 = -1; C++ keeps the sign of the remainder,
    // so 1440 is added to reach 1439.
    const int utc_minute = ((moment.hour * 60 + moment.minute - moment.offset_minutes) % 1440 + 1440) % 1440;
    if (utc_minute != 23 * 60 + 59) in.fault("the second is out of range", 0);
  }
  if (in.error()) return fail(*in.error());
  return moment;
}

std::string format_rfc3339(const DateTime& moment) {
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", moment.year, moment.month, moment.day,
                moment.hour, moment.minute, moment.second);
  std::string out = text;
  // Appended outside the buffer because the parser sets no limit on the number of digits.
  if (!moment.fraction.empty()) out += "." + moment.fraction;
  if (moment.offset_minutes == 0) return out + "Z";
  // The sign is taken off first so that division and remainder are both positive: -210 becomes
  // "-03:30".
  const int minutes = moment.offset_minutes < 0 ? -moment.offset_minutes : moment.offset_minutes;
  std::snprintf(text, sizeof text, "%c%02d:%02d", moment.offset_minutes < 0 ? '-' : '+', minutes / 60, minutes % 60);
  return out + text;
}

}  // namespace qmh::updater
