/*
 * Registers the operations for zoom, print, restart and closing a resource. Each handler keeps
 * references to the services passed in, so those must outlive the router's use of them. Every path
 * replies once, with null on success.
 */
#include "operations/window_operations.h"

#include <cmath>

#include "bridge/argument_decoding.h"

namespace qmh::operations {

namespace {
// The web view's own limits for a page zoom; beyond them it renders nothing useful.
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 10.0;
}  // namespace

void register_window_operations(bridge::HostOperationRouter& router, WebViewControl& web_view,
                                Lifecycle& lifecycle, ResourceTable& resources) {
  router.add("webview|set_webview_zoom",
             [&web_view](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
               auto value = bridge::PageArguments::operation("webview|set_webview_zoom", args).number("value");
               if (!value) return reply(fail(value.error()));
               // NaN compares false with both limits, so the range test alone would let it
               // through. The limits themselves are accepted.
               if (!std::isfinite(*value) || *value < kMinZoom || *value > kMaxZoom) {
                 return reply(fail("invalid zoom factor " + std::to_string(*value)));
               }
               web_view.set_zoom(*value);
               reply(nlohmann::ordered_json(nullptr));
             });
  router.add("webview|print", [&web_view](const nlohmann::json&, const bridge::Caller&, bridge::Reply reply) {
    web_view.print();
    reply(nlohmann::ordered_json(nullptr));
  });
  router.add("process|restart", [&lifecycle](const nlohmann::json&, const bridge::Caller&, bridge::Reply reply) {
    // Replies first, because the restart ends the program and the page might otherwise get no
    // answer.
    reply(nlohmann::ordered_json(nullptr));
    lifecycle.restart();
  });
  router.add("resources|close", [&resources](const nlohmann::json& args, const bridge::Caller&, bridge::Reply reply) {
    auto rid = bridge::PageArguments::operation("resources|close", args).resource_id();
    if (!rid) return reply(fail(rid.error()));
    // An unknown id is reported to the page as an error.
    if (auto closed = resources.close(*rid); !closed) return reply(fail(closed.error()));
    reply(nlohmann::ordered_json(nullptr));
  });
}

}  // namespace qmh::operations
