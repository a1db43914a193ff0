/*
 * Passes zoom straight to WebKitGTK and printing to the page printer.
 */
#include "operations/webkit_web_view_control.h"

namespace qmh::operations {

void WebKitWebViewControl::set_zoom(double factor) { webkit_web_view_set_zoom_level(view_, factor); }

void WebKitWebViewControl::print() { printer_.print_page(view_); }

}  // namespace qmh::operations
