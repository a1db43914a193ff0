/*
 * Applies one command-line argument at a time to a CapabilityTestParts. A switch matches as its
 * exact name, "=" and a value that may be empty; an unknown argument leaves the parts untouched.
 * Repeated url and pem switches add up, while a later save-dialog switch replaces the earlier one.
 */
#include "app/test_switches_capability.h"

#include <fstream>
#include <sstream>
#include <string>

namespace qmh::app {
namespace {

bool take(std::string_view argument, std::string_view name, std::string& value) {
  if (argument.size() <= name.size() || argument.substr(0, name.size()) != name || argument[name.size()] != '=') {
    return false;
  }
  value = std::string(argument.substr(name.size() + 1));
  return true;
}

}  // namespace

bool read_capability_test_switch(std::string_view argument, CapabilityTestParts& parts) {
  std::string value;
  if (take(argument, "--test-allow-url", value)) {
    for (std::uint64_t id = 2; id <= 6; ++id) {
      parts.capabilities.operation_scopes[id].allow_entries.push_back({{"url", value}});
    }
    return true;
  }
  if (take(argument, "--test-trust-pem", value)) {
    std::ifstream file(value);
    std::stringstream pem;
    pem << file.rdbuf();
    // The newline keeps this text off the last line of the one before it, which may lack a line
    // end.
    parts.http_options.extra_trusted_pem += "\n" + pem.str();
    return true;
  }
  if (take(argument, "--test-save-dialog", value)) {
    parts.save_dialog = std::make_unique<seams::FakeSaveDialog>(
        value == "cancel" ? std::nullopt : std::optional<std::string>(value));
    return true;
  }
  return false;
}

}  // namespace qmh::app
