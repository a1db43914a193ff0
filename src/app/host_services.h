#pragma once
// What the host operations reach, built once the window exists and kept
// for the life of the event loop.
#include "app/bridge_glue.h"
#include "app/generated_context.h"
#include "app/main_window.h"
#include "capability/picked_files.h"
#include "http/http_client.h"
#include "operations/gtk_save_dialog.h"
#include "operations/host_operation_services.h"
#include "operations/resource_table.h"
#include "operations/webkit_web_view_control.h"
#include "seams/known_folders.h"
#include "seams/opener.h"
#include "seams/page_printer.h"
#include "seams/save_dialog.h"

namespace qmh::app {

class HostServices final : public operations::Lifecycle, public operations::EventSink {
 public:
  // `save_dialog` replaces the desktop's dialog when not null (test host).
  HostServices(const GeneratedContext& context, const MainWindow& window, BridgeGlue& bridge,
               capability::PickedFiles& picked_files, seams::KnownFolders& folders, seams::Opener& opener,
               http::ClientOptions http_options, seams::SaveDialog* save_dialog, seams::PagePrinter& printer);

  operations::HostOperationServices& operations() { return services_; }
  operations::ResourceTable& resources() { return resources_; }

  void restart() override;
  void deliver(const std::string& event, const nlohmann::json& payload,
               const std::vector<std::uint32_t>& listener_ids) override;

 private:
  BridgeGlue& bridge_;
  http::HttpClient http_client_;
  operations::GtkSaveDialog desktop_save_dialog_;
  operations::WebKitWebViewControl web_view_;
  operations::ResourceTable resources_;
  operations::HostOperationServices services_;
};

}  // namespace qmh::app
