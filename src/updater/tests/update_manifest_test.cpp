/*
 * Checks how the body of an update answer is read and which platform entry is then taken from it.
 * A body goes through read_manifest_json, which handles the text, and then read_update_manifest,
 * which applies the member rules; choose_platform_entry works on that result with a platform from
 * this_platform. The tables pair each input with success or with the exact error text, so
 * rewording an error breaks these tests just as changing a rule does. One test keeps hold of the
 * intermediate document, because it must survive the second stage unchanged.
 */
#include "updater/update_manifest.h"

#include <gtest/gtest.h>

#include <string>

namespace qmh::updater {
namespace {

// Runs both stages, so one table can expect errors from either without saying which stage raised
// them. The error text passes through untouched, which lets the cases compare it in full.
Result<UpdateManifest> read(const std::string& body) {
  auto document = read_manifest_json(body);
  if (!document) return fail(document.error());
  return read_update_manifest(*document);
}

// deep_array(2) is `[[]]`. The object around it adds one more level, so the nesting a reader meets
// is depth plus one.
std::string deep_array(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Has both url and signature, so a case built on it can fail only through what stands beside it.
constexpr const char* kEntry = R"({"url":"https://updates.example/p.deb","signature":"c2ln"})";

// Pastes its argument in as raw text, so a case can give an array, a string or repeated members,
// which a JSON object built in code would not keep. No url or signature stands beside `platforms`,
// so those two can come from the entries alone.
std::string with_platforms(const std::string& platforms) {
  return R"({"version":"0.6.0","platforms":)" + platforms + "}";
}

// The accepted bodies come first, then the refused ones. `name` works as another spelling of
// `version`: alone it is read, next to `version` it counts as a duplicate. Null stands for an
// absent member, so a null `notes` or `platforms` is fine while a null `version` or entry `url` is
// reported as missing.
TEST(UpdateManifest, ReadsMembersByTheRules) {
  struct Case {
    std::string body;
    const char* error;  // nullptr: read
  };
  // Some rows fix a limit or a precedence. Nesting of 100 arrays in an unread member is accepted
  // and 200 is refused as undecodable, so the limit lies between. The body with 200 also lacks url
  // and signature, yet the decoding error is the one reported. Text after the closing brace, an
  // empty body and a byte that is not UTF-8 give the same error. Repeats are refused for members
  // the updater reads, also inside an entry, but accepted for others.
  const Case cases[] = {
      {R"({"version":"0.6.0","url":"https://updates.example/p.deb","signature":"c2ln"})", nullptr},
      {R"({"name":"0.6.0","url":"https://updates.example/p.deb","signature":"c2ln"})", nullptr},
      {with_platforms(std::string(R"({"linux-x86_64":)") + kEntry + "}"), nullptr},
      // Members the updater does not read may be anything, repeated too.
      {R"({"version":"0.6.0","required":true,"x":[1],"x":{"y":null},"url":"https://u.example/p","signature":"s"})",
       nullptr},
      {"{\"version\":\"0.6.0\",\"extra\":" + deep_array(100) + ",\"url\":\"https://u.example/p\",\"signature\":\"s\"}",
       nullptr},
      {R"({"version":"0.6.0","platforms":null,"url":"https://u.example/p","signature":"s"})", nullptr},
      {R"({"version":"0.6.0","notes":null,"pub_date":null,"url":"https://u.example/p","signature":"s"})", nullptr},

      {R"({"version":"0.6.0","version":"0.6.1","url":"https://u.example/p","signature":"s"})", "duplicate field `version`"},
      {R"({"name":"0.6.0","version":"0.6.0","url":"https://u.example/p","signature":"s"})", "duplicate field `version`"},
      {R"({"version":"0.6.0","notes":"a","notes":"b","url":"https://u.example/p","signature":"s"})", "duplicate field `notes`"},
      {R"({"version":"0.6.0","url":"https://u.example/p","url":"https://u.example/q","signature":"s"})", "duplicate field `url`"},
      {with_platforms(R"({"linux-x86_64":{"url":"https://u.example/p","url":"https://u.example/q","signature":"s"}})"),
       "duplicate field `url`"},
      {with_platforms(R"({"linux-x86_64":{"url":"https://u.example/p","signature":"s","signature":"t"}})"),
       "duplicate field `signature`"},
      {R"({"version":5,"url":"https://u.example/p","signature":"s"})", "invalid type: integer `5`, expected a string"},
      {R"({"version":"0.6","url":"https://u.example/p","signature":"s"})", "version must have three numbers"},
      {R"({"version":"V0.6.0","url":"https://u.example/p","signature":"s"})", "invalid major in version"},
      {R"({"url":"https://u.example/p","signature":"s"})", "missing field `version`"},
      {R"({"version":null,"url":"https://u.example/p","signature":"s"})", "missing field `version`"},
      {R"({"version":"0.6.0","notes":7,"url":"https://u.example/p","signature":"s"})",
       "invalid type: integer `7`, expected a string"},
      {R"({"version":"0.6.0","pub_date":"2024-13-01T00:00:00Z","url":"https://u.example/p","signature":"s"})",
       "invalid value for `pub_date`: the month is out of range"},
      {R"({"version":"0.6.0","pub_date":"yesterday","url":"https://u.example/p","signature":"s"})",
       "invalid value for `pub_date`: the year must be digits"},
      {with_platforms("[]"), "invalid type: sequence, expected a map of platform entries"},
      {with_platforms(R"({"linux-x86_64":"https://u.example/p"})"),
       "invalid type: string \"https://u.example/p\", expected a platform entry"},
      {with_platforms(R"({"linux-x86_64":{"url":"https://u.example/p"}})"), "missing field `signature`"},
      {with_platforms(R"({"linux-x86_64":{"signature":"s"}})"), "missing field `url`"},
      {with_platforms(R"({"linux-x86_64":{"url":null,"signature":"s"}})"), "missing field `url`"},
      // Every entry is read, also those of other platforms.
      {with_platforms(std::string(R"({"linux-x86_64":)") + kEntry + R"(,"windows-x86_64":{"url":"https://u.example/w"}})"),
       "missing field `signature`"},
      {with_platforms(R"({"linux-x86_64":{"url":"packages/p.deb","signature":"s"}})"), "relative URL without a base"},
      {R"({"version":"0.6.0","url":"p.deb","signature":"s"})", "relative URL without a base"},
      {R"({"version":"0.6.0","signature":"s"})", "the `url` field was not set on the updater response"},
      {R"({"version":"0.6.0","platforms":null,"signature":"s"})", "the `url` field was not set on the updater response"},
      {R"({"version":"0.6.0","url":"https://u.example/p"})", "the `signature` field was not set on the updater response"},
      {R"([])", "invalid type: sequence, expected an update manifest object"},
      {R"("0.6.0")", "invalid type: string \"0.6.0\", expected an update manifest object"},
      {R"({"version":"0.6.0")", "error decoding response body"},
      {R"({"version":"0.6.0"} {})", "error decoding response body"},
      {"", "error decoding response body"},
      {"{\"version\":\"0.6.0\",\"extra\":" + deep_array(200) + "}", "error decoding response body"},
      {"{\"version\":\"0.6.\xff\"}", "error decoding response body"},
  };
  for (const auto& c : cases) {
    auto manifest = read(c.body);
    if (c.error) {
      // An accepted body would have no error text to compare, so the test stops here; a wrong text
      // on the next line is noted and the remaining cases still run.
      ASSERT_FALSE(manifest.ok()) << c.body;
      EXPECT_EQ(manifest.error(), c.error) << c.body;
    } else {
      // The streamed error is evaluated only when the expectation fails, so a manifest that was
      // read is not asked for one.
      EXPECT_TRUE(manifest.ok()) << c.body << ": " << manifest.error();
    }
  }
}

// The body mixes things that are normalised with things that must be kept. Both leading v's go
// from the version while its build part stays; the date keeps its own +02:00 offset and loses just
// the trailing zero of .250.
TEST(UpdateManifest, KeepsWhatThePageIsShown) {
  const std::string body =
      R"({"notes":"Faster start","version":"vv0.6.0+build.7","pub_date":"2024-05-01T10:00:00.250+02:00",)"
      R"("required":true,"platforms":{"linux-x86_64":{"url":"https://u.example/p","signature":"s","size":1}},)"
      R"("url":"https://u.example/ignored"})";
  // The stages are called one by one here because the document is needed again after the manifest
  // was read from it.
  auto document = read_manifest_json(body);
  ASSERT_TRUE(document.ok());
  auto manifest = read_update_manifest(*document);
  ASSERT_TRUE(manifest.ok()) << manifest.error();
  EXPECT_EQ(manifest->version.to_string(), "0.6.0+build.7");
  EXPECT_EQ(manifest->notes, "Faster start");
  ASSERT_TRUE(manifest->pub_date);
  EXPECT_EQ(format_rfc3339(*manifest->pub_date), "2024-05-01T10:00:00.25+02:00");
  // With `platforms` present the top-level url is not taken as the package, and the missing
  // top-level signature is no error.
  EXPECT_FALSE(manifest->package);
  // The document keeps every member in its order, the unread ones too.
  EXPECT_EQ(document->value.dump(), nlohmann::ordered_json::parse(body).dump());
}

// Follows the order of keys: with an installer kind the suffixed key, such as linux-x86_64-deb, is
// tried before plain linux-x86_64; without one the plain key is tried alone. Keys are matched with
// their case, so Linux-X86_64 is not found. The expected keys name linux-x86_64, so the table
// holds where this_platform reports that system.
TEST(PlatformEntry, ChosenByKeyInOrder) {
  struct Case {
    const char* platforms;  // nullptr: the dynamic form
    // nullopt adds no suffixed key: a manifest with an entry for deb alone is then refused,
    // although the system matches.
    std::optional<InstallerKind> installer;
    std::optional<std::string> target;
    const char* chosen_url;  // nullptr: refused with `error`
    const char* error;
  };
  const Case cases[] = {
      {R"({"linux-x86_64":{"url":"https://u.example/plain","signature":"s"}})", std::nullopt, std::nullopt,
       "https://u.example/plain", nullptr},
      {R"({"linux-x86_64":{"url":"https://u.example/plain","signature":"s"},"linux-x86_64-deb":{"url":"https://u.example/deb","signature":"s"}})",
       InstallerKind::deb, std::nullopt, "https://u.example/deb", nullptr},
      {R"({"linux-x86_64":{"url":"https://u.example/plain","signature":"s"}})", InstallerKind::app_image, std::nullopt,
       "https://u.example/plain", nullptr},
      {R"({"linux-x86_64-deb":{"url":"https://u.example/deb","signature":"s"}})", std::nullopt, std::nullopt, nullptr,
       "None of the fallback platforms `[\"linux-x86_64\"]` were found in the response `platforms` object"},
      {R"({"linux-x86_64-appimage":{"url":"https://u.example/a","signature":"s"}})", InstallerKind::deb, std::nullopt,
       nullptr,
       "None of the fallback platforms `[\"linux-x86_64-deb\", \"linux-x86_64\"]` were found in the response "
       "`platforms` object"},
      {R"({"Linux-X86_64":{"url":"https://u.example/p","signature":"s"}})", std::nullopt, std::nullopt, nullptr,
       "None of the fallback platforms `[\"linux-x86_64\"]` were found in the response `platforms` object"},
      {R"({})", std::nullopt, std::nullopt, nullptr,
       "None of the fallback platforms `[\"linux-x86_64\"]` were found in the response `platforms` object"},
      {R"({"linux-x86_64":{"url":"https://u.example/plain","signature":"s"},"windows-x86_64":{"url":"https://u.example/win","signature":"s"}})",
       std::nullopt, "windows-x86_64", "https://u.example/win", nullptr},
      // A target is the only key tried.
      {R"({"linux-x86_64":{"url":"https://u.example/plain","signature":"s"}})", std::nullopt, "linux-x86_64-deb",
       nullptr, "the platform `linux-x86_64-deb` was not found in the response `platforms` object"},
      {nullptr, InstallerKind::deb, "darwin-aarch64", "https://u.example/dynamic", nullptr},
  };
  for (const auto& c : cases) {
    // The dynamic form has no platform keys to match, so its top-level url is chosen even for a
    // target of darwin-aarch64.
    std::string body = c.platforms ? with_platforms(c.platforms)
                                   : R"({"version":"0.6.0","url":"https://u.example/dynamic","signature":"s"})";
    // Each manifest must read, even with an empty `platforms` object; refusals are expected from
    // the choice of an entry, not from reading.
    auto manifest = read(body);
    ASSERT_TRUE(manifest.ok()) << body << ": " << manifest.error();
    auto entry = choose_platform_entry(*manifest, this_platform(c.installer), c.target);
    if (c.chosen_url) {
      ASSERT_TRUE(entry.ok()) << body << ": " << entry.error();
      EXPECT_EQ(entry->url, c.chosen_url) << body;
    } else {
      ASSERT_FALSE(entry.ok()) << body;
      EXPECT_EQ(entry.error(), c.error) << body;
    }
  }
}

}  // namespace
}  // namespace qmh::updater
