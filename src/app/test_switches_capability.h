#pragma once
// Test-host switches of the capability and HTTP parts (never in the
// shipped host):
//   --test-allow-url=<pattern>   one more HTTP allow-list entry (repeatable)
//   --test-trust-pem=<file>      one more trusted authority, read at start
//   --test-save-dialog=<path>    the save dialog answers this path at once
//   --test-save-dialog=cancel    the save dialog answers a cancel
#include <memory>
#include <string_view>

#include "capability/capability_table.h"
#include "http/http_client.h"
#include "seams/save_dialog.h"

namespace qmh::app {

struct CapabilityTestParts {
  capability::CapabilityTable capabilities = capability::build_capability_table();
  http::ClientOptions http_options = http::default_client_options();
  // Null: the real dialog over the main window.
  std::unique_ptr<seams::SaveDialog> save_dialog;
};

// True when the argument was one of these switches (and was applied).
bool read_capability_test_switch(std::string_view argument, CapabilityTestParts& parts);

}  // namespace qmh::app
