#include <webkit2/webkit2.h>

#include "seams/gobject_ptr.h"
#include "seams/page_printer.h"

namespace qmh::seams {

void DialogPagePrinter::print_page(WebKitWebView* view) {
  GObjectPtr<WebKitPrintOperation> operation(webkit_print_operation_new(view));
  GtkWidget* toplevel = gtk_widget_get_toplevel(GTK_WIDGET(view));
  // WebKit keeps its own reference while the job runs.
  webkit_print_operation_run_dialog(operation.get(), GTK_IS_WINDOW(toplevel) ? GTK_WINDOW(toplevel) : nullptr);
}

bool DialogPagePrinter::print_frame(WebKitPrintOperation*) { return false; }

}  // namespace qmh::seams
