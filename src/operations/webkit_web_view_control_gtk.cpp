#include "operations/webkit_web_view_control.h"

namespace qmh::operations {

void WebKitWebViewControl::set_zoom(double factor) { webkit_web_view_set_zoom_level(view_, factor); }

void WebKitWebViewControl::print() {
  WebKitPrintOperation* operation = webkit_print_operation_new(view_);
  GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(view_));
  webkit_print_operation_run_dialog(operation, GTK_IS_WINDOW(toplevel) ? GTK_WINDOW(toplevel) : nullptr);
  g_object_unref(operation);
}

}  // namespace qmh::operations
