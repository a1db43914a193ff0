#pragma once
// Host operations the page may call besides the three native commands:
// the groups of the web-view layer (path, app, file system, http, ...).
// The page names one as "plugin:<key>"; the router asks the gate first,
// then runs the handler registered under the key.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/result.h"

namespace qmh::bridge {

// Who is calling: the window and web view the message came from, and
// whether the page is one the host serves itself.
struct Caller {
  std::string window_label;
  std::string webview_label;
  bool local_page = false;
  std::string page_url;
};

// Answers the page's promise. Call exactly once, from any thread: the
// glue hands the answer to the main loop. Objects reach the page with
// their members in the order they were put in.
using Reply = std::function<void(Result<nlohmann::ordered_json>)>;
using OperationHandler =
    std::function<void(const nlohmann::json& args, const Caller& caller, Reply reply)>;

// Messages from the host to a channel the page opened with
// `window.__QMH_HOST__.createChannel(onMessage)`; the page passes the
// channel's id to an operation among its arguments. Safe to call from any
// thread; messages of one channel arrive in the order they were sent.
class ChannelSender {
 public:
  virtual ~ChannelSender() = default;
  virtual void send(std::uint32_t channel, nlohmann::json message) = 0;
};

inline constexpr std::string_view kOperationPrefix = "plugin:";

class HostOperationRouter {
 public:
  // Decides whether the caller may run the operation; a failure carries
  // the refusal text the page receives.
  using Gate = std::function<Status(std::string_view key, const Caller& caller)>;

  void set_gate(Gate gate) { gate_ = std::move(gate); }
  void add(std::string key, OperationHandler handler) { handlers_[std::move(key)] = std::move(handler); }

  // `key` is the invoke name without kOperationPrefix.
  void call(std::string_view key, const nlohmann::json& args, const Caller& caller,
            Reply reply) const;

 private:
  Gate gate_;
  std::map<std::string, OperationHandler, std::less<>> handlers_;
};

}  // namespace qmh::bridge
