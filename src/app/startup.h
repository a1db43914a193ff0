#pragma once
// Process start-up: the context thread, the window `main`, the bridge and
// the event loop, with the exit codes 0 (loop ended) and 101 (failed start).
#include <functional>
#include <string>
#include <string_view>

#include "app/bridge_glue.h"
#include "bridge/host_operations.h"
#include "bridge/native_command.h"
#include "capability/capability_table.h"
#include "catalogue/catalogue_settings.h"
#include "http/http_client.h"
#include "seams/child_process.h"
#include "seams/save_dialog.h"
#include "seams/installer_launch.h"
#include "seams/known_folders.h"
#include "seams/opener.h"

namespace qmh::app {

inline constexpr int kExitFailedStart = 101;

// The parts the executable chooses: real ones in the shipped host, some
// fakes in the test host.
struct HostParts {
  bridge::NativeCommands* commands = nullptr;
  seams::KnownFolders* folders = nullptr;
  seams::Opener* opener = nullptr;
  seams::InstallerLaunch* installer = nullptr;
  // The native commands' programs, ended when the host exits.
  seams::ChildProcessRunner* processes = nullptr;
};

// What only the test host sets.
struct StartOptions {
  bool automation = false;
  // Path below the origin to load instead of the start page.
  std::string start_path;
  bool fail_context = false;
  ExtraCommands extra_commands;
  // Reports "window-shown", "load-finished" and "first-bridge-message".
  std::function<void(std::string_view milestone)> milestone;
  // Lets the test host reach the window (title, size) and the page's
  // channels from its commands.
  std::function<void(GtkWidget* window, WebKitWebView* view, bridge::ChannelSender& channels)> window_created;
  // Extra allow-list entries and trusted authorities of test servers.
  std::function<void(capability::CapabilityTable&, http::ClientOptions&)> adjust_capabilities;
  // Changes the updater's settings (endpoint, key) before the updater reads them.
  std::function<void(nlohmann::ordered_json& updater_settings)> adjust_updater_settings;
  // Changes the catalogue providers' settings before the host's lookups read them.
  std::function<void(catalogue::CatalogueSettings&)> adjust_catalogue_settings;
  // Answers in place of the desktop's save dialog.
  seams::SaveDialog* save_dialog = nullptr;
};

// Ends the event loop; the process then starts itself again and exits 0.
void request_restart();

[[noreturn]] void run(HostParts& parts, const StartOptions& options);

}  // namespace qmh::app
