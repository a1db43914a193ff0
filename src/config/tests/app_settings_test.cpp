/*
 * Pins the compiled configuration to literal values, so that an unintended change to a setting
 * fails a test. The expected values are written out again here, which means a deliberate change,
 * such as a new version, must be made in both places. Each test builds its own settings and shares
 * nothing with the others. The updater's address and key are checked by their shape, not in full.
 */
#include "config/app_settings.h"

#include <gtest/gtest.h>

#include "config/build_settings.h"

namespace qmh::config {
namespace {

TEST(ApplicationSettings, IdentityAndSecurity) {
  const auto s = build_application_settings();
  EXPECT_EQ(s.identifier, "com.quillmarsh.app");
  EXPECT_EQ(s.product_name, "QMH");
  EXPECT_EQ(s.main_binary_name, "QMH");
  EXPECT_EQ(s.version, "0.5.0-beta.5");
  EXPECT_FALSE(s.security.has_csp);
  EXPECT_FALSE(s.security.global_script_object);
  EXPECT_EQ(s.security.asset_protocol_scope.allow, std::vector<std::string>{"$TEMP/**/*"});
  EXPECT_TRUE(s.security.asset_protocol_scope.deny.empty());
  EXPECT_FALSE(s.tray_icon);
  EXPECT_EQ(s.build.dev_url, "http://localhost:5175/");
  EXPECT_EQ(s.build.frontend_dist, "../dist");
  EXPECT_EQ(s.bundle_icons, (std::vector<std::string>{"icons/32x32.png", "icons/128x128.png",
                                                       "icons/128x128@2x.png", "icons/icon.icns",
                                                       "icons/icon.ico"}));
}

// Mostly guards the defaults of WindowSettings, since the builder sets none of the flags itself.
TEST(ApplicationSettings, TheOneMainWindow) {
  const auto s = build_application_settings();
  // Fatal, because the next line indexes the first window and would be undefined on an empty list.
  ASSERT_EQ(s.windows.size(), 1u);
  const auto& w = s.windows[0];
  struct Flag {
    const char* name;
    bool value;
    bool expected;
  };
  // Pairs each flag with its name, so a failure tells which one differs.
  const Flag flags[] = {
      {"create_at_start", w.create_at_start, true}, {"resizable", w.resizable, true},
      {"maximizable", w.maximizable, true},         {"minimizable", w.minimizable, true},
      {"closable", w.closable, true},               {"decorations", w.decorations, true},
      {"shadow", w.shadow, true},                   {"visible", w.visible, true},
      {"focus", w.focus, true},                     {"drag_drop", w.drag_drop, true},
      {"fullscreen", w.fullscreen, false},          {"maximized", w.maximized, false},
      {"transparent", w.transparent, false},        {"always_on_top", w.always_on_top, false},
      {"always_on_bottom", w.always_on_bottom, false}, {"skip_taskbar", w.skip_taskbar, false},
      {"content_protected", w.content_protected, false}, {"zoom_hotkeys", w.zoom_hotkeys, false},
      {"incognito", w.incognito, false},            {"use_https_scheme", w.use_https_scheme, false},
      {"javascript", w.javascript, true},           {"browser_extensions", w.browser_extensions, false},
  };
  // Does not stop at the first mismatch, so one run reports each flag that is off.
  for (const auto& f : flags) EXPECT_EQ(f.value, f.expected) << f.name;
  EXPECT_EQ(w.label, "main");
  EXPECT_EQ(w.start_page, "index.html");
  EXPECT_EQ(w.title, "QMH");
  EXPECT_DOUBLE_EQ(w.width, 1280);
  EXPECT_DOUBLE_EQ(w.height, 800);
  EXPECT_DOUBLE_EQ(w.min_width, 900);
  EXPECT_DOUBLE_EQ(w.min_height, 600);
}

TEST(ApplicationSettings, UpdaterIsTheOnlyPluginSection) {
  const auto s = build_application_settings();
  ASSERT_EQ(s.plugins.size(), 1u);
  // A const reference, on which the JSON [] operator must not be given a missing key; the checks
  // of size and first key come before the lookups for that reason.
  const auto& updater = s.plugins.at("updater");
  ASSERT_EQ(updater.size(), 2u);
  // Holds because the ordered JSON type iterates in insertion order. With sorted keys the result
  // would be the same here, as endpoints also comes first by alphabet.
  EXPECT_EQ(updater.begin().key(), "endpoints");
  ASSERT_TRUE(updater["endpoints"].is_array());
  ASSERT_EQ(updater["endpoints"].size(), 1u);
  const auto endpoint = updater["endpoints"][0].get<std::string>();
  // Searching backwards from position 0 can match just at the start, so this is a test for the
  // prefix.
  EXPECT_EQ(endpoint.rfind("https://", 0), 0u);
  EXPECT_TRUE(endpoint.ends_with("/updates/latest.json"));
  const auto key = updater["pubkey"].get<std::string>();
  // The length and the last character together notice a key that was cut short or gained a
  // trailing line feed.
  EXPECT_EQ(key.size(), 152u);
  EXPECT_EQ(key.back(), '=');
}

TEST(PackageDetails, VersionIsParsed) {
  const auto p = build_package_details();
  EXPECT_EQ(p.name, "QMH");
  EXPECT_EQ(p.version.major, 0u);
  EXPECT_EQ(p.version.minor, 5u);
  EXPECT_EQ(p.version.patch, 0u);
  // The part after the hyphen is split at its dots: "beta.5" gives two entries, and the 5 stays
  // text while major, minor and patch are numbers.
  EXPECT_EQ(p.version.pre_release, (std::vector<std::string>{"beta", "5"}));
  // The version has no "+" part, so there is no build metadata.
  EXPECT_TRUE(p.version.build.empty());
  EXPECT_EQ(p.authors, "you");
  EXPECT_EQ(p.description, "Quillmarsh Desktop Application");
  EXPECT_EQ(p.crate_name, "qmh-admin");
}

}  // namespace
}  // namespace qmh::config
