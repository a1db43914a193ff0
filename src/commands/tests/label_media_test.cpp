/*
 * Checks how choose_label_media picks a paper from a printer's list, one table row per list. Sizes
 * are in hundredths of an inch, so 62 x 29 mm is about 244 x 114. The rows feed one parameterized
 * test, which compares either the chosen name or the whole failure text.
 */
#include "commands/label_media.h"

#include <gtest/gtest.h>

namespace qmh::commands {
namespace {

using seams::MediaSize;

struct Case {
  const char* name;
  std::vector<MediaSize> sizes;
  // The chosen size's name, or the failure text.
  std::string expected;
  // Tells how to read expected: true for a size's name, false for an error.
  bool chosen;
};

class ChooseLabelMediaTest : public testing::TestWithParam<Case> {};

TEST_P(ChooseLabelMediaTest, PicksTheLabelSize) {
  Result<MediaSize> media = choose_label_media(GetParam().sizes);
  // Stops here on the wrong kind of outcome and prints what came instead, since name and error
  // text can't be compared usefully.
  ASSERT_EQ(media.ok(), GetParam().chosen) << (media.ok() ? media->name : media.error());
  EXPECT_EQ(media.ok() ? media->name : media.error(), GetParam().expected);
}

const std::string kNone = "Could not find 62x29mm (2.4 x 1.1 inch) paper size in Brother QL-800 driver. Available sizes: ";

// The rows pin inclusive limits of 240 to 250 by 110 to 120, with sides swapped for a turned
// paper: 250 x 120 fits, 251 x 114 does not, and 109 x 244 fails because its short side is below
// 110.
INSTANTIATE_TEST_SUITE_P(
    Sizes, ChooseLabelMediaTest,
    testing::Values(
        Case{"exact_label", {{"A4", 827, 1169}, {"62x29", 244, 114}}, "62x29", true},
        Case{"lower_bounds", {{"low", 240, 110}}, "low", true},
        Case{"upper_bounds", {{"high", 250, 120}}, "high", true},
        Case{"first_of_two_fitting", {{"first", 241, 111}, {"second", 244, 114}}, "first", true},
        Case{"listed_turned", {{"A4", 827, 1169}, {"turned", 114, 244}}, "turned", true},
        // Upright wins over an earlier turned one.
        Case{"upright_before_turned", {{"turned", 114, 244}, {"upright", 244, 114}}, "upright", true},
        Case{"just_too_wide", {{"wide", 251, 114}}, kNone + "wide: 251x114", false},
        Case{"just_too_narrow", {{"narrow", 239, 114}}, kNone + "narrow: 239x114", false},
        Case{"just_too_tall", {{"tall", 244, 121}}, kNone + "tall: 244x121", false},
        Case{"turned_just_outside", {{"t", 109, 244}}, kNone + "t: 109x244", false},
        Case{"several_listed", {{"A4", 827, 1169}, {"Letter", 850, 1100}}, kNone + "A4: 827x1169, Letter: 850x1100",
             false},
        Case{"nothing_listed", {}, kNone, false}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qmh::commands
