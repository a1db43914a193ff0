/*
 * Collects the switches into one object while the command line is parsed, then adds them to the
 * capability table and the HTTP client options when apply is called.
 */
#include "app/test_host/test_switches_capability.h"

#include <fstream>
#include <sstream>

namespace qmh::app {
namespace {

// Needs "=" right after the name, so a longer switch with the same beginning is not taken. An
// empty value is taken; on false, value is untouched.
bool take(std::string_view argument, std::string_view name, std::string& value) {
  if (argument.size() <= name.size() || argument.substr(0, name.size()) != name || argument[name.size()] != '=') {
    return false;
  }
  value = std::string(argument.substr(name.size() + 1));
  return true;
}

}  // namespace

void CapabilityTestSwitches::apply(capability::CapabilityTable& table, http::ClientOptions& options) const {
  for (const auto& url : extra_allowed_urls) {
    // Each pattern goes into five scopes, ids 2 to 6, so two patterns add ten entries.
    for (std::uint64_t id = 2; id <= 6; ++id) table.operation_scopes[id].allow_entries.push_back({{"url", url}});
  }
  // The newline keeps the first added certificate off the last line of the text before it.
  if (!extra_trusted_pem.empty()) options.extra_trusted_pem += "\n" + extra_trusted_pem;
  options.connect_to.insert(options.connect_to.end(), connect_to.begin(), connect_to.end());
}

bool read_capability_test_switch(std::string_view argument, CapabilityTestSwitches& switches) {
  std::string value;
  if (take(argument, "--test-allow-url", value)) {
    switches.extra_allowed_urls.push_back(value);
    return true;
  }
  if (take(argument, "--test-trust-pem", value)) {
    std::ifstream file(value);
    std::stringstream pem;
    pem << file.rdbuf();
    switches.extra_trusted_pem += pem.str();
    return true;
  }
  if (take(argument, "--test-connect-to", value)) {
    switches.connect_to.push_back(value);
    return true;
  }
  if (take(argument, "--test-save-dialog", value)) {
    // A repeated switch replaces the earlier dialog.
    switches.save_dialog = std::make_unique<seams::FakeSaveDialog>(
        value == "cancel" ? std::nullopt : std::optional<std::string>(value));
    return true;
  }
  return false;
}

}  // namespace qmh::app
