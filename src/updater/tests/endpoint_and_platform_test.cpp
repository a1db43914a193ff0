/*
 * Checks how update addresses are filled in and which manifest keys a packaging marker leads to.
 * Each test walks a table of inputs and expected texts and prints the failing input, so a new case
 * is one more row.
 */
#include <gtest/gtest.h>

#include "updater/endpoint_placeholders.h"
#include "updater/platform_key.h"

namespace qmh::updater {
namespace {

// Placeholders count both in plain braces and in the percent-encoded form %7B%7B...%7D%7D, and
// every occurrence is replaced. Lower-case escapes, single braces and other capitalisation must
// stay as they are.
TEST(EndpointPlaceholders, ReplacedInBothForms) {
  const PlaceholderValues values{"0.5.0-beta.5", "linux", "x86_64", "unknown"};
  struct Case {
    const char* address;
    const char* requested;
  };
  const Case cases[] = {
      {"https://u.example/updates/latest.json", "https://u.example/updates/latest.json"},
      {"https://u.example/%7B%7Btarget%7D%7D/%7B%7Barch%7D%7D/%7B%7Bcurrent_version%7D%7D",
       "https://u.example/linux/x86_64/0.5.0-beta.5"},
      {"https://u.example/u?v={{current_version}}&kind={{bundle_type}}",
       "https://u.example/u?v=0.5.0-beta.5&kind=unknown"},
      {"https://u.example/{{arch}}/{{arch}}/%7B%7Barch%7D%7D", "https://u.example/x86_64/x86_64/x86_64"},
      // Only the exact placeholders are replaced.
      {"https://u.example/{{Target}}/{target}/%7b%7btarget%7d%7d", "https://u.example/{{Target}}/{target}/%7b%7btarget%7d%7d"},
  };
  for (const auto& c : cases) EXPECT_EQ(substitute_placeholders(c.address, values), c.requested) << c.address;

  // The version is encoded on its way into the address, so "+" arrives as %2B.
  const PlaceholderValues build{"1.0.0+build.7", "windows-x86_64", "x86_64", "deb"};
  EXPECT_EQ(substitute_placeholders("https://u.example/{{target}}/{{current_version}}/{{bundle_type}}", build),
            "https://u.example/windows-x86_64/1.0.0%2Bbuild.7/deb");
}

// Encoding covers "+", control characters, 0x7F and non-ASCII bytes, the latter byte by byte: "é"
// is C3 A9 and becomes %C3%A9. Space, "/" and "?" pass through unchanged.
TEST(EndpointPlaceholders, VersionIsPercentEncoded) {
  struct Case {
    std::string version;
    const char* encoded;
  };
  const Case cases[] = {
      {"0.5.0-beta.5", "0.5.0-beta.5"}, {"1.0.0+7", "1.0.0%2B7"}, {std::string("a\x01\x1f", 3), "a%01%1F"},
      {"\x7f", "%7F"},                  {"\xc3\xa9", "%C3%A9"},   {"a b/c?d", "a b/c?d"},
  };
  for (const auto& c : cases) EXPECT_EQ(percent_encode_version(c.version), c.encoded) << c.version;
}

// Markers match byte for byte: "DEB", "app" and "deb " with its trailing space name no kind and
// leave just the base key. The expected keys are those of an x86_64 build.
TEST(PlatformKeys, CandidatesFromThePackagingMarker) {
  struct Case {
    const char* marker;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"", {"linux-x86_64"}},
      {"deb", {"linux-x86_64-deb", "linux-x86_64"}},
      {"appimage", {"linux-x86_64-appimage", "linux-x86_64"}},
      {"rpm", {"linux-x86_64-rpm", "linux-x86_64"}},
      {"nsis", {"linux-x86_64-nsis", "linux-x86_64"}},
      {"DEB", {"linux-x86_64"}},
      {"app", {"linux-x86_64"}},
      {"deb ", {"linux-x86_64"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(candidate_platform_keys(this_platform(installer_kind_from_marker(c.marker))), c.keys) << c.marker;
  }
}

}  // namespace
}  // namespace qmh::updater
