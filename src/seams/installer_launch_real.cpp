#include <glib.h>

#include "seams/installer_launch.h"

namespace qmh::seams {

Status RealInstallerLaunch::launch(const InstallerCommand& command) {
  std::vector<std::string> argv_text{command.program};
  argv_text.insert(argv_text.end(), command.arguments.begin(), command.arguments.end());
  std::vector<gchar*> argv;
  for (auto& argument : argv_text) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const std::string directory = command.working_directory.string();
  // The spawn reports a failed exec itself, so a missing or unrunnable
  // installer is an error here and the host keeps running.
  GError* error = nullptr;
  const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDIN_FROM_DEV_NULL);
  if (!g_spawn_async(directory.empty() ? nullptr : directory.c_str(), argv.data(), nullptr, flags, nullptr,
                     nullptr, nullptr, &error)) {
    std::string text = error ? error->message : "the installer could not be started";
    g_clear_error(&error);
    return fail(text);
  }
  return done();
}

}  // namespace qmh::seams
