/*
 * Picks one of three commands by name, decodes its arguments, runs the body and answers with JSON
 * text or an error text. Each answering function returns right after its first failure response,
 * so one handled invocation gets one response.
 */
#include "bridge/native_command.h"

#include "bridge/argument_decoding.h"

namespace qmh::bridge {

namespace {

void answer_print_labels(Invocation& invocation, NativeCommands& commands) {
  // The decoder points into the invocation, so the payload must stay in place until the arguments
  // have been read.
  auto args = PageArguments::command(invocation.command, invocation.payload);
  auto paths = args.text_list("paths");
  if (!paths) return invocation.respond(fail(paths.error()));
  auto result = commands.print_labels(*paths);
  if (!result) return invocation.respond(fail(result.error()));
  invocation.respond(write_print_labels_result(std::move(result).value()));
}

void answer_save_csv(Invocation& invocation, NativeCommands& commands) {
  auto args = PageArguments::command(invocation.command, invocation.payload);
  AppHandle app = invocation.app;
  // Read before the contents, so a call lacking both is rejected for its filename.
  auto filename = args.text("filename");
  if (!filename) return invocation.respond(fail(filename.error()));
  auto contents = args.text("contents");
  if (!contents) return invocation.respond(fail(contents.error()));
  auto result = commands.save_csv_to_downloads(app, *filename, *contents);
  if (!result) return invocation.respond(fail(result.error()));
  invocation.respond(write_save_csv_result(std::move(result).value()));
}

void answer_print_pdf(Invocation& invocation, NativeCommands& commands) {
  auto args = PageArguments::command(invocation.command, invocation.payload);
  auto path = args.text("path");
  if (!path) return invocation.respond(fail(path.error()));
  auto result = commands.print_pdf(*path);
  if (!result) return invocation.respond(fail(result.error()));
  // There is no result record, but the answer must still be JSON text, hence a literal null.
  invocation.respond(std::string("null"));
}

}  // namespace

// Must name the same commands as handle_native_command(): CommandWorkers checks here before
// queuing and ignores the later result, so a name known only here would get no answer.
bool is_native_command(std::string_view name) {
  return name == "print_pdf" || name == "print_labels" || name == "save_csv_to_downloads";
}

bool handle_native_command(Invocation& invocation, NativeCommands& commands) {
  const std::string& name = invocation.command;
  if (name == "print_pdf") {
    answer_print_pdf(invocation, commands);
  } else if (name == "print_labels") {
    answer_print_labels(invocation, commands);
  } else if (name == "save_csv_to_downloads") {
    answer_save_csv(invocation, commands);
  } else {
    return false;
  }
  return true;
}

bool handle_native_command_once(Invocation invocation, NativeCommands& commands) {
  return handle_native_command(invocation, commands);
}

std::string write_print_labels_result(PrintLabelsResult result) {
  // The ordered type keeps members as inserted; plain nlohmann::json would sort them and put
  // "errors" first.
  nlohmann::ordered_json json;
  json["printed"] = result.printed;
  json["total"] = result.total;
  json["errors"] = std::move(result.errors);
  return json.dump();
}

std::string write_save_csv_result(SaveCsvResult result) {
  nlohmann::ordered_json json;
  json["savedPath"] = std::move(result.savedPath);
  return json.dump();
}

}  // namespace qmh::bridge
