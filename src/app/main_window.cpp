/*
 * Builds the top-level window with a web view inside it, and connects the view's print signal to a
 * printer. The window is returned without being shown, so that step is left to the caller.
 */
#include "app/main_window.h"

#include "seams/gobject_ptr.h"

namespace qmh::app {

namespace {

void set_icon(GtkWindow* window, const config::WindowIcon& icon) {
  // The pixels are static data of the executable: no copy, no free.
  seams::GObjectPtr<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_data(icon.rgba, GDK_COLORSPACE_RGB, TRUE, 8, icon.width,
                                                               icon.height, icon.width * 4, nullptr, nullptr));
  // The window takes its own reference, so the local one may end here.
  gtk_window_set_icon(window, pixbuf.get());
}

// The printer's return value goes back to WebKit, where TRUE stops its own print dialog.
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
  // The flag names the minimum size as the only valid hint, so the zeros in the other fields are
  // ignored.
  gtk_window_set_geometry_hints(window, nullptr, &hints, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(window, settings.resizable);
  gtk_window_set_decorated(window, settings.decorations);
  gtk_window_set_deletable(window, settings.closable);
  gtk_window_set_skip_taskbar_hint(window, settings.skip_taskbar);
  gtk_window_set_keep_above(window, settings.always_on_top);
  gtk_window_set_keep_below(window, settings.always_on_bottom);
  gtk_window_set_accept_focus(window, settings.focus);
  set_icon(window, icon);

  // These properties can be set only during construction, so the view is made with g_object_new.
  main.view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", options.context,
                                           "user-content-manager", options.content_manager,
                                           "is-controlled-by-automation", options.controlled_by_automation,
                                           nullptr));
  WebKitSettings* web_settings = webkit_web_view_get_settings(main.view);
  webkit_settings_set_enable_javascript(web_settings, settings.javascript);
  // WebKitGTK 2.50 paints nothing through accelerated compositing on a
  // display without a GPU (plain Xvfb); software painting works everywhere.
  webkit_settings_set_hardware_acceleration_policy(web_settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  // The new view has a floating reference, which the container takes over: the window now keeps
  // the view alive.
  gtk_container_add(GTK_CONTAINER(main.window), GTK_WIDGET(main.view));
  return main;
}

// The signal keeps the printer's bare address, so the printer must outlive the connection.
void route_printing(WebKitWebView* view, seams::PagePrinter& printer) {
  g_signal_connect(view, "print", G_CALLBACK(on_print), &printer);
}

}  // namespace qmh::app
