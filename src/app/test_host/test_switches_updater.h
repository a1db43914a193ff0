#pragma once
// Test-host switches of the updater (never in the shipped host):
//   --test-updater-endpoint=<url>   the manifest address instead of the compiled one
//   --test-updater-pubkey=<base64>  the verification key instead of the compiled one
//   --test-installer=record         installers are not started: each launch is
//                                   printed as "installer-launch <json>" and succeeds
//   --test-installer=fail           every installer launch fails
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "seams/installer_launch.h"

namespace qmh::app {

struct UpdaterTestParts {
  std::optional<std::string> endpoint;
  std::optional<std::string> pubkey;
  // Null: the real installer launch.
  std::unique_ptr<seams::InstallerLaunch> installer;
};

// True when the argument was one of these switches (and was applied).
bool read_updater_test_switch(std::string_view argument, UpdaterTestParts& parts);

// The updater's plugin settings with the endpoint and key of the switches.
void apply_updater_test_settings(const UpdaterTestParts& parts, nlohmann::ordered_json& updater_settings);

}  // namespace qmh::app
