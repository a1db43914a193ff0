#pragma once
// Test-host switch --test-first-frame: once the window has painted its
// first frame, the colour at its centre is printed as
// "first-frame #rrggbb".
#include <gtk/gtk.h>

namespace qmh::app {

// Call before the window is shown.
void probe_first_frame(GtkWidget* window);

}  // namespace qmh::app
