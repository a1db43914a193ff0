/*
 * Gives the GTK window and its web view one theme's background and repaints both when the page
 * reports another theme. The view takes the colour directly, the window through a CSS provider
 * stored on it. A reported name is parsed first; an unknown or unchanged theme stops there, and a
 * new one is painted and then written to the file.
 */
#include "app/theme_glue.h"

#include <cstdio>
#include <string>

#include "app/page_scripts.h"
#include "app/world_messages.h"

namespace qmh::app {

namespace {

// One provider per window, its rule replaced on each change.
GtkCssProvider* window_css(GtkWidget* window) {
  constexpr const char* kKey = "qmh-theme-css";
  if (auto* provider = static_cast<GtkCssProvider*>(g_object_get_data(G_OBJECT(window), kKey))) return provider;
  GtkCssProvider* provider = gtk_css_provider_new();
  // The window's data owns the reference from gtk_css_provider_new() and drops it with the window.
  g_object_set_data_full(G_OBJECT(window), kKey, provider, g_object_unref);
  gtk_style_context_add_provider(gtk_widget_get_style_context(window), GTK_STYLE_PROVIDER(provider),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  return provider;
}

}  // namespace

void paint_theme_background(GtkWidget* window, WebKitWebView* view, PageTheme theme) {
  const Rgb rgb = theme_background(theme);
  // GdkRGBA channels run from 0 to 1, so 255 becomes 1.0.
  const GdkRGBA colour{rgb.red / 255.0, rgb.green / 255.0, rgb.blue / 255.0, 1.0};
  webkit_web_view_set_background_color(view, &colour);
  char css[64];
  std::snprintf(css, sizeof css, "window { background-color: #%02x%02x%02x; }", rgb.red, rgb.green, rgb.blue);
  gtk_css_provider_load_from_data(window_css(window), css, -1, nullptr);
}

void follow_page_theme(GtkWidget* window, WebKitWebView* view, WebKitUserContentManager* content_manager,
                       std::filesystem::path file, PageTheme painted) {
  // The receiver borrows window and view, so both must live as long as messages can arrive. `kept`
  // starts as the painted theme, so a first report of that theme writes nothing.
  receive_world_messages(content_manager, kPageThemeHandler,
                         [window, view, file = std::move(file), kept = painted](const std::string& name) mutable {
                           const std::optional<PageTheme> theme = parse_page_theme(name);
                           if (!theme || *theme == kept) return;
                           kept = *theme;
                           paint_theme_background(window, view, *theme);
                           remember_theme(file, *theme);
                         });
}

}  // namespace qmh::app
