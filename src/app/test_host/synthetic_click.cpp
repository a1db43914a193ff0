/*
 * Builds GDK events by hand and puts them through GTK's own dispatch, as a motion, a press and a
 * release at one point. The widget must be realized, since its GdkWindow receives them.
 */
#include "app/test_host/synthetic_click.h"

namespace qmh::app {
namespace {

void deliver(GtkWidget* widget, GdkEventType type, double x, double y, GdkModifierType modifiers) {
  GdkWindow* window = gtk_widget_get_window(widget);
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(window)));
  GdkEvent* event = gdk_event_new(type);
  if (type == GDK_MOTION_NOTIFY) {
    // gdk_event_free drops the event's window reference, so the event needs one of its own.
    event->motion.window = GDK_WINDOW(g_object_ref(window));
    event->motion.x = x;
    event->motion.y = y;
    event->motion.state = modifiers;
    event->motion.time = GDK_CURRENT_TIME;
  } else {
    event->button.window = GDK_WINDOW(g_object_ref(window));
    event->button.x = x;
    event->button.y = y;
    event->button.button = 1;
    // The state tells what was held before the event, so only the release carries the button 1
    // mask.
    event->button.state = modifiers | (type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0);
    event->button.time = GDK_CURRENT_TIME;
  }
  gdk_event_set_device(event, pointer);
  gtk_main_do_event(event);
  gdk_event_free(event);
}

}  // namespace

void click_like_the_user(GtkWidget* widget, double x, double y, GdkModifierType modifiers) {
  deliver(widget, GDK_MOTION_NOTIFY, x, y, modifiers);
  deliver(widget, GDK_BUTTON_PRESS, x, y, modifiers);
  deliver(widget, GDK_BUTTON_RELEASE, x, y, modifiers);
}

}  // namespace qmh::app
