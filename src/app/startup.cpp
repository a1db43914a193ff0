/*
 * Brings the host up, runs the GTK main loop and ends the process. run() is one ordered sequence:
 * the context is built on a second thread while GTK starts, then the services are made and
 * registered with the router, the web context and the content manager, and only then does the page
 * load and the window show. The objects are locals of run() that hold references to one another,
 * and they stay alive because the process leaves through _Exit. A restart request only sets a flag
 * and ends the loop; the restart itself follows once the loop has returned.
 */
#include "app/startup.h"

#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/asset_schemes.h"
#include "app/body_scheme.h"
#include "app/generated_context.h"
#include "app/main_loop.h"
#include "app/main_window.h"
#include "app/navigation_guard.h"
#include "app/own_arguments.h"
#include "app/reveal_view.h"
#include "app/setup_hook.h"
#include "app/theme_glue.h"
#include "seams/gobject_ptr.h"
#include "seams/process_restart.h"
#include "config/app_origin.h"
#include "app/host_services.h"
#include "capability/gate.h"
#include "capability/picked_files.h"
#include "catalogue/catalogue_operations.h"
#include "session/session_operations.h"
#include "operations/register_host_operations.h"
#include "updater/updater_operations.h"

namespace qmh::app {

namespace {

// In bytes, 8388608. The error text in start_context_thread names the same size, so change both
// together.
constexpr std::size_t kContextStackSize = 8 * 1024 * 1024;

// Set by request_restart() and read by run() after gtk_main() has returned.
bool g_restart_requested = false;

// _Exit runs no destructors or exit handlers, so this may be called while the context thread is
// still working; it need not be joined first.
[[noreturn]] void fail_start(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
  std::_Exit(kExitFailedStart);
}

// Shared by the two threads without a lock: the main thread fills it before the thread starts and
// looks at `context` only after the join. It must outlive the thread, which holds just its
// address.
struct ContextJob {
  const assets::EmbeddedAssetTable* assets;
  bool fail;
  std::unique_ptr<GeneratedContext> context;
};

void* context_thread_entry(void* data) {
  auto* job = static_cast<ContextJob*>(data);
  if (job->fail) {
    std::fprintf(stderr, "context thread: building the application context failed (requested by the test build)\n");
    return nullptr;
  }
  job->context = std::make_unique<GeneratedContext>(build_generated_context(*job->assets));
  // The returned pointer is only a mark of success; the context itself travels in the job. Null
  // tells join_context_thread that the build failed.
  return job;
}

// The context is built on its own thread, beside the display's and GTK's start on the main thread.
pthread_t start_context_thread(ContextJob& job) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kContextStackSize);
  pthread_t thread;
  int error = pthread_create(&thread, &attributes, context_thread_entry, &job);
  pthread_attr_destroy(&attributes);
  // pthread functions return the error number instead of setting errno, so strerror gets the
  // returned value.
  if (error != 0) fail_start(std::string("unable to create thread with 8MiB stack: ") + std::strerror(error));
  // Linux allows 15 characters for a thread name; a longer one would be refused.
  pthread_setname_np(thread, "qmh-context");
  return thread;
}

GeneratedContext join_context_thread(pthread_t thread, ContextJob& job) {
  void* result = nullptr;
  // Waits until the build is over, which also makes the thread's write to job.context visible
  // here.
  pthread_join(thread, &result);
  if (result == nullptr || !job.context) {
    fail_start("error: the generated application context failed during its creation");
  }
  return std::move(*job.context);
}

// Reports each load that finishes, not just the first, and WebKit also ends a failed load with
// this event.
void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  auto* milestone = static_cast<std::function<void(std::string_view)>*>(data);
  if (event == WEBKIT_LOAD_FINISHED && *milestone) (*milestone)("load-finished");
}

// The automation session gets the app's existing view instead of a new one, so a driver works on
// the real window.
WebKitWebView* on_automation_create_web_view(WebKitAutomationSession*, gpointer view) {
  return WEBKIT_WEB_VIEW(view);
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer view) {
  seams::GlibPtr<WebKitApplicationInfo, webkit_application_info_unref> info(webkit_application_info_new());
  webkit_application_info_set_name(info.get(), "QMH");
  webkit_application_info_set_version(info.get(), 0, 5, 0);
  webkit_automation_session_set_application_info(session, info.get());
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_web_view), view);
}

