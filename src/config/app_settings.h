#pragma once
// The host's compiled configuration. Every value is a constant of the
// build; nothing is read from a file, the environment or the command line.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/semantic_version.h"

namespace qmh::config {

struct WindowSettings {
  std::string label;
  bool create_at_start = true;
  std::string start_page;
  std::string title;
  double width = 0;
  double height = 0;
  double min_width = 0;
  double min_height = 0;
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  bool decorations = true;
  bool shadow = true;
  bool visible = true;
  bool focus = true;
  bool drag_drop = true;
  bool fullscreen = false;
  bool maximized = false;
  bool transparent = false;
  bool always_on_top = false;
  bool always_on_bottom = false;
  bool skip_taskbar = false;
  bool content_protected = false;
  bool zoom_hotkeys = false;
  bool incognito = false;
  bool use_https_scheme = false;
  bool javascript = true;
  bool browser_extensions = false;
};

struct AssetProtocolScope {
  std::vector<std::string> allow;
  std::vector<std::string> deny;
};

struct SecuritySettings {
  // No content-security policy and no extra headers for served pages.
  bool has_csp = false;
  AssetProtocolScope asset_protocol_scope;
  bool global_script_object = false;
};

struct DevelopmentSettings {
  std::string dev_url;
  std::string frontend_dist;
};

struct ApplicationSettings {
  std::string identifier;
  std::string product_name;
  std::string main_binary_name;
  std::string version;
  std::vector<WindowSettings> windows;
  SecuritySettings security;
  bool tray_icon = false;
  DevelopmentSettings build;
  std::vector<std::string> bundle_icons;
  // Plugin name to its settings; only the updater has an entry.
  std::map<std::string, nlohmann::ordered_json> plugins;
};

struct PackageDetails {
  std::string name;
  SemanticVersion version;
  std::string authors;
  std::string description;
  std::string crate_name;
};

ApplicationSettings build_application_settings();
PackageDetails build_package_details();

}  // namespace qmh::config
