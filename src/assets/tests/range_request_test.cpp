/*
 * Checks the two steps that turn a Range header into the bytes of an answer: parsing against a
 * file length, then capping a single range. The parser's cases cover both ways to end with
 * nothing, a malformed header and ranges that all miss the file, which give the same nullopt. The
 * cap is tested apart, so the parser's expected ranges are not shortened.
 */
#include "assets/range_request.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace qmh::assets {
namespace {

using Ranges = std::optional<std::vector<ByteRange>>;

struct Case {
  const char* header;
  // Part of the input: the same header can be valid for one length and refused for another.
  std::uint64_t length;
  Ranges expected;
};

class ParseByteRangesTest : public testing::TestWithParam<Case> {};

TEST_P(ParseByteRangesTest, ResolvesAgainstTheLength) {
  EXPECT_EQ(parse_byte_ranges(GetParam().header, GetParam().length), GetParam().expected)
      << "header: " << GetParam().header << ", length " << GetParam().length;
}

// Larger than kMaxRangeBytes, so the same file also serves the cases of the cap below.
constexpr std::uint64_t kFile = 5'000'000;
const Ranges kRefused = std::nullopt;

// Some refusals come from the split at the first "-": "1--2" leaves "-2" as the end, and
// "0-9;20-29" leaves "9;20-29", neither of them all digits. The start with 23 nines exceeds 64
// bits, saturates and is dropped as past the end. "0-9,x" shows that one bad spec discards the
// good one before it.
INSTANTIATE_TEST_SUITE_P(
    Headers, ParseByteRangesTest,
    testing::Values(
        // Single ranges.
        Case{"bytes=0-99", kFile, Ranges{{{0, 99}}}}, Case{"bytes=0-", kFile, Ranges{{{0, kFile - 1}}}},
        Case{"bytes=4999999-4999999", kFile, Ranges{{{4'999'999, 4'999'999}}}},
        Case{"bytes=-100", kFile, Ranges{{{kFile - 100, kFile - 1}}}},
        Case{"bytes=-9000000", kFile, Ranges{{{0, kFile - 1}}}},
        // An end past the file is cut to the file.
        Case{"bytes=100-9999999", kFile, Ranges{{{100, kFile - 1}}}},
        Case{"Bytes=0-0", 10, Ranges{{{0, 0}}}}, Case{" bytes=1-2 ", 10, Ranges{{{1, 2}}}},
        // Several ranges, in header order; spaces around the commas.
        Case{"bytes=0-9, 20-29", 100, Ranges{{{0, 9}, {20, 29}}}},
        Case{"bytes=50-59,0-9", 100, Ranges{{{50, 59}, {0, 9}}}},
        Case{"bytes=0-9,,20-29", 100, Ranges{{{0, 9}, {20, 29}}}},
        // Ranges that start past the file are dropped; none left refuses.
        Case{"bytes=0-9,200-299", 100, Ranges{{{0, 9}}}},
        Case{"bytes=6000000-", kFile, kRefused}, Case{"bytes=5000000-5000001", kFile, kRefused},
        Case{"bytes=-0", kFile, kRefused}, Case{"bytes=0-0", 0, kRefused}, Case{"bytes=-5", 0, kRefused},
        Case{"bytes=99999999999999999999999-", kFile, kRefused},
        // Malformed headers are refused.
        Case{"bytes=5-2", kFile, kRefused}, Case{"bytes=", kFile, kRefused}, Case{"bytes=-", kFile, kRefused},
        Case{"bytes=,", kFile, kRefused}, Case{"bytes=a-b", kFile, kRefused}, Case{"bytes=0-9,x", kFile, kRefused},
        Case{"bytes=1--2", kFile, kRefused}, Case{"bytes=+1-2", kFile, kRefused}, Case{"bytes 0-9", kFile, kRefused},
        Case{"items=0-9", kFile, kRefused}, Case{"bytes=0x10-20", kFile, kRefused}, Case{"", kFile, kRefused},
        Case{"bytes=0-9;20-29", kFile, kRefused}));

struct LimitCase {
  ByteRange range;
  ByteRange expected;
};

class LimitRangeTest : public testing::TestWithParam<LimitCase> {};

TEST_P(LimitRangeTest, CapsOneAnswer) { EXPECT_EQ(limit_range(GetParam().range), GetParam().expected); }

// The cap is 1024000 bytes, so 0-1023999 just fits and one byte more is cut. From 3000000 the last
// byte is 3000000 + 1024000 - 1 = 4023999. From 4000000 only 1000000 bytes remain, so nothing
// changes.
INSTANTIATE_TEST_SUITE_P(Ranges, LimitRangeTest,
                         testing::Values(LimitCase{{0, 99}, {0, 99}}, LimitCase{{0, 1'023'999}, {0, 1'023'999}},
                                         LimitCase{{0, 1'024'000}, {0, 1'023'999}},
                                         LimitCase{{0, kFile - 1}, {0, 1'023'999}},
                                         LimitCase{{4'000'000, kFile - 1}, {4'000'000, kFile - 1}},
                                         LimitCase{{3'000'000, kFile - 1}, {3'000'000, 4'023'999}}));

}  // namespace
}  // namespace qmh::assets