// The profile (local storage, cookies, caches) lives per user under the
// XDG folders, named by the application identifier, and survives restarts.
seams::GObjectPtr<WebKitWebContext> create_web_context(const std::string& identifier) {
  // The trailing nullptr ends the variable argument list; g_build_filename would read past its
  // arguments without it.
  seams::GCharPtr data_dir(g_build_filename(g_get_user_data_dir(), identifier.c_str(), nullptr));
  seams::GCharPtr cache_dir(g_build_filename(g_get_user_cache_dir(), identifier.c_str(), nullptr));
  seams::GObjectPtr<WebKitWebsiteDataManager> data(WEBKIT_WEBSITE_DATA_MANAGER(webkit_website_data_manager_new(
      "base-data-directory", data_dir.get(), "base-cache-directory", cache_dir.get(), nullptr)));
  return seams::GObjectPtr<WebKitWebContext>(webkit_web_context_new_with_website_data_manager(data.get()));
}

void on_window_destroyed(GtkWidget*, gpointer) { gtk_main_quit(); }

// Once an update installer has started, the loop ends and the process exits 0.
void end_after_install() {
  run_on_main_loop([] { gtk_main_quit(); });
}

}  // namespace

// Needs the main loop to be running. The restart waits until run() has ended the child processes.
void request_restart() {
  g_restart_requested = true;
  gtk_main_quit();
}

