/*
 * Wraps a set of native commands in a decorator that sleeps on the calling thread before it passes
 * a print call on, and reads the length of that pause from the command line. Saving a CSV is
 * passed on at once.
 */
#include "app/test_host/slow_commands.h"

#include <charconv>
#include <thread>

namespace qmh::app {
namespace {

class SlowPrinting : public bridge::NativeCommands {
 public:
  SlowPrinting(std::unique_ptr<bridge::NativeCommands> commands, std::chrono::milliseconds pause)
      : commands_(std::move(commands)), pause_(pause) {}

  Result<bridge::PrintLabelsResult> print_labels(const std::vector<std::string>& paths) override {
    // One pause for the whole call, however many paths it carries.
    std::this_thread::sleep_for(pause_);
    return commands_->print_labels(paths);
  }
  Result<bridge::SaveCsvResult> save_csv_to_downloads(bridge::AppHandle app, const std::string& filename,
                                                      const std::string& contents) override {
    return commands_->save_csv_to_downloads(app, filename, contents);
  }
  Status print_pdf(const std::string& path) override {
    std::this_thread::sleep_for(pause_);
    return commands_->print_pdf(path);
  }

 private:
  std::unique_ptr<bridge::NativeCommands> commands_;
  std::chrono::milliseconds pause_;
};

}  // namespace

std::optional<std::chrono::milliseconds> read_slow_print_switch(std::string_view argument) {
  constexpr std::string_view kSwitch = "--test-slow-print=";
  if (!argument.starts_with(kSwitch)) return std::nullopt;
  argument.remove_prefix(kSwitch.size());
  unsigned ms = 0;
  auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), ms);
  // The whole rest must be one unsigned number: "250" gives 250 ms, while "250ms" stops at the m
  // and, like "", "-5" or an overflowing number, gives nullopt.
  if (error != std::errc() || end != argument.data() + argument.size()) return std::nullopt;
  return std::chrono::milliseconds(ms);
}

std::unique_ptr<bridge::NativeCommands> slowed_printing(std::unique_ptr<bridge::NativeCommands> commands,
                                                        std::chrono::milliseconds pause) {
  return std::make_unique<SlowPrinting>(std::move(commands), pause);
}

}  // namespace qmh::app
