#pragma once
// The window and its web view in the page's theme: painted in the
// remembered theme's background before the page loads, and following the
// theme the page applies afterwards.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>

#include "app/page_theme.h"

namespace qmh::app {

void paint_theme_background(GtkWidget* window, WebKitWebView* view, PageTheme theme);

// The relay script reports each theme the top frame applies; a new one is
// painted and kept in `file` for the next start. `painted` is the theme
// the window starts in. Call before the page loads.
void follow_page_theme(GtkWidget* window, WebKitWebView* view, WebKitUserContentManager* content_manager,
                       std::filesystem::path file, PageTheme painted);

}  // namespace qmh::app
