/*
 * Checks the parser and the precedence order against fixed tables of version texts. Accepted texts
 * must also come back unchanged from to_string, which shows that no part was lost or normalised.
 */
#include "core/semantic_version.h"

#include <gtest/gtest.h>

namespace qmh {
namespace {

TEST(SemanticVersion, ParsesAndRoundTrips) {
  struct Case {
    const char* text;
    bool ok;
  };
  const Case cases[] = {
      {"0.5.0-beta.5", true}, {"1.2.3", true}, {"1.2.3+build.7", true},
      {"1.0.0-rc.1+sha.5114f85", true}, {"10.20.30", true},
      {"1.2", false}, {"1.2.3.4", false}, {"01.2.3", false}, {"1.2.3-01", false},
      {"1.2.3-", false}, {"1.2.3-a..b", false}, {"a.b.c", false}, {"", false},
      {"1.2.3+", false}, {"99999999999999999999.0.0", false}, {"1.2.-3", false},
  };
  // The text is streamed into the message so that a failing row can be told apart, as one loop
  // runs them all.
  for (const auto& c : cases) {
    auto parsed = parse_semantic_version(c.text);
    EXPECT_EQ(parsed.ok(), c.ok) << c.text;
    if (parsed.ok()) EXPECT_EQ(parsed->to_string(), c.text);
  }
}

TEST(SemanticVersion, PrecedenceFollowsTheStandardChain) {
  // Each entry sorts strictly before the next one.
  const char* chain[] = {"1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-alpha.beta", "1.0.0-beta",
                         "1.0.0-beta.2", "1.0.0-beta.11", "1.0.0-rc.1", "1.0.0", "1.0.1",
                         "1.1.0", "2.0.0", "10.0.0"};
  // Only neighbours are compared, each pair in both directions, so an order that calls both sides
  // less, or both equal, fails. "beta.2" before "beta.11" catches a comparison of numbers as plain
  // text.
  for (std::size_t i = 0; i + 1 < std::size(chain); ++i) {
    auto a = parse_semantic_version(chain[i]).value();
    auto b = parse_semantic_version(chain[i + 1]).value();
    EXPECT_TRUE(compare_precedence(a, b) < 0) << chain[i] << " < " << chain[i + 1];
    EXPECT_TRUE(compare_precedence(b, a) > 0) << chain[i + 1] << " > " << chain[i];
  }
}

TEST(SemanticVersion, BuildMetadataDoesNotCount) {
  auto a = parse_semantic_version("1.0.0+a").value();
  auto b = parse_semantic_version("1.0.0+b").value();
  EXPECT_TRUE(compare_precedence(a, b) == 0);
}

}  // namespace
}  // namespace qmh
