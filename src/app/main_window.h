#pragma once
// The window `main` and its web view, made from the window settings.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "config/app_settings.h"
#include "config/default_window_icon.h"
#include "seams/page_printer.h"

namespace qmh::app {

struct MainWindow {
  GtkWidget* window = nullptr;
  WebKitWebView* view = nullptr;
};

struct WebViewOptions {
  WebKitWebContext* context = nullptr;
  WebKitUserContentManager* content_manager = nullptr;
  bool controlled_by_automation = false;
};

MainWindow create_main_window(const config::WindowSettings& settings, const config::WindowIcon& icon,
                              const WebViewOptions& options);

// A frame's window.print() goes to `printer`, as the page's print operation does.
void route_printing(WebKitWebView* view, seams::PagePrinter& printer);

}  // namespace qmh::app
