#pragma once
// Connects the page's calls to the host: one message handler in an
// isolated script world, the relay and page scripts in the top frame,
// and the dispatch to native commands and host operations.
#include <webkit2/webkit2.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/message_pieces.h"
#include "bridge/command_workers.h"
#include "bridge/host_operations.h"
#include "bridge/native_command.h"

namespace qmh::app {

// Answers one call with the JSON text of its value, or a rejection text.
using Respond = std::function<void(Result<std::string>)>;

// Test builds answer a few commands of their own before the real dispatch;
// returns false when the name is not one of them.
using ExtraCommands = std::function<bool(const std::string& name, const nlohmann::json& args, Respond respond)>;

class BridgeGlue : public bridge::ChannelSender {
 public:
  BridgeGlue(bridge::NativeCommands& commands, bridge::HostOperationRouter& operations);

  // Registers the handler and adds the scripts; call before the page loads.
  void install(WebKitUserContentManager* manager);
  void set_web_view(WebKitWebView* view) { view_ = view; }
  void set_extra_commands(ExtraCommands extra) { extra_ = std::move(extra); }
  void set_first_message_observer(std::function<void()> observer) { on_first_message_ = std::move(observer); }

  void send(std::uint32_t channel, nlohmann::json message) override;
  // Raises `qmh:host-event` on the page's window for the event group's
  // listeners.
  void deliver_event(const std::string& event, const nlohmann::json& payload,
                     const std::vector<std::uint32_t>& listener_ids);

 private:
  static gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                             gpointer self);
  bridge::Caller caller() const;
  static gboolean on_piece(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                           gpointer self);
  // A long message is read off the window's thread, then dispatched on it.
  static void parse_on_its_thread(gpointer job, gpointer);
  void dispatch(nlohmann::json message, const bridge::Caller& caller, Respond respond);

  bridge::CommandWorkers commands_;
  MessagePieces pieces_;
  // One thread, so messages are read in the order they came.
  std::unique_ptr<GThreadPool, void (*)(GThreadPool*)> parser_;
  bridge::HostOperationRouter& operations_;
  WebKitWebView* view_ = nullptr;
  ExtraCommands extra_;
  std::function<void()> on_first_message_;
};

}  // namespace qmh::app
