/*
 * Ties the bridge's command interface to the free functions that do the work. Those functions take
 * their clock, pause and log stream as parameters, and here they get the system clock, a real
 * sleep and standard output. The commands hold no state beyond the three shared seams.
 */
#include "commands/native_commands.h"

#include <iostream>
#include <thread>

#include "commands/csv_report.h"
#include "commands/label_printing.h"
#include "commands/pdf_printing.h"

namespace qmh::commands {
namespace {

class Commands : public bridge::NativeCommands {
 public:
  Commands(seams::KnownFolders& folders, seams::LabelPrinter& printer, seams::ChildProcessRunner& processes)
      : folders_(folders), printer_(printer), processes_(processes) {}

  Result<bridge::PrintLabelsResult> print_labels(const std::vector<std::string>& paths) override {
    // The namespace has to be spelled out: inside the class the bare name finds the member, which
    // hides the free function. The sleep blocks the calling thread after each printed label.
    return commands::print_labels(paths, folders_, printer_,
                                  [](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); });
  }
  Result<bridge::SaveCsvResult> save_csv_to_downloads(bridge::AppHandle, const std::string& filename,
                                                      const std::string& contents) override {
    return commands::save_csv_to_downloads(folders_, filename, contents, std::cout,
                                           [] { return std::chrono::system_clock::now(); });
  }
  Status print_pdf(const std::string& path) override { return commands::print_pdf(path, folders_, processes_); }

 private:
  // References, not owners: the three objects must outlive the commands built on them.
  seams::KnownFolders& folders_;
  seams::LabelPrinter& printer_;
  seams::ChildProcessRunner& processes_;
};

}  // namespace

std::unique_ptr<bridge::NativeCommands> make_native_commands(seams::KnownFolders& folders,
                                                             seams::LabelPrinter& printer,
                                                             seams::ChildProcessRunner& processes) {
  return std::make_unique<Commands>(folders, printer, processes);
}

}  // namespace qmh::commands
