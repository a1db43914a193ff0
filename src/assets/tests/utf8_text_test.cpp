/*
 * Runs percent_decode and to_valid_utf8 over tables of input and expected output. The two suites
 * share Case, and both include a zero byte in the middle of a text, which must pass through
 * unchanged.
 */
#include "assets/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace qmh::assets {
namespace {

using namespace std::string_literals;

struct Case {
  std::string input;
  std::string expected;
};

class PercentDecodeTest : public testing::TestWithParam<Case> {};

TEST_P(PercentDecodeTest, Decodes) { EXPECT_EQ(percent_decode(GetParam().input), GetParam().expected); }

// Incomplete or non-hex escapes stay as written. In "%%41" the first '%' has no hex digit after it
// and is kept, then "%41" decodes to 'A'.
INSTANTIATE_TEST_SUITE_P(Texts, PercentDecodeTest,
                         testing::Values(Case{"index%2DB1.js", "index-B1.js"}, Case{"%2ftmp%2Fa", "/tmp/a"},
                                         Case{"plain", "plain"}, Case{"100%", "100%"}, Case{"%4", "%4"},
                                         Case{"%zz", "%zz"}, Case{"%%41", "%A"}, Case{"a%00b", "a\0b"s},
                                         Case{"%C3%A9", "\xC3\xA9"}));

class ValidUtf8Test : public testing::TestWithParam<Case> {};

TEST_P(ValidUtf8Test, ReplacesEachInvalidSequence) {
  EXPECT_EQ(to_valid_utf8(GetParam().input), GetParam().expected);
}

const std::string kFffd = "\xEF\xBF\xBD";

// Literals such as "\xFF" "b" are split because a hex escape would otherwise swallow the following
// letter as another digit. In F4 90 80 80 the second byte is already out of range, so each of the
// four bytes is replaced on its own.
INSTANTIATE_TEST_SUITE_P(
    Bytes, ValidUtf8Test,
    testing::Values(Case{"ascii", "ascii"}, Case{"caf\xC3\xA9", "caf\xC3\xA9"}, Case{"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
                    Case{"a\xFF" "b", "a" + kFffd + "b"},
                    // A truncated sequence is one replacement, and the next byte starts afresh.
                    Case{"\xE2\x82" "A", kFffd + "A"}, Case{"\xC3", kFffd},
                    // Overlong forms and surrogates are invalid.
                    Case{"\xC0\xAF", kFffd + kFffd}, Case{"\xE0\x80\xAF", kFffd + kFffd + kFffd},
                    Case{"\xED\xA0\x80", kFffd + kFffd + kFffd}, Case{"\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},
                    Case{"a\0b"s, "a\0b"s}));

}  // namespace
}  // namespace qmh::assets
