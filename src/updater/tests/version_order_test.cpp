/*
 * Checks the ordering that decides whether an offered version counts as an update, and the reading
 * of the version text itself. Tables and one sorted chain pin the places where the order goes
 * beyond plain semantic versioning, above all build metadata.
 */
#include "updater/version_order.h"

#include <gtest/gtest.h>

namespace qmh::updater {
namespace {

SemanticVersion version(const char* text) { return parse_semantic_version(text).value(); }

TEST(UpdateOffered, AgainstTheInstalledBeta) {
  struct Case {
    const char* offered;
    bool allow_downgrades;
    bool offered_as_update;
  };
  // Prerelease numbers compare as numbers, so beta.10 is newer than beta.5; words compare as text,
  // so candidate is above beta and alpha below. The bare `beta` is older than beta.5. Allowing
  // downgrades means offering what differs: 0.4.9 is offered, the same version is not.
  const Case cases[] = {
      {"0.5.0-beta.6", false, true},       {"0.5.0-beta.10", false, true},
      {"0.5.0-candidate.1", false, true},  {"0.5.0", false, true},
      {"0.5.1", false, true},              {"1.0.0", false, true},
      {"0.5.0-beta.5", false, false},      {"0.5.0-alpha.9", false, false},
      {"0.5.0-beta", false, false},        {"0.4.9", false, false},
      // Build metadata takes part in the order: the same version with it is newer.
      {"0.5.0-beta.5+build.1", false, true},
      {"0.4.9", true, true},               {"0.5.0-alpha.9", true, true},
      {"0.5.0-beta.5", true, false},       {"0.5.0-beta.5+1", true, true},
  };
  const auto installed = version("0.5.0-beta.5");
  for (const auto& c : cases) {
    EXPECT_EQ(update_offered(installed, version(c.offered), c.allow_downgrades), c.offered_as_update)
        << c.offered << (c.allow_downgrades ? " with downgrades" : "");
  }
}

// Numeric build parts compare by value, and leading zeros break a tie: 1 before 01, both before 2.
TEST(UpdateOrder, BuildMetadataSortsAfterTheBareVersion) {
  // Each entry sorts strictly before the next one.
  const char* chain[] = {"1.0.0-rc.1+zzz", "1.0.0",     "1.0.0+0",   "1.0.0+00",  "1.0.0+1",  "1.0.0+01",
                         "1.0.0+2",        "1.0.0+10",  "1.0.0+a",   "1.0.0+a.1", "1.0.0+a.b", "1.0.0+b",
                         "1.0.1"};
  // Thirteen entries give twelve neighbouring pairs, each compared both ways round.
  for (std::size_t i = 0; i + 1 < std::size(chain); ++i) {
    EXPECT_TRUE(compare_update_order(version(chain[i]), version(chain[i + 1])) < 0) << chain[i] << " < " << chain[i + 1];
    EXPECT_TRUE(compare_update_order(version(chain[i + 1]), version(chain[i])) > 0) << chain[i + 1] << " > " << chain[i];
  }
  EXPECT_TRUE(compare_update_order(version("1.0.0+a.01"), version("1.0.0+a.01")) == 0);
}

// One or two lower-case v's are dropped from the front; an upper-case V, a space at either end or
// a v further in refuses the text.
TEST(OfferedVersion, LeadingVsAreDropped) {
  struct Case {
    const char* text;
    const char* read;  // nullptr: refused
  };
  const Case cases[] = {
      {"0.5.1", "0.5.1"}, {"v0.5.1", "0.5.1"}, {"vv0.5.1", "0.5.1"}, {"v1.0.0-rc.1+7", "1.0.0-rc.1+7"},
      {"V0.5.1", nullptr}, {"v", nullptr},     {"", nullptr},        {"v0.5", nullptr},
      {"0.5.1 ", nullptr}, {" v0.5.1", nullptr}, {"0v.5.1", nullptr},
  };
  for (const auto& c : cases) {
    auto read = read_offered_version(c.text);
    // Stops on a mismatch, so read is dereferenced below only when it holds a version.
    ASSERT_EQ(read.ok(), c.read != nullptr) << c.text;
    if (c.read) {
      EXPECT_EQ(read->to_string(), c.read) << c.text;
    }
  }
}

}  // namespace
}  // namespace qmh::updater
