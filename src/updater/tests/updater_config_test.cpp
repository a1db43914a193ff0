/*
 * Checks how updater settings in JSON become an UpdaterConfig: which endpoints are accepted, in
 * what form they are kept, and what the error says otherwise. One test feeds small settings
 * objects to read_updater_config; the other feeds it the application's compiled settings, so an
 * unusable value built into the program shows up here.
 */
#include "updater/updater_config.h"

#include <gtest/gtest.h>

#include "updater/minisign.h"

namespace qmh::updater {
namespace {

TEST(UpdaterConfig, EndpointsMustBeSecure) {
  using Json = nlohmann::ordered_json;
  struct Case {
    Json settings;
    std::vector<std::string> endpoints;  // as kept, when read
    const char* error;                   // nullptr: read
  };
  // Addresses are kept as the URL parser writes them: scheme and host become lower case and
  // `{{target}}` becomes `%7B%7Btarget%7D%7D`, so later placeholder handling meets the encoded
  // form. A single http address refuses the whole list, even after a valid https one. An empty
  // list is accepted here; check_for_update is what refuses it.
  const Case cases[] = {
      {{{"endpoints", {"https://updates.qmh.localhost:8790/updates/latest.json"}}, {"pubkey", "k"}},
       {"https://updates.qmh.localhost:8790/updates/latest.json"}, nullptr},
      {{{"endpoints", {"HTTPS://Updates.Example/u/{{target}}.json"}}, {"pubkey", "k"}},
       {"https://updates.example/u/%7B%7Btarget%7D%7D.json"}, nullptr},
      {{{"endpoints", Json::array()}, {"pubkey", "k"}}, {}, nullptr},
      {{{"endpoints", {"https://a.example/1.json", "http://b.example/2.json"}}, {"pubkey", "k"}}, {},
       "The configured updater endpoint must use a secure protocol like `https`."},
      {{{"endpoints", {"updates/latest.json"}}, {"pubkey", "k"}}, {}, "relative URL without a base"},
      {{{"endpoints", {"ftp://updates.example/latest.json"}}, {"pubkey", "k"}}, {}, "unsupported scheme ftp"},
      {{{"endpoints", "https://updates.example/latest.json"}, {"pubkey", "k"}}, {},
       "invalid updater setting `endpoints`: invalid type: string \"https://updates.example/latest.json\", "
       "expected a sequence"},
      {{{"endpoints", {7}}, {"pubkey", "k"}}, {}, "invalid updater setting `endpoints`: invalid type: integer `7`, expected a string"},
      {{{"endpoints", Json::array()}, {"pubkey", 1}}, {}, "invalid updater setting `pubkey`: invalid type: integer `1`, expected a string"},
  };
  for (const auto& c : cases) {
    auto config = read_updater_config(c.settings, config::build_package_details(), {"/opt/qmh/QMH"});
    if (c.error) {
      ASSERT_FALSE(config.ok()) << c.settings.dump();
      EXPECT_EQ(config.error(), c.error) << c.settings.dump();
    } else {
      ASSERT_TRUE(config.ok()) << c.settings.dump() << ": " << config.error();
      EXPECT_EQ(config->endpoints, c.endpoints) << c.settings.dump();
    }
  }
}

TEST(UpdaterConfig, TheCompiledSettingsServeTheUpdater) {
  const auto settings = config::build_application_settings();
  auto config = read_updater_config(settings.plugins.at("updater"), config::build_package_details(),
                                    {"/opt/qmh/QMH", "--flag", "a b"});
  ASSERT_TRUE(config.ok()) << config.error();
  EXPECT_EQ(config->installed_version.to_string(), "0.5.0-beta.5");
  EXPECT_EQ(config->product_name, "QMH");
  // The first argument is the program's own path and is left out; `a b` stays one argument and is
  // not split at the space.
  EXPECT_EQ(config->own_arguments, (std::vector<std::string>{"--flag", "a b"}));
  EXPECT_EQ(config->platform.os_word, "linux");
  // Must hold before the element is indexed below.
  ASSERT_EQ(config->endpoints.size(), 1u);
  // rfind with position 0 can match at the very start only, so this is a prefix test.
  EXPECT_EQ(config->endpoints[0].rfind("https://", 0), 0u);
  // The compiled key is a minisign public key the verifier can use.
  auto key = read_minisign_public_key(config->pubkey);
  EXPECT_TRUE(key.ok()) << key.error();
}

}  // namespace
}  // namespace qmh::updater
