#include "app/bridge_glue.h"

#include <memory>

#include "app/main_loop.h"
#include "app/navigation_policy.h"
#include "app/page_scripts.h"
#include "config/app_origin.h"
#include "seams/gobject_ptr.h"

namespace qmh::app {

namespace {

using ScriptReplyPtr = seams::GlibPtr<WebKitScriptMessageReply, webkit_script_message_reply_unref>;

// The reply object of one call, kept until the answer is ready.
struct PendingReply {
  ScriptReplyPtr reply;
  seams::GObjectPtr<JSCContext> context;
};

void return_text(const PendingReply& pending, const std::string& text) {
  seams::GObjectPtr<JSCValue> value(jsc_value_new_string(pending.context.get(), text.c_str()));
  webkit_script_message_reply_return_value(pending.reply.get(), value.get());
}

std::string reply_text(const Result<std::string>& result) {
  if (result.ok()) return R"({"ok":true,"value":)" + result.value() + "}";
  return nlohmann::json{{"ok", false}, {"error", result.error()}}.dump();
}

// Runs a script of the bridge's world in the view's top frame, from any
// thread; the view is kept alive until then.
void evaluate_in_bridge_world(WebKitWebView* view, std::string script) {
  run_on_main_loop([view = seams::GObjectPtr<WebKitWebView>(WEBKIT_WEB_VIEW(g_object_ref(view))),
                    script = std::move(script)] {
    webkit_web_view_evaluate_javascript(view.get(), script.c_str(), -1, kBridgeWorld, nullptr, nullptr, nullptr,
                                        nullptr);
  });
}

}  // namespace

void BridgeGlue::send(std::uint32_t channel, nlohmann::json message) {
  if (!view_) return;
  // Both values are JSON, so the script text holds no page-supplied code.
  evaluate_in_bridge_world(view_, "window.__qmhDeliver(" + std::to_string(channel) + "," + message.dump() + ");");
}

void BridgeGlue::deliver_event(const std::string& event, const nlohmann::json& payload,
                               const std::vector<std::uint32_t>& listener_ids) {
  if (!view_) return;
  nlohmann::json detail{{"event", event}, {"payload", payload}, {"listenerIds", listener_ids}};
  evaluate_in_bridge_world(view_, "window.__qmhDeliverEvent(" + detail.dump() + ");");
}

BridgeGlue::BridgeGlue(bridge::NativeCommands& commands, bridge::HostOperationRouter& operations)
    : commands_(commands), operations_(operations) {}

void BridgeGlue::install(WebKitUserContentManager* manager) {
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, kBridgeHandler, kBridgeWorld);
  g_signal_connect(manager, (std::string("script-message-with-reply-received::") + kBridgeHandler).c_str(),
                   G_CALLBACK(on_message), this);
  const std::string relay = bridge_relay_script(config::kAppOrigin);
  const std::string page = page_host_script(config::kAppOrigin);
  using UserScriptPtr = seams::GlibPtr<WebKitUserScript, webkit_user_script_unref>;
  UserScriptPtr relay_script(webkit_user_script_new_for_world(
      relay.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
      kBridgeWorld, nullptr, nullptr));
  UserScriptPtr page_script(webkit_user_script_new(page.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
  webkit_user_content_manager_add_script(manager, relay_script.get());
  webkit_user_content_manager_add_script(manager, page_script.get());
}

gboolean BridgeGlue::on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                gpointer data) {
  auto* self = static_cast<BridgeGlue*>(data);
  if (self->on_first_message_) {
    self->on_first_message_();
    self->on_first_message_ = nullptr;
  }
  seams::GCharPtr raw(jsc_value_to_string(value));
  const std::string message = raw ? raw.get() : "";
  // The answer may come from a worker thread: it is given, and the reply
  // released, on the main loop.
  std::shared_ptr<PendingReply> pending(
      new PendingReply{ScriptReplyPtr(webkit_script_message_reply_ref(reply)),
                       seams::GObjectPtr<JSCContext>(JSC_CONTEXT(g_object_ref(jsc_value_get_context(value))))},
      [](PendingReply* held) { run_on_main_loop([owned = std::unique_ptr<PendingReply>(held)] {}); });
  self->dispatch(message, [pending](Result<std::string> result) {
    run_on_main_loop([pending, text = reply_text(result)] { return_text(*pending, text); });
  });
  return TRUE;
}

bridge::Caller BridgeGlue::caller() const {
  bridge::Caller caller{"main", "main", false, ""};
  if (view_) {
    const char* uri = webkit_web_view_get_uri(view_);
    caller.page_url = uri ? uri : "";
    caller.local_page = is_app_page(caller.page_url, config::kAppOrigin);
  }
  return caller;
}

void BridgeGlue::dispatch(const std::string& message, Respond respond) {
  // The relay runs on the app's pages alone; a call from any other
  // document of the window is not answered with the host's powers.
  if (!caller().local_page) return respond(fail("The host answers only the app's own pages"));
  auto parsed = nlohmann::json::parse(message, nullptr, false);
  if (!parsed.is_object() || !parsed.contains("name") || !parsed["name"].is_string()) {
    return respond(fail("malformed bridge message"));
  }
  const std::string name = parsed["name"].get<std::string>();
  const bool bytes = parsed.contains("bytes");
  nlohmann::json args = bytes ? nlohmann::json{{"bytes", parsed["bytes"]}}
                              : parsed.value("args", nlohmann::json::object());

  if (extra_ && extra_(name, args, respond)) return;

  if (name.starts_with(bridge::kOperationPrefix)) {
    const std::string key = name.substr(bridge::kOperationPrefix.size());
    return operations_.call(key, args, caller(), [respond](Result<nlohmann::ordered_json> result) {
      if (!result) return respond(fail(result.error()));
      respond(result.value().dump());
    });
  }

  bridge::Invocation invocation{name, bytes ? std::nullopt : std::optional<nlohmann::json>(args),
                                bridge::AppHandle{}, respond};
  if (!commands_.run(std::move(invocation))) {
    respond(fail("Command " + name + " not found"));
  }
}

}  // namespace qmh::app
