#pragma once
// What the host operations reach outside themselves: the capability table,
// the platform seams and the facilities of the window. The glue owns all of
// them and keeps them alive as long as the router.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "operations/resource_table.h"

namespace qmh::capability {
struct CapabilityTable;
class PickedFiles;
}  // namespace qmh::capability
namespace qmh::http {
class HttpClient;
}
namespace qmh::seams {
class KnownFolders;
class SaveDialog;
class Opener;
}  // namespace qmh::seams

namespace qmh::operations {

// The web view of the window `main`, as far as the page may steer it.
class WebViewControl {
 public:
  virtual ~WebViewControl() = default;
  virtual void set_zoom(double factor) = 0;
  virtual void print() = 0;
};

// Delivers an event to the page's listeners, named by the ids that
// event|listen gave out. Called on the main loop.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void deliver(const std::string& event, const nlohmann::json& payload,
                       const std::vector<std::uint32_t>& listener_ids) = 0;
};

// Ends the event loop so that the program starts again: the glue then
// starts the same executable with the same arguments and exits with 0.
class Lifecycle {
 public:
  virtual ~Lifecycle() = default;
  virtual void restart() = 0;
};

// What the app group's queries answer.
struct AppIdentity {
  std::string name;
  std::string identifier;
  std::string version;
  std::string framework_version;
  std::optional<std::string> bundle_type;
};

struct HostOperationServices {
  const capability::CapabilityTable& capabilities;
  capability::PickedFiles& picked_files;
  seams::KnownFolders& known_folders;
  seams::SaveDialog& save_dialog;
  seams::Opener& opener;
  Lifecycle& lifecycle;
  http::HttpClient& http_client;
  WebViewControl& web_view;
  EventSink& events;
  // Open files and HTTP exchanges the page holds handles on.
  ResourceTable& resources;
  AppIdentity app;
};

}  // namespace qmh::operations
