#include "commands/native_commands.h"

namespace qmh::commands {
namespace {

class Commands : public bridge::NativeCommands {
 public:
  Result<bridge::PrintLabelsResult> print_labels(const std::vector<std::string>&) override {
    return fail("not built yet");
  }
  Result<bridge::SaveCsvResult> save_csv_to_downloads(bridge::AppHandle, const std::string&,
                                                      const std::string&) override {
    return fail("not built yet");
  }
  Status print_pdf(const std::string&) override { return fail("not built yet"); }
};

}  // namespace

std::unique_ptr<bridge::NativeCommands> make_native_commands(seams::KnownFolders&, seams::LabelPrinter&,
                                                             seams::ChildProcessRunner&) {
  return std::make_unique<Commands>();
}

}  // namespace qmh::commands
