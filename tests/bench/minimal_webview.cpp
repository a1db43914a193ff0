// The yardstick for the host's start-up: a window with a bare web view
// loading one small page, nothing else. Prints "milestone load-finished
// <epoch ms>" and ends once the page has loaded.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <cstdio>

namespace {

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  using namespace std::chrono;
  std::printf("milestone load-finished %lld\n",
              static_cast<long long>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()));
  std::fflush(stdout);
  gtk_main_quit();
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 800);
  WebKitWebView* view = WEBKIT_WEB_VIEW(webkit_web_view_new());
  // As the host does: software painting, which plain Xvfb needs.
  webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(view),
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
  webkit_web_view_load_html(view, "<!doctype html><title>minimal</title><p>minimal</p>", "about:blank");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
