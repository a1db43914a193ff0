#include "app/navigation_guard.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/navigation_policy.h"
#include "app/page_scripts.h"
#include "app/world_messages.h"
#include "config/app_origin.h"

namespace qmh::app {

namespace {

struct NavigationGuard {
  seams::Opener& opener;
  // The link of the user's click in the top frame, while that click lasts.
  std::string followed;
  // The link under the pointer, as the engine's hit test sees it.
  std::string pointed;
};

bool is_app_page(const char* uri) { return uri && qmh::app::is_app_page(uri, config::kAppOrigin); }

// WebKitGTK 2.50 says neither which frame navigates nor whether the click
// was on the top frame; the top frame's own report of the user's click
// tells it, and the navigation action tells that a gesture started it.
bool user_followed(NavigationGuard& guard, WebKitNavigationAction* action, const std::string& target) {
  const bool clicked_here = !guard.followed.empty() && guard.followed == target;
  if (clicked_here) guard.followed.clear();
  return clicked_here && webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED &&
         webkit_navigation_action_is_user_gesture(action) &&
         (webkit_navigation_action_get_modifiers(action) & GDK_MOD1_MASK) == 0;
}

// A click report: {"link": href} for a link the top frame's DOM shows,
// {"link": null} when it shows none (a closed shadow root hides it: the
// link under the pointer is the one clicked), {"ended": true} once the
// click's own navigation has been asked for.
void take_click_report(NavigationGuard& guard, const std::string& text) {
  const auto report = nlohmann::json::parse(text, nullptr, false);
  if (!report.is_object() || report.contains("ended")) {
    guard.followed.clear();
    return;
  }
  const auto link = report.find("link");
  guard.followed = link != report.end() && link->is_string() ? link->get<std::string>() : guard.pointed;
}

gboolean decide_navigation(NavigationGuard& guard, WebKitPolicyDecision* decision) {
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string target = uri ? uri : "";
  // Sub-frame navigations come here too, and frames may hold about:,
  // data: and the app's blob: documents: the top frame is kept from them
  // by the response decision and, for about:, at their commit.
  if (target.starts_with("blob:" + std::string(config::kAppOrigin) + "/") || target.starts_with("about:") ||
      target.starts_with("data:")) {
    return FALSE;
  }
  switch (decide_top_frame_navigation(target, config::kAppOrigin)) {
    case NavigationVerdict::kAllow:
      return FALSE;
    case NavigationVerdict::kHandToOpener:
      // Anything else leaving the app (a script, a frame) is only stopped.
      if (user_followed(guard, action, target)) guard.opener.open_url(target);
      break;
    case NavigationVerdict::kRefuse:
      break;
  }
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

// The one place that tells the top frame's loads from the frames': a
// main resource that is not an app page never reaches the window.
gboolean decide_response(WebKitPolicyDecision* decision) {
  auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
  if (!webkit_response_policy_decision_is_main_frame_main_resource(response) ||
      is_app_page(webkit_uri_request_get_uri(webkit_response_policy_decision_get_request(response)))) {
    return FALSE;
  }
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer data) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    return decide_navigation(*static_cast<NavigationGuard*>(data), decision);
  }
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return decide_response(decision);
  return FALSE;
}

// WebKitGTK 2.50 asks no response decision for about:blank and
// about:srcdoc, so a top frame sent there is only seen once the document
// has committed: the window goes back to the app page it came from.
gboolean return_to_app(gpointer data) {
  auto* view = static_cast<WebKitWebView*>(data);
  if (is_app_page(webkit_web_view_get_uri(view))) return G_SOURCE_REMOVE;
  if (webkit_web_view_can_go_back(view)) {
    webkit_web_view_go_back(view);
  } else {
    webkit_web_view_load_uri(view, std::string(config::kAppStartUrl).c_str());
  }
  return G_SOURCE_REMOVE;
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  if (event != WEBKIT_LOAD_COMMITTED || is_app_page(webkit_web_view_get_uri(view))) return;
  // Not from inside the engine's own signal.
  g_idle_add_full(G_PRIORITY_DEFAULT, return_to_app, g_object_ref(view), g_object_unref);
}

void on_mouse_target_changed(WebKitWebView*, WebKitHitTestResult* hit, guint, gpointer data) {
  const char* link = webkit_hit_test_result_context_is_link(hit) ? webkit_hit_test_result_get_link_uri(hit) : nullptr;
  static_cast<NavigationGuard*>(data)->pointed = link ? link : "";
}

}  // namespace

void guard_navigation(WebKitWebView* view, WebKitUserContentManager* content_manager, seams::Opener& opener) {
  auto* guard = new NavigationGuard{opener, {}, {}};
  g_object_set_data_full(G_OBJECT(view), "qmh-navigation-guard", guard,
                         [](gpointer data) { delete static_cast<NavigationGuard*>(data); });
  receive_world_messages(content_manager, kFollowedLinkHandler,
                         [guard](const std::string& report) { take_click_report(*guard, report); });
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), guard);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
  g_signal_connect(view, "mouse-target-changed", G_CALLBACK(on_mouse_target_changed), guard);
}

}  // namespace qmh::app
