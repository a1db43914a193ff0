/*
 * Carries calls from the page to native code and answers, channel messages and events back. A call
 * arrives in on_message, is joined from pieces if it was split, is parsed there or on the parser
 * thread, and reaches dispatch on the main loop. Dispatch tries the extra commands, then the host
 * operations, then the native commands. Answers may come from another thread, so they hop to the
 * main loop before they touch WebKit. Channel messages and events travel as scripts run in the
 * bridge's world, and are dropped while no view is set.
 */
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
  // The answer's string must be made in the context the message came from, so that context is kept
  // alive with the reply.
  seams::GObjectPtr<JSCContext> context;
};

void return_text(const PendingReply& pending, const std::string& text) {
  seams::GObjectPtr<JSCValue> value(jsc_value_new_string(pending.context.get(), text.c_str()));
  webkit_script_message_reply_return_value(pending.reply.get(), value.get());
}

// Builds the envelope the page unpacks. A value is already JSON text and is spliced in unchanged,
// so 3 becomes {"ok":true,"value":3}. An error is plain text, so it goes through the JSON library
// to be quoted and escaped.
std::string reply_text(const Result<std::string>& result) {
  if (result.ok()) return R"({"ok":true,"value":)" + result.value() + "}";
  return nlohmann::json{{"ok", false}, {"error", result.error()}}.dump();
}

// Runs a script of the bridge's world in the view's top frame, from any
// thread; the view is kept alive until then.
void evaluate_in_bridge_world(WebKitWebView* view, std::string script) {
  // The reference is taken on the calling thread, before the hop, so the view cannot vanish while
  // the task waits.
  run_on_main_loop([view = seams::GObjectPtr<WebKitWebView>(WEBKIT_WEB_VIEW(g_object_ref(view))),
                    script = std::move(script)] {
    webkit_web_view_evaluate_javascript(view.get(), script.c_str(), -1, kBridgeWorld, nullptr, nullptr, nullptr,
                                        nullptr);
  });
}

// Short messages are read at once; reading a long one would stall the
// window (50 MiB take over a second).
constexpr std::size_t kLongMessage = 64 * 1024;

// A message read on the parsing thread, with what its dispatch needs.
struct ParseJob {
  std::string message;
  // Fixed when the message arrives, so a navigation during a long parse does not change whose call
  // it is.
  bridge::Caller caller;
  Respond respond;
};

}  // namespace

// For channel 7 and the message {"a":1} the script is window.__qmhDeliver(7,{"a":1}); and its
// result is not waited for.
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

// The pool holds the bare address of this object, as do the signal handlers of install, so the
// object must stay where it was built. Freeing the pool waits until the queued parses are done, so
// none runs on a destroyed object.
BridgeGlue::BridgeGlue(bridge::NativeCommands& commands, bridge::HostOperationRouter& operations)
    : commands_(commands),
          parser_(g_thread_pool_new(&BridgeGlue::parse_on_its_thread, this, 1, FALSE, nullptr),
              [](GThreadPool* pool) { g_thread_pool_free(pool, FALSE, TRUE); }),
      operations_(operations) {}

void BridgeGlue::install(WebKitUserContentManager* manager) {
  // Registering in the bridge's world keeps the handler out of reach of the page's own scripts,
  // which can only go through the relay.
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, kBridgeHandler, kBridgeWorld);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, kMessagePieceHandler, kBridgeWorld);
  g_signal_connect(manager, (std::string("script-message-with-reply-received::") + kMessagePieceHandler).c_str(),
                   G_CALLBACK(on_piece), this);
  g_signal_connect(manager, (std::string("script-message-with-reply-received::") + kBridgeHandler).c_str(),
                   G_CALLBACK(on_message), this);
  const std::string relay = bridge_relay_script(config::kAppOrigin);
  const std::string page = page_host_script(config::kAppOrigin);
  using UserScriptPtr = seams::GlibPtr<WebKitUserScript, webkit_user_script_unref>;
  // The relay goes into the bridge's world, the page script into the page's own. The null lists
  // set no address limit on the injection, so on_message checks the page of a call itself.
  UserScriptPtr relay_script(webkit_user_script_new_for_world(
      relay.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START,
      kBridgeWorld, nullptr, nullptr));
  UserScriptPtr page_script(webkit_user_script_new(page.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
  // The manager takes its own reference to a script, so the local pointers may release theirs.
  webkit_user_content_manager_add_script(manager, relay_script.get());
  webkit_user_content_manager_add_script(manager, page_script.get());
}

// Returning TRUE tells WebKit that the reply is taken care of, even when the answer comes later
// through the kept reference.
gboolean BridgeGlue::on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                gpointer data) {
  auto* self = static_cast<BridgeGlue*>(data);
  // The observer runs once, on the first message of whatever kind, even one that is refused below.
  if (self->on_first_message_) {
    self->on_first_message_();
    self->on_first_message_ = nullptr;
  }
  seams::GCharPtr raw(jsc_value_to_string(value));
  // A value without a string form becomes an empty message, which fails to parse and is answered
  // as malformed.
  std::string message = raw ? raw.get() : "";
  raw.reset();
  // The answer may come from a worker thread: it is given, and the reply
  // released, on the main loop.
  std::shared_ptr<PendingReply> pending(
      new PendingReply{ScriptReplyPtr(webkit_script_message_reply_ref(reply)),
                       seams::GObjectPtr<JSCContext>(JSC_CONTEXT(g_object_ref(jsc_value_get_context(value))))},
      [](PendingReply* held) { run_on_main_loop([owned = std::unique_ptr<PendingReply>(held)] {}); });
  // The envelope is built on the thread that answers; only handing it to WebKit waits for the main
  // loop.
  Respond respond = [pending](Result<std::string> result) {
    run_on_main_loop([pending, text = reply_text(result)] { return_text(*pending, text); });
  };
  // The relay runs on the app's pages alone; a call from any other
  // document of the window is not answered with the host's powers.
  const bridge::Caller caller = self->caller();
  if (!caller.local_page) {
    respond(fail("The host answers only the app's own pages"));
    return TRUE;
  }
  // A message of 65535 bytes is parsed here, one of 65536 on the parser thread. A short message
  // can therefore overtake a long one sent before it; only those that go through the pool keep
  // their order among themselves.
  if (message.size() < kLongMessage) {
    // With exceptions off, bad JSON gives a discarded value that is no object, so it falls through
    // to dispatch and is rejected there.
    auto parsed = nlohmann::json::parse(message, nullptr, false);
    if (parsed.is_object() && parsed.contains("pieces") && parsed["pieces"].is_string()) {
      // A short message may only name a text already sent through on_piece; the joined text then
      // takes the parser thread's path, whatever its size.
      std::optional<std::string> whole = self->pieces_.take(parsed["pieces"].get<std::string>());
      if (!whole) {
        respond(fail("malformed bridge message"));
        return TRUE;
      }
      message = std::move(*whole);
    } else {
      self->dispatch(std::move(parsed), caller, std::move(respond));
      return TRUE;
    }
  }
  // The pool's thread takes ownership of the job and deletes it in parse_on_its_thread.
  g_thread_pool_push(self->parser_.get(), new ParseJob{std::move(message), caller, std::move(respond)}, nullptr);
  return TRUE;
}

