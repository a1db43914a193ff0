/*
 * Hooks the window's realize signal, then its frame clock's after-paint, and reads one pixel back
 * from the painted window to print its colour.
 */
#include "app/test_host/first_frame_probe.h"

#include <cstdio>

#include "seams/gobject_ptr.h"

namespace qmh::app {
namespace {

void on_after_paint(GdkFrameClock* clock, gpointer data) {
  auto* window = static_cast<GtkWidget*>(data);
  // Disconnecting first makes this run once; the function and data must match the connected pair.
  g_signal_handlers_disconnect_by_func(clock, reinterpret_cast<gpointer>(on_after_paint), data);
  GdkWindow* surface = gtk_widget_get_window(window);
  const int x = gdk_window_get_width(surface) / 2;
  const int y = gdk_window_get_height(surface) / 2;
  seams::GObjectPtr<GdkPixbuf> pixel(gdk_pixbuf_get_from_window(surface, x, y, 1, 1));
  if (!pixel) return;
  const guchar* rgb = gdk_pixbuf_get_pixels(pixel.get());
  std::printf("first-frame #%02x%02x%02x\n", rgb[0], rgb[1], rgb[2]);
  std::fflush(stdout);
}

// The frame clock comes with realization, so the paint handler is connected here.
void on_realize(GtkWidget* window, gpointer) {
  g_signal_connect(gtk_widget_get_frame_clock(window), "after-paint", G_CALLBACK(on_after_paint), window);
}

}  // namespace

void probe_first_frame(GtkWidget* window) { g_signal_connect(window, "realize", G_CALLBACK(on_realize), nullptr); }

}  // namespace qmh::app
