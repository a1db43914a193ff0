/*
 * Prints a PDF by handing a generated AppleScript to osascript. The path must exist and resolve
 * into the temporary folder before a process is started. Afterwards a failed start, a timeout and
 * a nonzero exit code are tested in that order, each with its own text.
 */
#include "commands/pdf_printing.h"

#include <sys/stat.h>

#include "assets/utf8_text.h"
#include "commands/temp_folder_scope.h"

namespace qmh::commands {

std::string pdf_print_applescript(std::string_view path) {
  std::string literal;
  for (char c : path) {
    // The path a"b\c becomes a\"b\\c; a bare quote would end the literal early.
    if (c == '\\' || c == '"') literal.push_back('\\');
    literal.push_back(c);
  }
  return "set theFile to POSIX file \"" + literal +
         "\"\n"
         "tell application \"Preview\"\n"
         "  activate\n"
         "  open theFile\n"
         "  delay 1\n"
         "  print front document with print dialog\n"
         "end tell\n";
}

Status print_pdf(const std::string& path, seams::KnownFolders& folders, seams::ChildProcessRunner& processes) {
  struct stat status {};
  // A NUL byte would cut the path short for the system.
  if (path.find('\0') != std::string::npos || ::stat(path.c_str(), &status) != 0) {
    return fail("PDF file not found: " + path);
  }
  if (!TempFolderScope(folders).resolve(path)) return fail("PDF file outside the temporary folder: " + path);
  Result<seams::ChildProcessOutcome> run =
      processes.run({"osascript", "-e", pdf_print_applescript(path)}, kPdfPrintTimeout);
  if (!run) return fail("Failed to run osascript: " + run.error());
  if (run->timed_out) {
    // The limit is held in milliseconds, so 120000 / 1000 prints as 120 seconds.
    return fail("AppleScript error: osascript did not finish within " +
                std::to_string(kPdfPrintTimeout.count() / 1000) + " seconds");
  }
  // Program output may hold any bytes, so it is made valid UTF-8 before it joins the error text.
  if (run->exit_code != 0) return fail("AppleScript error: " + assets::to_valid_utf8(run->standard_error));
  return done();
}

}  // namespace qmh::commands