gboolean BridgeGlue::on_piece(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                              gpointer data) {
  seams::GCharPtr piece(jsc_value_to_string(value));
  // A piece without a string form is skipped but still answered, so the sender is not left
  // waiting.
  if (piece) static_cast<BridgeGlue*>(data)->pieces_.add(piece.get());
  // The answer lets the next piece come: one at a time, so the window
  // runs between them.
  seams::GObjectPtr<JSCValue> taken(jsc_value_new_null(jsc_value_get_context(value)));
  webkit_script_message_reply_return_value(reply, taken.get());
  return TRUE;
}

void BridgeGlue::parse_on_its_thread(gpointer data, gpointer glue) {
  std::unique_ptr<ParseJob> job(static_cast<ParseJob*>(data));
  auto parsed = nlohmann::json::parse(job->message, nullptr, false);
  job->message = {};
  // Commands and operations are started on the main loop, so only the parsing happens on this
  // thread.
  run_on_main_loop([glue = static_cast<BridgeGlue*>(glue), parsed = std::move(parsed), caller = std::move(job->caller),
                    respond = std::move(job->respond)]() mutable {
    glue->dispatch(std::move(parsed), caller, std::move(respond));
  });
}

// Describes the caller by the address the view shows now. Without a view or an address local_page
// does not become true on a missing value, and on_message refuses a caller whose local_page is
// false.
bridge::Caller BridgeGlue::caller() const {
  bridge::Caller caller{"main", "main", false, ""};
  if (view_) {
    const char* uri = webkit_web_view_get_uri(view_);
    caller.page_url = uri ? uri : "";
    caller.local_page = is_app_page(caller.page_url, config::kAppOrigin);
  }
  return caller;
}

// Runs on the main loop for short and long messages alike, and checks the shape here because
// neither path has done so yet.
void BridgeGlue::dispatch(nlohmann::json parsed, const bridge::Caller& caller, Respond respond) {
  if (!parsed.is_object() || !parsed.contains("name") || !parsed["name"].is_string()) {
    return respond(fail("malformed bridge message"));
  }
  const std::string name = parsed["name"].get<std::string>();
  // Bytes win over args when both are present. {"name":"x","args":{"a":1}} gives {"a":1}, and a
  // message with a name alone gives an empty object.
  const bool bytes = parsed.contains("bytes");
  // Moved, not copied: the arguments may hold a whole report.
  nlohmann::json args = bytes ? nlohmann::json{{"bytes", std::move(parsed["bytes"])}}
                        : parsed.contains("args") ? std::move(parsed["args"])
                                                  : nlohmann::json::object();

  // The extra commands get a copy of the responder and see the arguments unmoved, so a name they
  // decline can still be handled below.
  if (extra_ && extra_(name, args, respond)) return;

  if (name.starts_with(bridge::kOperationPrefix)) {
    const std::string key = name.substr(bridge::kOperationPrefix.size());
    // The router gets the name without its prefix. The responder is captured by copy, so the
    // answer may come after this method has returned.
    return operations_.call(key, args, caller, [respond](Result<nlohmann::ordered_json> result) {
      if (!result) return respond(fail(result.error()));
      respond(result.value().dump());
    });
  }

  // The arguments are moved only here, once the other two routes, which read them by reference,
  // are ruled out.
  bridge::Invocation invocation{name, bytes ? std::nullopt : std::optional<nlohmann::json>(std::move(args)),
                                bridge::AppHandle{}, respond};
  // The invocation holds a copy of the responder, so an unknown name can still be answered with
  // the local one.
  if (!commands_.run(std::move(invocation))) {
    respond(fail("Command " + name + " not found"));
  }
}

}  // namespace qmh::app
