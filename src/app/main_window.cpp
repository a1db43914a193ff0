#include "app/main_window.h"

#include "app/navigation_policy.h"
#include "config/app_origin.h"
#include "seams/gobject_ptr.h"

namespace qmh::app {

namespace {

void set_icon(GtkWindow* window, const config::WindowIcon& icon) {
  // The pixels are static data of the executable: no copy, no free.
  seams::GObjectPtr<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_data(icon.rgba, GDK_COLORSPACE_RGB, TRUE, 8, icon.width,
                                                               icon.height, icon.width * 4, nullptr, nullptr));
  gtk_window_set_icon(window, pixbuf.get());
}

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer data) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  auto* opener = static_cast<seams::Opener*>(data);
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string target = uri ? uri : "";
  // WebKitGTK 2.50 reports sub-frame navigations here too and does not say
  // which frame. Frames may hold about:, data: and the app's blob: URLs; a
  // top frame cannot go to data: (the engine refuses that itself).
  if (target.starts_with("blob:" + std::string(config::kAppOrigin) + "/") || target.starts_with("about:") ||
      target.starts_with("data:")) {
    return FALSE;
  }
  switch (decide_top_frame_navigation(target, config::kAppOrigin)) {
    case NavigationVerdict::kAllow:
      return FALSE;
    case NavigationVerdict::kHandToOpener:
      // Only what the user followed opens outside; a script or frame
      // navigating by itself is just stopped.
      if (webkit_navigation_action_get_navigation_type(action) == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED ||
          webkit_navigation_action_is_user_gesture(action)) {
        opener->open_url(target);
      }
      break;
    case NavigationVerdict::kRefuse:
      break;
  }
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

gboolean on_print(WebKitWebView*, WebKitPrintOperation* operation, gpointer data) {
  return static_cast<seams::PagePrinter*>(data)->print_frame(operation);
}

}  // namespace

MainWindow create_main_window(const config::WindowSettings& settings, const config::WindowIcon& icon,
                              const WebViewOptions& options) {
  MainWindow main;
  main.window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(main.window);
  gtk_window_set_title(window, settings.title.c_str());
  gtk_window_set_default_size(window, static_cast<int>(settings.width), static_cast<int>(settings.height));
  GdkGeometry hints{};
  hints.min_width = static_cast<int>(settings.min_width);
  hints.min_height = static_cast<int>(settings.min_height);
  gtk_window_set_geometry_hints(window, nullptr, &hints, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(window, settings.resizable);
  gtk_window_set_decorated(window, settings.decorations);
  gtk_window_set_deletable(window, settings.closable);
  gtk_window_set_skip_taskbar_hint(window, settings.skip_taskbar);
  gtk_window_set_keep_above(window, settings.always_on_top);
  gtk_window_set_keep_below(window, settings.always_on_bottom);
  gtk_window_set_accept_focus(window, settings.focus);
  set_icon(window, icon);

  main.view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", options.context,
                                           "user-content-manager", options.content_manager,
                                           "is-controlled-by-automation", options.controlled_by_automation,
                                           nullptr));
  WebKitSettings* web_settings = webkit_web_view_get_settings(main.view);
  webkit_settings_set_enable_javascript(web_settings, settings.javascript);
  // WebKitGTK 2.50 paints nothing through accelerated compositing on a
  // display without a GPU (plain Xvfb); software painting works everywhere.
  webkit_settings_set_hardware_acceleration_policy(web_settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  gtk_container_add(GTK_CONTAINER(main.window), GTK_WIDGET(main.view));
  return main;
}

void guard_navigation(WebKitWebView* view, seams::Opener& opener) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), &opener);
}

void route_printing(WebKitWebView* view, seams::PagePrinter& printer) {
  g_signal_connect(view, "print", G_CALLBACK(on_print), &printer);
}

}  // namespace qmh::app
