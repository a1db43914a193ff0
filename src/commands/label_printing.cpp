/*
 * Prints a list of label images one after another. Each path goes through an existence check, the
 * folder scope and the file read before its bytes reach the printer. A path that fails on the way
 * leaves one error text, and the loop moves on to the next. The call as a whole fails only for an
 * empty list, so a caller has to look at the result's counts and errors to learn how the labels
 * fared.
 */
#include "commands/label_printing.h"

#include <sys/stat.h>

#include <algorithm>

#include "commands/label_file.h"
#include "commands/label_media.h"
#include "commands/temp_folder_scope.h"

namespace qmh::commands {
namespace {

// Only A to Z are folded, so "ql-800" matches "QL-800", while bytes outside ASCII must be equal as
// they stand.
bool contains_ignoring_ascii_case(std::string_view text, std::string_view part) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::search(text.begin(), text.end(), part.begin(), part.end(),
                     [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

// A name with a NUL byte cannot exist, and the system would read only the
// part before it.
bool attributes_readable(const std::string& path) {
  struct stat status {};
  return path.find('\0') == std::string::npos && ::stat(path.c_str(), &status) == 0;
}

// The job for one label image; the failure text carries no label number yet.
Result<Done> print_one(const seams::LabelImage& label, seams::LabelPrinter& printer) {
  // Printer and paper are looked up anew for each label, so a missing printer gives one error per
  // label instead of ending the run.
  Result<std::string> name = find_label_printer(printer);
  if (!name) return fail(name.error());
  Result<std::vector<seams::MediaSize>> sizes = printer.media_sizes(*name);
  if (!sizes) return fail("Print failed: " + sizes.error());
  Result<seams::MediaSize> media = choose_label_media(*sizes);
  if (!media) return fail("Print failed: " + media.error());
  Result<Done, seams::PrintJobError> job = printer.print_png(*name, *media, label);
  if (!job) return fail((job.error().not_sent ? "Failed to send print job: " : "Print failed: ") + job.error().text);
  return done();
}

}  // namespace

Result<std::string> find_label_printer(seams::LabelPrinter& printer) {
  Result<std::vector<std::string>> names = printer.printer_names();
  if (!names) return fail("Failed to query printers: " + names.error());
  for (const std::string& name : *names) {
    if (contains_ignoring_ascii_case(name, "QL-800")) return name;
  }
  return fail("Brother QL-800 printer not found. Please install the Brother QL-800 driver.");
}

Result<bridge::PrintLabelsResult> print_labels(const std::vector<std::string>& paths, seams::KnownFolders& folders,
                                               seams::LabelPrinter& printer, const Pause& pause) {
  if (paths.empty()) return fail("No label files provided");
  const TempFolderScope temp_folder(folders);

  bridge::PrintLabelsResult result;
  // Counts every path given, also those skipped below; each path ends either in one error text or
  // in one step of `printed`.
  result.total = static_cast<std::uint32_t>(paths.size());
  for (std::size_t index = 0; index < paths.size(); ++index) {
    const std::string& path = paths[index];
    if (!attributes_readable(path)) {
      result.errors.push_back("File not found: " + path);
      continue;
    }
    std::optional<std::filesystem::path> resolved = temp_folder.resolve(path);
    if (!resolved) {
      result.errors.push_back("Label file outside the temporary folder: " + path);
      continue;
    }
    Result<std::string, LabelFileError> png = read_label_file(*resolved);
    if (!png && png.error().not_regular) {
      result.errors.push_back("Label file is not a regular file: " + path);
      continue;
    }
    Result<Done> printed = png ? print_one({*resolved, std::move(*png)}, printer)
                               : Result<Done>(fail("Print failed: " + path + ": " + png.error().text));
    if (!printed) {
      // The number is the place in the given list, counted from 1: a failure at index 1 reads
      // "Label 2: ", even if the first path was skipped.
      result.errors.push_back("Label " + std::to_string(index + 1) + ": " + printed.error());
      continue;
    }
    // Runs after the last label too, so the call returns only once that pause is over.
    pause(kPauseAfterLabel);
    ++result.printed;
  }
  return result;
}

}  // namespace qmh::commands