void run(HostParts& parts, const StartOptions& options) {
  // Diagnostics to a closed stdout or stderr must never end the process.
  std::signal(SIGPIPE, SIG_IGN);

  // The bridge gets the router while it is still empty. The gate and the operations are added
  // further down, before the page that calls them is loaded.
  bridge::HostOperationRouter operations;
  BridgeGlue bridge(*parts.commands, operations);
  if (options.extra_commands) bridge.set_extra_commands(options.extra_commands);

  ContextJob context_job{&assets::embedded_asset_table(), options.fail_context, nullptr};
  const pthread_t context_thread = start_context_thread(context_job);
  // Unlike gtk_init, the _check form returns false when no display opens, so the message and the
  // exit code stay the host's own.
  if (!gtk_init_check(nullptr, nullptr)) {
    fail_start("error while running application: the display could not be opened");
  }
  GeneratedContext context = join_context_thread(context_thread, context_job);
  http::ClientOptions http_options = http::default_client_options();
  // Must come before the gate is made, which is built from the adjusted capabilities.
  if (options.adjust_capabilities) options.adjust_capabilities(context.capabilities, http_options);
  operations.set_gate(capability::make_gate(context.capabilities));
  capability::PickedFiles picked_files;
  // A copy, so the adjustment below leaves context.settings as it was.
  nlohmann::ordered_json updater_settings = context.settings.plugins.at("updater");
  if (options.adjust_updater_settings) options.adjust_updater_settings(updater_settings);
  // Read once: the updater passes them to an installer, a restart reuses them.
  const std::vector<std::string> arguments = own_arguments();
  auto updater_config = updater::read_updater_config(updater_settings, context.package, arguments);
  if (!updater_config) fail_start("error while running application: updater: " + updater_config.error());
  // Takes its options from http_options, so it has to stand above the HostServices line, which
  // moves them away.
  http::HttpClient updater_http(updater::updater_client_options(http_options));

  seams::GObjectPtr<WebKitWebContext> web_context = create_web_context(context.settings.identifier);
  if (options.automation) webkit_web_context_set_automation_allowed(web_context.get(), TRUE);
  auto temp_dir = parts.folders->temp_dir();
  if (!temp_dir) fail_start("Failed to setup app: " + temp_dir.error());
  register_asset_schemes(web_context.get(), *context.assets, *temp_dir, picked_files.predicate());

  seams::GObjectPtr<WebKitUserContentManager> content_manager(webkit_user_content_manager_new());
  // The content manager is handed over when the view is created, so the bridge is installed on it
  // first and learns of the view afterwards through set_web_view.
  bridge.install(content_manager.get());

  // Needs at least one window in the settings; front() on an empty list is undefined.
  const config::WindowSettings& settings = context.settings.windows.front();
  MainWindow main = create_main_window(settings, *context.default_window_icon,
                                       {web_context.get(), content_manager.get(), options.automation});
  if (!main.window || !main.view) fail_start("Failed to setup app: the window main could not be created");
  bridge.set_web_view(main.view);
  const std::filesystem::path theme_file =
      remembered_theme_file(g_get_user_config_dir(), context.settings.identifier);
  const PageTheme theme = read_remembered_theme(theme_file);
  // Painted with the remembered theme before anything is shown; follow_page_theme then gets the
  // same theme and file to go on from.
  paint_theme_background(main.window, main.view, theme);
  follow_page_theme(main.window, main.view, content_manager.get(), theme_file, theme);
  seams::DialogPagePrinter printer;
  route_printing(main.view, printer);
  HostServices services(context, main, bridge, picked_files, *parts.folders, *parts.opener, std::move(http_options),
                        options.save_dialog, printer);
  operations::register_host_operations(operations, services.operations());
  register_body_scheme(web_context.get(), services.resources());
  catalogue::CatalogueSettings catalogue_settings = catalogue::build_catalogue_settings();
  if (options.adjust_catalogue_settings) options.adjust_catalogue_settings(catalogue_settings);
  catalogue::register_catalogue_operations(operations, services.operations().http_client, context.capabilities,
                                           std::move(catalogue_settings));
  session::TokenFile session_tokens(session::session_token_file(g_get_user_data_dir(), context.settings.identifier));
  session::register_session_operations(operations, session_tokens);
  updater::UpdaterServices updater{.config = *updater_config,
                                   .http_client = updater_http,
                                   .resources = services.operations().resources,
                                   .channels = bridge,
                                   .folders = *parts.folders,
                                   .installer = *parts.installer,
                                   .end_process = end_after_install};
  updater::register_updater_operations(operations, updater);
  // Its signal handlers have to be connected before the load below, or the first navigation would
  // pass without them.
  guard_navigation(main.view, content_manager.get(), *parts.opener);
  if (options.automation) g_signal_connect(web_context.get(), "automation-started", G_CALLBACK(on_automation_started), main.view);

  // The signal handler keeps a raw pointer to this function object, so it lives on the heap in a
  // local that lasts through gtk_main().
  auto milestone = std::make_unique<std::function<void(std::string_view)>>(options.milestone);
  if (options.milestone) {
    g_signal_connect(main.view, "load-changed", G_CALLBACK(on_load_changed), milestone.get());
    bridge.set_first_message_observer([m = options.milestone] { m("first-bridge-message"); });
  }
  // Runs after all operations are registered and before the load, so the hook sees a complete
  // bridge and a view that this function has not yet sent anywhere.
  if (options.window_created) options.window_created(main.window, main.view, bridge);
  g_signal_connect(main.window, "destroy", G_CALLBACK(on_window_destroyed), nullptr);

  // Plain joining of text: an empty start_path gives the start URL itself.
  std::string start = std::string(config::kAppStartUrl) + options.start_path;
  // Comes before the load, so the commit is not missed, and before gtk_widget_show_all, which
  // would otherwise show the view at once.
  reveal_view_on_first_commit(main.view);
  webkit_web_view_load_uri(main.view, start.c_str());
  gtk_widget_show_all(main.window);
  if (options.milestone) options.milestone("window-shown");
  if (auto ready = setup_hook(); !ready) fail_start("Failed to setup app: " + ready.error());

  // Blocks until gtk_main_quit is called: by the window's destruction, by request_restart() or
  // after an installer has started.
  gtk_main();

  // A print program still running would outlive the window otherwise.
  parts.processes->end_all();
  // Starts again with the arguments read at start-up, and only after the children have been ended.
  if (g_restart_requested) seams::make_process_restart(arguments)->start_again();
  // _Exit need not write out buffered output, so stdout is flushed by hand. The locals above are
  // not destroyed.
  std::fflush(stdout);
  std::_Exit(0);
}

}  // namespace qmh::app
