#pragma once
// Test host: input events made the way the display server delivers them,
// so the page sees a trusted click with a user gesture.
#include <gtk/gtk.h>

namespace qmh::app {

void click_like_the_user(GtkWidget* widget, double x, double y, GdkModifierType modifiers);

}  // namespace qmh::app
