/*
 * Fills the settings structures with the application's fixed values, each call returning a fresh
 * copy. The window and updater helpers supply their parts to build_application_settings, while
 * build_package_details stands apart and repeats the version.
 */
#include "config/app_settings.h"

#include "config/build_settings.h"

namespace qmh::config {

namespace {

// Sets just what differs from the defaults in WindowSettings; the flags keep the values declared
// there.
WindowSettings main_window_settings() {
  WindowSettings window;
  window.label = "main";
  window.start_page = "index.html";
  window.title = "QMH";
  window.width = 1280;
  window.height = 800;
  window.min_width = 900;
  window.min_height = 600;
  return window;
}

// The ordered JSON type keeps keys as inserted, so endpoints stays ahead of pubkey, which the
// tests check.
nlohmann::ordered_json updater_settings() {
  nlohmann::ordered_json updater;
  updater["endpoints"] = nlohmann::ordered_json::array({std::string(kUpdaterEndpoint)});
  updater["pubkey"] = std::string(kUpdaterPublicKey);
  return updater;
}

}  // namespace

ApplicationSettings build_application_settings() {
  ApplicationSettings settings;
  settings.identifier = "com.quillmarsh.app";
  settings.product_name = "QMH";
  settings.main_binary_name = "QMH";
  settings.version = "0.5.0-beta.5";
  settings.windows = {main_window_settings()};
  settings.security.asset_protocol_scope.allow = {"$TEMP/**/*"};
  settings.build.dev_url = "http://localhost:5175/";
  settings.build.frontend_dist = "../dist";
  settings.bundle_icons = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                           "icons/icon.icns", "icons/icon.ico"};
  settings.plugins.emplace("updater", updater_settings());
  return settings;
}

PackageDetails build_package_details() {
  PackageDetails details;
  details.name = "QMH";
  // The same version text as in build_application_settings; change both together.
  details.version = parse_semantic_version("0.5.0-beta.5").value();
  details.authors = "you";
  details.description = "Quillmarsh Desktop Application";
  details.crate_name = "qmh-admin";
  return details;
}

}  // namespace qmh::config
