/*
 * Ties a named script message handler in the bridge's script world to a C++ callback. The callback
 * is moved to the heap and deleted with its signal connection.
 */
#include "app/world_messages.h"

#include "app/page_scripts.h"
#include "seams/gobject_ptr.h"

namespace qmh::app {
namespace {

using Receiver = std::function<void(const std::string&)>;

// The GTK 3 flavour of the signal hands a result wrapper, not the value.
void on_message(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
  seams::GCharPtr text(jsc_value_to_string(webkit_javascript_result_get_js_value(result)));
  (*static_cast<Receiver*>(data))(text ? text.get() : "");
}

}  // namespace

void receive_world_messages(WebKitUserContentManager* manager, const char* name, Receiver receive) {
  webkit_user_content_manager_register_script_message_handler_in_world(manager, name, kBridgeWorld);
  // The detail after "::" limits the connection to this handler's messages; without it, a receiver
  // would also get those of other names.
  g_signal_connect_data(manager, (std::string("script-message-received::") + name).c_str(), G_CALLBACK(on_message),
                        new Receiver(std::move(receive)),
                        [](gpointer data, GClosure*) { delete static_cast<Receiver*>(data); }, GConnectFlags(0));
}

}  // namespace qmh::app
