/*
 * Keeps the updater's switches as optional parts while arguments are parsed, and later lays the
 * endpoint and key over the updater's settings. The installer part is instead handed to the host
 * as its launcher.
 */
#include "app/test_host/test_switches_updater.h"

#include <cstdio>

namespace qmh::app {
namespace {

// "--test-installer=" is taken with an empty value, while "--test-installer" alone is not.
bool take(std::string_view argument, std::string_view name, std::string& value) {
  if (argument.size() <= name.size() || argument.substr(0, name.size()) != name || argument[name.size()] != '=') {
    return false;
  }
  value = std::string(argument.substr(name.size() + 1));
  return true;
}

// Prints what would have been started, so a host test can check it.
class RecordingInstallerLaunch final : public seams::InstallerLaunch {
 public:
  // Reports success without starting anything, so the caller goes on as after a real launch.
  Status launch(const seams::InstallerCommand& command) override {
    const nlohmann::json launch = {{"program", command.program},
                                   {"arguments", command.arguments},
                                   {"workingDirectory", command.working_directory.string()}};
    std::printf("installer-launch %s\n", launch.dump().c_str());
    std::fflush(stdout);
    return done();
  }
};

}  // namespace

bool read_updater_test_switch(std::string_view argument, UpdaterTestParts& parts) {
  std::string value;
  if (take(argument, "--test-updater-endpoint", value)) {
    parts.endpoint = value;
    return true;
  }
  if (take(argument, "--test-updater-pubkey", value)) {
    parts.pubkey = value;
    return true;
  }
  // Any other value falls through to false and leaves the installer as it was.
  if (take(argument, "--test-installer", value) && (value == "record" || value == "fail")) {
    if (value == "record") {
      parts.installer = std::make_unique<RecordingInstallerLaunch>();
    } else {
      // The error is made once here and given to the fake launcher.
      parts.installer = std::make_unique<seams::FakeInstallerLaunch>(
          fail("Failed to execute child process \"dpkg\" (refused by the test build)"));
    }
    return true;
  }
  return false;
}

void apply_updater_test_settings(const UpdaterTestParts& parts, nlohmann::ordered_json& updater_settings) {
  // The list is replaced, not extended, so the given endpoint is the only one left. Without a
  // switch the existing setting stays.
  if (parts.endpoint) updater_settings["endpoints"] = nlohmann::ordered_json::array({*parts.endpoint});
  if (parts.pubkey) updater_settings["pubkey"] = *parts.pubkey;
}

}  // namespace qmh::app
