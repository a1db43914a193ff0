/*
 * Runs check_for_update against a local host over HTTPS and compares the outcome, the error text
 * and the requests the host logged. The table of manifests goes through the parameterised test
 * with a new publisher and host per row; the tests after it cover time-outs, several endpoints,
 * headers with address placeholders, and the size cap. Where requests are compared, one host
 * serves the whole table, so its log is counted on from the earlier cases.
 */
#include "updater/update_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/test_updater.h"
#include "support/update_publisher.h"

namespace qmh::updater {
namespace {

using testing::UpdatePublisher;
using Json = nlohmann::json;
using namespace std::chrono_literals;

constexpr const char* kManifestPath = "updates/latest.json";

// Both platform entries point at this publisher's own host, so the body can be built only once the
// host has its port. Nothing is published at these package addresses, since the check asks for the
// manifest alone.
Json manifest(const std::string& version, const UpdatePublisher& publisher) {
  return {{"version", version},
          {"notes", "Faster start"},
          {"pub_date", "2024-05-01T10:00:00+02:00"},
          {"required", true},
          {"platforms",
           {{"linux-x86_64", {{"url", publisher.url("packages/qmh.deb")}, {"signature", "c2lnbmF0dXJl"}}},
            {"windows-x86_64", {{"url", publisher.url("packages/qmh.exe")}, {"signature", "c2lnbmF0dXJl"}}}}}};
}

struct Case {
  const char* what;
  std::vector<std::string> faults;
  // The manifest body; "@" followed by a version stands for manifest(version).
  std::string body;
  CheckOptions options;
  const char* offered;  // the offered version, "" for none (null), nullptr when the check fails with `error`
  std::string error;
};

// GoogleTest finds this through argument-dependent lookup and prints the row's description instead
// of its raw bytes, so it has to stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class UpdateCheckTest : public ::testing::TestWithParam<Case> {};

TEST_P(UpdateCheckTest, AgainstTheUpdateHost) {
  const Case& c = GetParam();
  UpdatePublisher publisher(c.faults);
  // A row such as "@0.6.0" becomes a full manifest here, because its addresses need the port of
  // the host just started. Only the first character is cut off, so "@vv0.6.0" serves the version
  // "vv0.6.0". Other bodies are served as written.
  publisher.publish(kManifestPath, c.body.rfind('@', 0) == 0 ? manifest(c.body.substr(1), publisher).dump() : c.body);
  http::HttpClient client(testing::trusting_client_options());
  const auto started = std::chrono::steady_clock::now();
  auto found = check_for_update(testing::test_config({publisher.url(kManifestPath)}, publisher.keys().pubkey()),
                                c.options, client);
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_LT(took, 5s) << c.what;
  // A null `offered` has to be handled before the std::string made from it below, which must not
  // be given a null pointer.
  if (!c.offered) {
    ASSERT_FALSE(found.ok()) << c.what;
    EXPECT_EQ(found.error().substr(0, c.error.size()), c.error) << c.what << ": " << found.error();
    return;
  }
  ASSERT_TRUE(found.ok()) << c.what << ": " << found.error();
  if (std::string(c.offered).empty()) {
    EXPECT_FALSE(*found) << c.what;
    return;
  }
  ASSERT_TRUE(*found) << c.what;
  const PendingUpdate& update = **found;
  EXPECT_EQ(update.version.to_string(), c.offered) << c.what;
  EXPECT_EQ(update.current_version.to_string(), "0.5.0-beta.5");
  EXPECT_EQ(update.signature, "c2lnbmF0dXJl");
  const auto metadata = update_metadata(7, update);
  // Comparing the dumped text of an ordered_json makes the order of the members part of the check,
  // which a comparison of two plain json values would not notice. raw_json is parsed again so that
  // its members keep the order in which it dumps them.
  EXPECT_EQ(metadata.dump(), nlohmann::ordered_json({{"rid", 7},
                                                     {"currentVersion", "0.5.0-beta.5"},
                                                     {"version", c.offered},
                                                     {"date", "2024-05-01T10:00:00+02:00"},
                                                     {"body", "Faster start"},
                                                     {"rawJson", nlohmann::ordered_json::parse(update.raw_json.dump())}})
                                 .dump());
  // What the updater does not read reaches the page untouched.
  EXPECT_EQ(update.raw_json.at("required"), true) << c.what;
}

// Its version would be offered, so the lack of an entry for linux-x86_64 is what makes the check
// fail.
const std::string kNoEntry = R"({"version":"0.6.0","platforms":{"linux-aarch64":{"url":"https://u.example/p","signature":"s"}}})";

CheckOptions downgrades() {
  CheckOptions options;
  options.allow_downgrades = true;
  return options;
}
CheckOptions within(std::chrono::milliseconds timeout) {
  CheckOptions options;
  options.timeout = timeout;
  return options;
}
// An explicit target is looked up under that exact name, and the error for a missing one names it
// alone instead of the list of fallback platforms.
CheckOptions for_target(std::string target) {
  CheckOptions options;
  options.target = std::move(target);
  return options;
}

// The installed version is 0.5.0-beta.5. By the precedence of semantic versioning 0.5.0 ranks
// above its beta and 0.5.0-beta.4 below, so the first is offered and the second is not. Build
// metadata counts here although that precedence ignores it: 0.5.0-beta.5+7 is offered. The row
// with version 0.1.0 shows that a missing platform entry is an error even when the version is too
// low to be offered. A 204 means no update, while a 404 or 500 fails the check.
INSTANTIATE_TEST_SUITE_P(
    Manifests, UpdateCheckTest,
    ::testing::Values(
        Case{"a newer version", {}, "@0.6.0", {}, "0.6.0", ""},
        Case{"a newer version with leading v characters", {}, "@vv0.6.0", {}, "0.6.0", ""},
        Case{"the release of the installed beta", {}, "@0.5.0", {}, "0.5.0", ""},
        Case{"the installed version with build metadata", {}, "@0.5.0-beta.5+7", {}, "0.5.0-beta.5+7", ""},
        Case{"the installed version", {}, "@0.5.0-beta.5", {}, "", ""},
        Case{"an older beta", {}, "@0.5.0-beta.4", {}, "", ""},
        Case{"a lower version", {}, "@0.4.9", {}, "", ""},
        Case{"a lower version with downgrades", {}, "@0.4.9", downgrades(), "0.4.9", ""},
        Case{"the installed version with downgrades", {}, "@0.5.0-beta.5", downgrades(), "", ""},
        Case{"another platform's entry as target", {}, "@0.6.0", for_target("windows-x86_64"), "0.6.0", ""},
        Case{"a malformed manifest", {}, "{\"version\":", {}, nullptr, "error decoding response body"},
        Case{"an empty answer", {}, "", {}, nullptr, "error decoding response body"},
        Case{"a manifest without a version", {}, R"({"url":"https://u.example/p","signature":"s"})", {}, nullptr,
             "missing field `version`"},
        Case{"a manifest without this platform's entry", {}, kNoEntry, {}, nullptr,
             "None of the fallback platforms `[\"linux-x86_64\"]` were found in the response `platforms` object"},
        Case{"no entry even when nothing is offered", {},
             R"({"version":"0.1.0","platforms":{"linux-aarch64":{"url":"https://u.example/p","signature":"s"}}})", {},
             nullptr, "None of the fallback platforms `[\"linux-x86_64\"]` were found in the response `platforms` object"},
        Case{"a target without an entry", {}, "@0.6.0", for_target("darwin-aarch64"), nullptr,
             "the platform `darwin-aarch64` was not found in the response `platforms` object"},
        Case{"a 500", {"/updates/latest.json=status-500"}, "@0.6.0", {}, nullptr,
             "Could not fetch a valid release JSON from the remote"},
        Case{"a 404", {"/updates/latest.json=status-404"}, "@0.6.0", {}, nullptr,
             "Could not fetch a valid release JSON from the remote"},
        Case{"a 204", {"/updates/latest.json=status-204"}, "@0.6.0", {}, "", ""},
        Case{"a manifest without a length", {"/updates/latest.json=chunked"}, "@0.6.0", {}, "0.6.0", ""},
        Case{"a cut-off manifest", {"/updates/latest.json=truncate"}, "@0.6.0", {}, nullptr,
             "error reading a body from connection: "},
        Case{"a stalled host", {"/updates/latest.json=stall"}, "@0.6.0", within(400ms), nullptr,
             "error sending request for url (https://updates.qmh.localhost:"}));

TEST(UpdateCheck, AStalledHostEndsWithinTheTimeOut) {
  UpdatePublisher publisher({"/updates/latest.json=stall"});
  http::HttpClient client(testing::trusting_client_options());
  auto config = testing::test_config({publisher.url(kManifestPath)}, publisher.keys().pubkey());
  struct Case {
    std::optional<std::chrono::milliseconds> timeout;
    std::chrono::milliseconds default_limit;
    std::chrono::milliseconds expected;
  };
  // The caller's time-out, else the updater's own limit: never waiting for good.
  const Case cases[] = {{300ms, 30s, 300ms}, {std::nullopt, 500ms, 500ms}};
  for (const auto& c : cases) {
    config.limits.check_timeout = c.default_limit;
    CheckOptions options;
    options.timeout = c.timeout;
    const auto started = std::chrono::steady_clock::now();
    auto found = check_for_update(config, options, client);
    const auto took = std::chrono::steady_clock::now() - started;
    ASSERT_FALSE(found.ok());
    EXPECT_EQ(found.error(), "error sending request for url (" + publisher.url(kManifestPath) + "): operation timed out");
    // The lower bound shows that the call really waited, the upper one that the intended limit
    // applied. In the first case the failure must come between 300 ms and 2.3 s, far below the
    // default of 30 s.
    EXPECT_GE(took, c.expected);
    EXPECT_LT(took, c.expected + 2s);
  }
}

TEST(UpdateCheck, AddressesAreTriedInTurn) {
  UpdatePublisher publisher({"/a/500.json=status-500", "/a/204.json=status-204", "/a/stall.json=stall"});
  publisher.publish("a/good.json", manifest("0.6.0", publisher).dump());
  publisher.publish("a/other.json", manifest("0.7.0", publisher).dump());
  publisher.publish("a/bad.json", R"({"url":"https://u.example/p","signature":"s"})");
  const std::string unreachable = "https://updates.qmh.localhost:1/updates/latest.json";
  struct Case {
    std::vector<std::string> paths;  // "unreachable" for a closed port
    const char* offered;             // "" none, nullptr: fails with `error`
    std::string error;
    std::vector<std::string> requested;
  };
  // Success at one address ends the search, so a/other.json with 0.7.0 is not asked after
  // a/good.json has offered 0.6.0. A failed connection, a 500 and a bad manifest all move on to
  // the next address. With no addresses at all the check fails without a request.
  const Case cases[] = {
      {{"a/500.json", "a/good.json"}, "0.6.0", "", {"/a/500.json", "/a/good.json"}},
      {{"unreachable", "a/good.json"}, "0.6.0", "", {"/a/good.json"}},
      {{"a/good.json", "a/other.json"}, "0.6.0", "", {"/a/good.json"}},
      {{"a/bad.json", "a/good.json"}, "0.6.0", "", {"/a/bad.json", "/a/good.json"}},
      // A 204 ends the check: later addresses are not asked.
      {{"a/204.json", "a/good.json"}, "", "", {"/a/204.json"}},
      // A failed manifest is remembered past a later answer that is no manifest.
      {{"a/bad.json", "a/500.json"}, nullptr, "missing field `version`", {"/a/bad.json", "/a/500.json"}},
      {{"unreachable"}, nullptr, "error sending request for url (" + unreachable + "): ", {}},
      {{"a/500.json", "unreachable"}, nullptr, "error sending request for url (" + unreachable + "): ", {"/a/500.json"}},
      {{}, nullptr, "Updater does not have any endpoints set.", {}},
  };
  http::HttpClient client(testing::trusting_client_options());
  std::size_t seen = 0;
  for (const auto& c : cases) {
    std::vector<std::string> endpoints;
    for (const auto& path : c.paths) endpoints.push_back(path == "unreachable" ? unreachable : publisher.url(path));
    auto found = check_for_update(testing::test_config(endpoints, ""), {}, client);
    if (c.offered) {
      ASSERT_TRUE(found.ok()) << c.paths.size() << ": " << found.error();
      EXPECT_EQ(*found ? (*found)->version.to_string() : "", c.offered);
    } else {
      ASSERT_FALSE(found.ok());
      EXPECT_EQ(found.error().substr(0, c.error.size()), c.error) << found.error();
    }
    // The log is filled by another thread, so wait until the expected number has arrived. The
    // first case makes two requests, so the second waits for 2 + 1 = 3. A case that expects none
    // does not wait.
    const auto requests = publisher.host().requests(seen + c.requested.size());
    std::vector<std::string> requested;
    for (std::size_t i = seen; i < requests.size(); ++i) requested.push_back(requests[i].at("path"));
    EXPECT_EQ(requested, c.requested);
    // Taking the real count instead of the expected one keeps an unexpected request from being
    // counted again in the next case.
    seen = requests.size();
  }
}

// The two published paths are the expected expansions of the template, so a wrong expansion finds
// no manifest and the check fails before the headers are compared. Without a target {{target}}
// becomes linux; with one it becomes the whole name, here windows-x86_64, while {{arch}} stays
// x86_64.
TEST(UpdateCheck, RequestCarriesTheHeadersAndPlaceholders) {
  UpdatePublisher publisher;
  publisher.publish("updates/linux/x86_64/0.5.0-beta.5/unknown.json", manifest("0.6.0", publisher).dump());
  publisher.publish("updates/windows-x86_64/x86_64/0.5.0-beta.5/unknown.json", manifest("0.6.0", publisher).dump());
  const std::string templated = publisher.url("updates/{{target}}/{{arch}}/{{current_version}}/{{bundle_type}}.json");
  auto config = testing::test_config({templated}, "");
  // The configured address is kept as the address reader wrote it.
  auto read = read_updater_config({{"endpoints", {templated}}, {"pubkey", ""}}, {}, {"QMH"});
  ASSERT_TRUE(read.ok()) << read.error();
  config.endpoints = read->endpoints;
  http::HttpClient client(testing::trusting_client_options());
  struct Case {
    http::Headers headers;
    std::optional<std::string> target;
    const char* path;
    std::map<std::string, std::string> sent;
  };
  const Case cases[] = {
      {{}, std::nullopt, "/updates/linux/x86_64/0.5.0-beta.5/unknown.json", {{"accept", "application/json"}}},
      {{{"X-Channel", "beta"}, {"Accept", "application/vnd.qmh+json"}}, std::nullopt,
       "/updates/linux/x86_64/0.5.0-beta.5/unknown.json",
       {{"accept", "application/vnd.qmh+json"}, {"x-channel", "beta"}}},
      {{}, "windows-x86_64", "/updates/windows-x86_64/x86_64/0.5.0-beta.5/unknown.json", {{"accept", "application/json"}}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    CheckOptions options;
    options.headers = c.headers;
    options.target = c.target;
    auto found = check_for_update(config, options, client);
    ASSERT_TRUE(found.ok()) << found.error();
    ASSERT_TRUE(*found);
    EXPECT_EQ((*found)->headers, c.headers);
    // Each pass sends one request, so pass i waits for i + 1 entries and reads entry i.
    const auto request = publisher.host().requests(i + 1).at(i);
    EXPECT_EQ(request.at("path"), c.path);
    for (const auto& [name, value] : c.sent) EXPECT_EQ(request.at("headers").value(name, ""), value) << name;
    EXPECT_EQ(request.at("headers").value("user-agent", "").rfind("qmh-updater/", 0), 0u);
  }
}

// The limit is inclusive: a body of exactly manifest_max_bytes passes, and a limit one byte lower
// refuses it. The chunked answer declares no length, so there the limit has to be held against the
// bytes as they arrive.
TEST(UpdateCheck, AManifestBeyondTheSizeCapIsRefused) {
  UpdatePublisher publisher({"/updates/chunked.json=chunked"});
  const std::string body = manifest("0.6.0", publisher).dump();
  publisher.publish(kManifestPath, body);
  publisher.publish("updates/chunked.json", body);
  http::HttpClient client(testing::trusting_client_options());
  for (const char* path : {kManifestPath, "updates/chunked.json"}) {
    auto config = testing::test_config({publisher.url(path)}, "");
    config.limits.manifest_max_bytes = body.size() - 1;
    auto found = check_for_update(config, {}, client);
    ASSERT_FALSE(found.ok()) << path;
    EXPECT_EQ(found.error(), "the update manifest is larger than " + std::to_string(body.size() - 1) + " bytes");
    config.limits.manifest_max_bytes = body.size();
    EXPECT_TRUE(check_for_update(config, {}, client).ok()) << path;
  }
}

}  // namespace
}  // namespace qmh::updater
