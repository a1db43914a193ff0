#pragma once
// Test-host switches of the capability and HTTP parts (never in the
// shipped host):
//   --test-allow-url=<pattern>   one more HTTP allow-list entry (repeatable)
//   --test-trust-pem=<file>      one more trusted authority, read at start
//   --test-save-dialog=<path>    the save dialog answers this path at once
//   --test-save-dialog=cancel    the save dialog answers a cancel
//   --test-connect-to=<host>:<port>:<to host>:<to port>
//                                the HTTP client reaches that address there (repeatable)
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
  std::vector<std::string> connect_to;
  // Null: the real dialog over the main window.
  std::unique_ptr<seams::SaveDialog> save_dialog;

  // Adds the extra entries to every HTTP operation's scope, the
  // authorities to the client's trust and the connect-to entries to it.
  void apply(capability::CapabilityTable& table, http::ClientOptions& options) const;
};

// True when the argument was one of these switches (and was taken).
bool read_capability_test_switch(std::string_view argument, CapabilityTestSwitches& switches);

}  // namespace qmh::app
