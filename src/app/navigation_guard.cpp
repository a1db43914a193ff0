#include "app/navigation_guard.h"

#include <string>

#include "app/navigation_policy.h"
#include "app/page_scripts.h"
#include "app/world_messages.h"
#include "config/app_origin.h"

namespace qmh::app {

namespace {

struct NavigationGuard {
  seams::Opener& opener;
  // The link the user last clicked in the top frame, until a navigation to it is decided.
  std::string followed;
};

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

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer data) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  auto* guard = static_cast<NavigationGuard*>(data);
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string target = uri ? uri : "";
  // Sub-frame navigations come here too. Frames may hold about:, data:
  // and the app's blob: URLs; a top frame cannot go to data: (the engine
  // refuses that itself).
  if (target.starts_with("blob:" + std::string(config::kAppOrigin) + "/") || target.starts_with("about:") ||
      target.starts_with("data:")) {
    return FALSE;
  }
  switch (decide_top_frame_navigation(target, config::kAppOrigin)) {
    case NavigationVerdict::kAllow:
      return FALSE;
    case NavigationVerdict::kHandToOpener:
      // Anything else leaving the app (a script, a frame) is only stopped.
      if (user_followed(*guard, action, target)) guard->opener.open_url(target);
      break;
    case NavigationVerdict::kRefuse:
      break;
  }
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

}  // namespace

void guard_navigation(WebKitWebView* view, WebKitUserContentManager* content_manager, seams::Opener& opener) {
  auto* guard = new NavigationGuard{opener, {}};
  g_object_set_data_full(G_OBJECT(view), "qmh-navigation-guard", guard,
                         [](gpointer data) { delete static_cast<NavigationGuard*>(data); });
  receive_world_messages(content_manager, kFollowedLinkHandler,
                         [guard](const std::string& href) { guard->followed = href; });
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), guard);
}

}  // namespace qmh::app
