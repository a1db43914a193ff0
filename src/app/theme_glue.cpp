#include "app/theme_glue.h"

#include <cstdio>
#include <string>

#include "app/page_scripts.h"
#include "seams/gobject_ptr.h"

namespace qmh::app {

namespace {

struct ThemeFollower {
  GtkWidget* window;
  WebKitWebView* view;
  std::filesystem::path file;
  PageTheme kept;
};

// One provider per window, its rule replaced on each change.
GtkCssProvider* window_css(GtkWidget* window) {
  constexpr const char* kKey = "qmh-theme-css";
  if (auto* provider = static_cast<GtkCssProvider*>(g_object_get_data(G_OBJECT(window), kKey))) return provider;
  GtkCssProvider* provider = gtk_css_provider_new();
  g_object_set_data_full(G_OBJECT(window), kKey, provider, g_object_unref);
  gtk_style_context_add_provider(gtk_widget_get_style_context(window), GTK_STYLE_PROVIDER(provider),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  return provider;
}

// The GTK 3 flavour of the signal hands a result wrapper, not the value.
void on_page_theme(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
  auto* follower = static_cast<ThemeFollower*>(data);
  seams::GCharPtr name(jsc_value_to_string(webkit_javascript_result_get_js_value(result)));
  const std::optional<PageTheme> theme = parse_page_theme(name ? name.get() : "");
  if (!theme || *theme == follower->kept) return;
  follower->kept = *theme;
  paint_theme_background(follower->window, follower->view, *theme);
  remember_theme(follower->file, *theme);
}

}  // namespace

void paint_theme_background(GtkWidget* window, WebKitWebView* view, PageTheme theme) {
  const Rgb rgb = theme_background(theme);
  const GdkRGBA colour{rgb.red / 255.0, rgb.green / 255.0, rgb.blue / 255.0, 1.0};
  webkit_web_view_set_background_color(view, &colour);
  char css[64];
  std::snprintf(css, sizeof css, "window { background-color: #%02x%02x%02x; }", rgb.red, rgb.green, rgb.blue);
  gtk_css_provider_load_from_data(window_css(window), css, -1, nullptr);
}

void follow_page_theme(GtkWidget* window, WebKitWebView* view, WebKitUserContentManager* content_manager,
                       std::filesystem::path file, PageTheme painted) {
  auto* follower = new ThemeFollower{window, view, std::move(file), painted};
  g_object_set_data_full(G_OBJECT(view), "qmh-theme-follower", follower,
                         [](gpointer data) { delete static_cast<ThemeFollower*>(data); });
  webkit_user_content_manager_register_script_message_handler_in_world(content_manager, kPageThemeHandler,
                                                                        kBridgeWorld);
  g_signal_connect(content_manager, (std::string("script-message-received::") + kPageThemeHandler).c_str(),
                   G_CALLBACK(on_page_theme), follower);
}

}  // namespace qmh::app
