// The test variant of the host: the real window, schemes and bridge, with
// a recording opener, a few test-only commands and switches. Never shipped.
#include <gtk/gtk.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/startup.h"
#include "app/test_host/first_frame_probe.h"
#include "app/test_host/main_loop_probe.h"
#include "app/test_host/slow_commands.h"
#include "app/test_host/synthetic_click.h"
#include "app/test_host/test_switches_capability.h"
#include "app/test_host/test_switches_catalogue.h"
#include "app/test_host/test_switches_updater.h"
#include "commands/native_commands.h"
#include "seams/child_process.h"
#include "seams/known_folders.h"
#include "seams/label_printer.h"

namespace {

using qmh::app::Respond;

// State shared by the start-up callbacks, the signal handler and the page's test commands. The
// window, view and channels stay null until window_created has run, so the commands that use them
// must come after it.
struct TestHost {
  qmh::seams::RealKnownFolders folders;
  qmh::seams::CupsLabelPrinter printer;
  qmh::seams::RealChildProcessRunner processes;
  qmh::seams::FakeOpener opener;
  GtkWidget* window = nullptr;
  WebKitWebView* view = nullptr;
  // The top frame's loads as the engine reports them: what the page cannot
  // see once it has been replaced.
  nlohmann::json top_frame_loads = nlohmann::json::array();
  qmh::bridge::ChannelSender* channels = nullptr;
  qmh::app::MainLoopProbe main_loop;

  bool answer(const std::string& name, const nlohmann::json& args, const Respond& respond);
};

// Wall-clock time rather than steady time, so that a milestone can be compared with times taken in
// another process.
long long epoch_ms() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Compares the name with each test command in turn. A match is answered through respond and
// returns true, except test_report, which ends the process; false means that nothing was answered
// and the name is not a test command.
bool TestHost::answer(const std::string& name, const nlohmann::json& args, const Respond& respond) {
  if (name == "test_report") {
    const bool ok = args.value("ok", false);
    std::printf("host-test %s: %s\n", ok ? "PASS" : "FAIL", args.value("detail", std::string()).c_str());
    std::fflush(stdout);
    // _Exit skips destructors and exit handlers and need not write out buffered output, hence the
    // flush before it. The exit code carries the verdict: 0 for a pass, 1 for a failure or a
    // missing "ok".
    std::_Exit(ok ? 0 : 1);
  }
  if (name == "test_env") {
    auto temp = folders.temp_dir();
    auto downloads = folders.downloads_dir();
    // A folder that could not be determined is reported as an empty string, so both keys are
    // present in the answer.
    respond(nlohmann::json{{"tempDir", temp ? temp->string() : ""},
                           {"downloadsDir", downloads ? downloads->string() : ""}}
                .dump());
    return true;
  }
  if (name == "test_window_state") {
    GtkWindow* w = GTK_WINDOW(window);
    int width = 0, height = 0;
    gtk_window_get_size(w, &width, &height);
    respond(nlohmann::json{{"title", gtk_window_get_title(w)},
                           {"width", width},
                           {"height", height},
                           {"resizable", static_cast<bool>(gtk_window_get_resizable(w))},
                           {"decorated", static_cast<bool>(gtk_window_get_decorated(w))},
                           {"visible", static_cast<bool>(gtk_widget_get_visible(window))},
                           {"hasIcon", gtk_window_get_icon(w) != nullptr},
                           {"viewVisible", static_cast<bool>(gtk_widget_get_visible(GTK_WIDGET(view)))},
                           {"viewFocused", static_cast<bool>(gtk_widget_is_focus(GTK_WIDGET(view)))}}
                .dump());
    return true;
  }
  if (name == "test_resize_window") {
    gtk_window_resize(GTK_WINDOW(window), args.value("width", 0), args.value("height", 0));
    // The answer is finished JSON text, so a command without a result sends the literal null.
    respond(std::string("null"));
    return true;
  }
  if (name == "test_main_loop_restart") {
    main_loop.restart();
    respond(std::string("null"));
    return true;
  }
  if (name == "test_main_loop_longest_stall") {
    // A plain decimal count is already valid JSON and needs no dump.
    respond(std::to_string(main_loop.longest_stall().count()));
    return true;
  }
  if (name == "test_top_frame_loads") {
    respond(top_frame_loads.dump());
    return true;
  }
  if (name == "test_opener_calls") {
    nlohmann::json calls = nlohmann::json::array();
    for (const auto& call : opener.calls()) calls.push_back({{"kind", call.kind}, {"target", call.target}});
    respond(calls.dump());
    return true;
  }
  if (name == "test_channel_echo") {
    // Sends `count` numbered messages from a worker thread, as the
    // updater's progress does.
    const auto channel = args.value("channel", 0u);
    const int count = args.value("count", 0);
    // The detached thread outlives this call, so it copies the channel and count instead of
    // referring to args, and relies on the host object being static in main. Messages may reach
    // the page before, between or after the answer below. A count of 3 sends the indexes 0, 1 and
    // 2; zero or less sends nothing.
    std::thread([this, channel, count] {
      for (int i = 0; i < count; ++i) channels->send(channel, nlohmann::json{{"index", i}});
    }).detach();
    respond(std::string("null"));
    return true;
  }
  if (name == "test_click") {
    // A click of the main button at a point of the view, as the user makes it.
    qmh::app::click_like_the_user(GTK_WIDGET(view), args.value("x", 0.0), args.value("y", 0.0),
                                  args.value("alt", false) ? GDK_MOD1_MASK : GdkModifierType(0));
    respond(std::string("null"));
    return true;
  }
  if (name == "test_close_window") {
    // The answer goes out before the close is requested, while the page that waits for it is still
    // there.
    respond(std::string("null"));
    gtk_window_close(GTK_WINDOW(window));
    return true;
  }
  return false;
}

void record_top_frame_load(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  // Indexed by the WebKitLoadEvent value, so the order must stay that of the enum: 0 is started
  // and 3 is finished.
  static constexpr const char* kNames[] = {"started", "redirected", "committed", "finished"};
  const char* uri = webkit_web_view_get_uri(view);
  // The data pointer is the JSON array itself, not the host, and must match what is passed when
  // the signal is connected. A view without an address yet is recorded with an empty one.
  static_cast<nlohmann::json*>(data)->push_back({{"event", kNames[event]}, {"uri", uri ? uri : ""}});
}

// With the name "--test-page", the argument "--test-page=a/b" gives "a/b". Another switch and an
// empty value both give an empty string, so a caller cannot tell them apart. Searching backwards
// from position 0 tests the prefix only.
std::string switch_value(const std::string& argument, const std::string& name) {
  return argument.rfind(name + "=", 0) == 0 ? argument.substr(name.size() + 1) : std::string();
}

}  // namespace

