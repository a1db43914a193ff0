#pragma once
// The three native commands the page invokes by name, their argument and
// result records, and the dispatcher that decodes arguments and answers.
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace qmh::bridge {

struct PrintLabelsArgs {
  std::vector<std::string> paths;
};
struct PrintLabelsResult {
  std::uint32_t printed = 0;
  std::uint32_t total = 0;
  std::vector<std::string> errors;
};
struct SaveCsvArgs {
  std::string filename;
  std::string contents;
};
struct SaveCsvResult {
  std::string savedPath;
};
struct PrintPdfArgs {
  std::string path;
};

// The application handle save_csv_to_downloads takes from the invocation;
// the command body reaches the known folders through its seam, so the
// handle carries nothing itself. Taking it cannot fail.
struct AppHandle {};

// The command bodies. The real ones live in src/commands; tests use fakes.
class NativeCommands {
 public:
  virtual ~NativeCommands() = default;
  virtual Result<PrintLabelsResult> print_labels(const std::vector<std::string>& paths) = 0;
  virtual Result<SaveCsvResult> save_csv_to_downloads(AppHandle app, const std::string& filename,
                                                      const std::string& contents) = 0;
  virtual Status print_pdf(const std::string& path) = 0;
};

// One invocation handed over by the bridge glue. `payload` is the JSON
// object of named arguments, or nullopt when the call used a bytes payload.
struct Invocation {
  std::string command;
  std::optional<nlohmann::json> payload;
  AppHandle app;
  // Answers the page exactly once: the JSON text of the result, or the
  // rejection text.
  std::function<void(Result<std::string>)> respond;
};

bool is_native_command(std::string_view name);

// Returns false, without answering, when the name is not one of the three
// commands; the caller then rejects with "Command {name} not found".
bool handle_native_command(Invocation& invocation, NativeCommands& commands);
bool handle_native_command_once(Invocation invocation, NativeCommands& commands);

std::string write_print_labels_result(PrintLabelsResult result);
std::string write_save_csv_result(SaveCsvResult result);

}  // namespace qmh::bridge
