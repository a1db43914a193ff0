/*
 * Builds the objects that host operations work with and bundles them for the router's use. Restart
 * requests and events from operations come back through this class, which passes them to the
 * start-up code and to the bridge.
 */
#include "app/host_services.h"

#include "app/startup.h"

namespace qmh::app {

namespace {

// Asks the loaded library for its version, not the headers the program was built with.
std::string engine_version() {
  return std::to_string(webkit_get_major_version()) + "." + std::to_string(webkit_get_minor_version()) + "." +
         std::to_string(webkit_get_micro_version());
}

}  // namespace

// The bundle comes last because it is made from the members declared before it. This object enters
// it twice, as Lifecycle and as EventSink. The desktop dialog is built even when a replacement is
// given.
HostServices::HostServices(const GeneratedContext& context, const MainWindow& window, BridgeGlue& bridge,
                           capability::PickedFiles& picked_files, seams::KnownFolders& folders,
                           seams::Opener& opener, http::ClientOptions http_options,
                           seams::SaveDialog* save_dialog, seams::PagePrinter& printer)
    : bridge_(bridge),
      http_client_(std::move(http_options)),
      desktop_save_dialog_(GTK_WINDOW(window.window)),
      web_view_(window.view, printer),
      services_{context.capabilities,
                picked_files,
                folders,
                save_dialog ? *save_dialog : desktop_save_dialog_,
                opener,
                *this,
                http_client_,
                web_view_,
                *this,
                resources_,
                operations::AppIdentity{context.settings.product_name, context.settings.identifier,
                                        context.package.version.to_string(), engine_version(), std::nullopt}} {}

void HostServices::restart() { request_restart(); }

void HostServices::deliver(const std::string& event, const nlohmann::json& payload,
                           const std::vector<std::uint32_t>& listener_ids) {
  bridge_.deliver_event(event, payload, listener_ids);
}

}  // namespace qmh::app
