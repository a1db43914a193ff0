#include "app/reveal_view.h"

#include <gtk/gtk.h>

namespace qmh::app {
namespace {

// A view shown at once is painted blank and drawn by the window while the
// engine asks this thread for the page document, which then waits for that
// frame. A load that fails still finishes, so the view never stays hidden.
void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  if (event != WEBKIT_LOAD_COMMITTED && event != WEBKIT_LOAD_FINISHED) return;
  g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(on_load_changed), nullptr);
  gtk_widget_show(GTK_WIDGET(view));
  // Shown after the window, the view would not get the focus a window gives its first child.
  gtk_widget_grab_focus(GTK_WIDGET(view));
}

}  // namespace

void reveal_view_on_first_commit(WebKitWebView* view) {
  gtk_widget_set_no_show_all(GTK_WIDGET(view), TRUE);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
}

}  // namespace qmh::app
