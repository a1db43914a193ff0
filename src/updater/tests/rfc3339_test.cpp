/*
 * Runs one parameterised test over a table of date-times: accepted texts are parsed and written
 * back, refused ones must give an exact reason. The written form may differ from the input, so the
 * table also fixes how accepted texts are normalised.
 */
#include "updater/rfc3339.h"

#include <gtest/gtest.h>

namespace qmh::updater {
namespace {

struct Case {
  const char* text;
  const char* written;  // nullptr: refused with `reason`
  const char* reason;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Case`. Without it a failing parameter would be shown as raw bytes instead of its text.
void PrintTo(const Case& c, std::ostream* out) { *out << c.text; }

class Rfc3339Test : public ::testing::TestWithParam<Case> {};

TEST_P(Rfc3339Test, ReadsStrictlyAndWritesBack) {
  const Case& c = GetParam();
  auto moment = parse_rfc3339(c.text);
  if (c.written) {
    ASSERT_TRUE(moment.ok()) << c.text << ": " << moment.error();
    // Normalising shows here: lower-case `t` and `z` become capitals, `.500` shrinks to `.5`,
    // `.000` disappears and `-00:00` is written as `Z`. Other offsets are kept, not converted to
    // UTC.
    EXPECT_EQ(format_rfc3339(*moment), c.written);
  } else {
    ASSERT_FALSE(moment.ok()) << c.text;
    EXPECT_EQ(moment.error(), c.reason) << c.text;
  }
}

// A second of 60 passes when the moment is 23:59 in UTC: 18:59:60-05:00 is 23:59:60Z, while
// 23:58:60Z is refused. February 29 follows the Gregorian rule, so 2000 has it and 1900 does not.
// Fractions keep all twelve digits given, finer than nanoseconds. Positions count bytes from 0, so
// the separator after a ten-character date is at 10. Digits must be ASCII, which is why the year
// starting with a full-width digit is refused.
INSTANTIATE_TEST_SUITE_P(
    DateTimes, Rfc3339Test,
    ::testing::Values(
        Case{"2024-05-01T10:00:00Z", "2024-05-01T10:00:00Z", nullptr},
        Case{"2024-05-01t10:00:00z", "2024-05-01T10:00:00Z", nullptr},
        Case{"2024-05-01T10:00:00.500Z", "2024-05-01T10:00:00.5Z", nullptr},
        Case{"2024-05-01T10:00:00.000Z", "2024-05-01T10:00:00Z", nullptr},
        Case{"2024-05-01T10:00:00.123456789123+02:00", "2024-05-01T10:00:00.123456789123+02:00", nullptr},
        Case{"2024-05-01T10:00:00-00:00", "2024-05-01T10:00:00Z", nullptr},
        Case{"2024-05-01T10:00:00+05:30", "2024-05-01T10:00:00+05:30", nullptr},
        Case{"2024-05-01T10:00:00-09:45", "2024-05-01T10:00:00-09:45", nullptr},
        Case{"2024-02-29T00:00:00Z", "2024-02-29T00:00:00Z", nullptr},
        Case{"2000-02-29T00:00:00Z", "2000-02-29T00:00:00Z", nullptr},
        Case{"0000-01-01T00:00:00Z", "0000-01-01T00:00:00Z", nullptr},
        Case{"2016-12-31T23:59:60Z", "2016-12-31T23:59:60Z", nullptr},
        Case{"2016-12-31T18:59:60-05:00", "2016-12-31T18:59:60-05:00", nullptr},
        Case{"2023-02-29T00:00:00Z", nullptr, "the day is out of range"},
        Case{"1900-02-29T00:00:00Z", nullptr, "the day is out of range"},
        Case{"2024-04-31T00:00:00Z", nullptr, "the day is out of range"},
        Case{"2016-12-31T23:58:60Z", nullptr, "the second is out of range"},
        Case{"2024-05-01 10:00:00Z", nullptr, "expected 'T' between date and time at position 10"},
        Case{"2024-05-01T10:00Z", nullptr, "expected ':' after the minute at position 16"},
        Case{"2024-05-01T10:00:00", nullptr, "expected 'Z' or a numeric offset at position 19"},
        Case{"2024-05-01T10:00:00+0200", nullptr, "expected ':' in the offset at position 22"},
        Case{"2024-05-01T10:00:00+24:00", nullptr, "the offset hour is out of range"},
        Case{"2024-13-01T10:00:00Z", nullptr, "the month is out of range"},
        Case{"2024-00-01T10:00:00Z", nullptr, "the month is out of range"},
        Case{"2024-05-00T10:00:00Z", nullptr, "the day is out of range"},
        Case{"2024-05-01T24:00:00Z", nullptr, "the hour is out of range"},
        Case{"2024-05-01T10:60:00Z", nullptr, "the minute is out of range"},
        Case{"2024-05-01T10:00:61Z", nullptr, "the second is out of range"},
        Case{"2024-05-01T10:00:00.Z", nullptr, "the fraction of a second has no digits"},
        Case{"2024-05-01T10:00:00Z ", nullptr, "unexpected text after the date-time at position 20"},
        Case{"2024-05-01T10:00:00Z\n", nullptr, "unexpected text after the date-time at position 20"},
        Case{"24-05-01T10:00:00Z", nullptr, "the year must be digits"},
        Case{"2024-5-01T10:00:00Z", nullptr, "the month must be digits"},
        Case{"+2024-05-01T10:00:00Z", nullptr, "the year must be digits"},
        Case{"", nullptr, "the year is missing or too short"},
        Case{"2024-05-01", nullptr, "expected 'T' between date and time at position 10"},
        Case{"2024-05-01T10:00:00+02", nullptr, "expected ':' in the offset at position 22"},
        Case{"\xef\xbc\x92" "024-05-01T10:00:00Z", nullptr, "the year must be digits"}));

}  // namespace
}  // namespace qmh::updater