int main(int argc, char** argv) {
  // These objects are static so that the lambdas below can use them without capturing, and so that
  // they outlast this function's frame.
  static TestHost host;
  static qmh::app::CapabilityTestSwitches capability;
  static qmh::app::UpdaterTestParts updater_parts;
  // Starts from the host's own settings; each switch then overwrites a single field.
  static qmh::catalogue::CatalogueSettings catalogue_settings = qmh::catalogue::build_catalogue_settings();
  qmh::app::StartOptions options;
  std::optional<std::chrono::milliseconds> slow_print;
  static bool probe_frame = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    // Each reader stores what it recognises and returns true, which ends the work on that
    // argument. One that no check recognises is passed over without a message.
    if (qmh::app::read_capability_test_switch(argument, capability)) continue;
    if (qmh::app::read_updater_test_switch(argument, updater_parts)) continue;
    if (qmh::app::read_catalogue_test_switch(argument, catalogue_settings)) continue;
    if (auto pause = qmh::app::read_slow_print_switch(argument)) slow_print = pause;
    if (argument == "--automation") options.automation = true;
    if (argument == "--test-first-frame") probe_frame = true;
    if (argument == "--test-fail-context") options.fail_context = true;
    // An empty value leaves the start path as it was.
    if (auto page = switch_value(argument, "--test-page"); !page.empty()) options.start_path = page;
    if (argument == "--test-milestones") {
      options.milestone = [](std::string_view name) {
        // A string_view need not end in a null character, so its length is passed as the
        // precision.
        std::printf("milestone %.*s %lld\n", static_cast<int>(name.size()), name.data(), epoch_ms());
        std::fflush(stdout);
      };
    }
  }
  options.extra_commands = [](const std::string& name, const nlohmann::json& args, Respond respond) {
    return host.answer(name, args, respond);
  };
  options.window_created = [](GtkWidget* window, WebKitWebView* view, qmh::bridge::ChannelSender& channels) {
    host.window = window;
    host.view = view;
    // The probe waits for the realize signal, so it has to be connected before the window is
    // realized.
    if (probe_frame) qmh::app::probe_first_frame(window);
    host.channels = &channels;
    g_signal_connect(view, "load-changed", G_CALLBACK(record_top_frame_load), &host.top_frame_loads);
    // Page console lines show up in the test's output.
    webkit_settings_set_enable_write_console_messages_to_stdout(webkit_web_view_get_settings(view), TRUE);
  };

  options.adjust_capabilities = [](qmh::capability::CapabilityTable& table, qmh::http::ClientOptions& http) {
    capability.apply(table, http);
  };
  // The static switches object keeps ownership; without the switch this is null. It is read after
  // the argument loop, because the loop is what creates the dialog.
  options.save_dialog = capability.save_dialog.get();
  // Replaces the settings as a whole, which loses nothing because the copy began as the host's
  // own.
  options.adjust_catalogue_settings = [](qmh::catalogue::CatalogueSettings& settings) { settings = catalogue_settings; };
  options.adjust_updater_settings = [](nlohmann::ordered_json& settings) {
    qmh::app::apply_updater_test_settings(updater_parts, settings);
  };

  auto commands = qmh::commands::make_native_commands(host.folders, host.printer, host.processes);
  // The wrapper takes over the real commands. This must happen before the parts are filled in, as
  // they keep a bare pointer to whatever commands holds then.
  if (slow_print) commands = qmh::app::slowed_printing(std::move(commands), *slow_print);
  qmh::seams::RealInstallerLaunch real_installer;
  // Filled by position, so the order must follow the fields of HostParts. The parts own nothing;
  // the locals they point to stay alive because run does not return.
  qmh::app::HostParts parts{commands.get(), &host.folders, &host.opener,
                            updater_parts.installer ? updater_parts.installer.get() : &real_installer,
                            &host.processes};
  qmh::app::run(parts, options);
}
