#pragma once
// Test-host switches of the capability and HTTP parts (never in the
// shipped host):
//   --test-allow-url=<pattern>   one more HTTP allow-list entry (repeatable)
//   --test-trust-pem=<file>      one more trusted authority, read at start
//   --test-save-dialog=<path>    the save dialog answers this path at once
//   --test-save-dialog=cancel    the save dialog answers a cancel
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "capability/capability_table.h"
#include "http/http_client.h"
#include "seams/save_dialog.h"

namespace qmh::app {

struct CapabilityTestSwitches {
  std::vector<std::string> extra_allowed_urls;
  std::string extra_trusted_pem;
  // Null: the real dialog over the main window.
  std::unique_ptr<seams::SaveDialog> save_dialog;

  // Adds the extra entries to every HTTP operation's scope and the
  // authorities to the client's trust.
  void apply(capability::CapabilityTable& table, http::ClientOptions& options) const;
};

// True when the argument was one of these switches (and was taken).
bool read_capability_test_switch(std::string_view argument, CapabilityTestSwitches& switches);

}  // namespace qmh::app
