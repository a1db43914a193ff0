#include <glib.h>

#include "seams/process_restart.h"

namespace qmh::seams {

namespace {

class SelfRestart : public ProcessRestart {
 public:
  explicit SelfRestart(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

  Status start_again() override {
    // /proc/self/exe is this very executable even if it was started by a
    // relative path from another working directory.
    // With FILE_AND_ARGV_ZERO the first entry is the file to run and the
    // rest is the new process's own argument vector.
    std::string executable = "/proc/self/exe";
    std::vector<gchar*> argv{executable.data()};
    for (auto& argument : arguments_) argv.push_back(argument.data());
    if (arguments_.empty()) argv.push_back(executable.data());
    argv.push_back(nullptr);
    GError* error = nullptr;
    if (!g_spawn_async(nullptr, argv.data(), nullptr,
                       static_cast<GSpawnFlags>(G_SPAWN_FILE_AND_ARGV_ZERO | G_SPAWN_LEAVE_DESCRIPTORS_OPEN),
                       nullptr, nullptr, nullptr, &error)) {
      std::string text = error ? error->message : "restart failed";
      g_clear_error(&error);
      return fail(text);
    }
    return done();
  }

 private:
  std::vector<std::string> arguments_;
};

}  // namespace

std::unique_ptr<ProcessRestart> make_process_restart(std::vector<std::string> arguments) {
  return std::make_unique<SelfRestart>(std::move(arguments));
}

}  // namespace qmh::seams
