/*
 * Checks the AppleScript that prints a PDF through Preview and the way print_pdf runs it. Paths
 * are put into the script and read back by a small parser, so escaping is tested by its effect. A
 * table then drives print_pdf with a fake process runner and compares the error text and the
 * recorded call. The last tests cover paths that must be refused before a process starts, and a
 * real run on a system that has no osascript.
 */
#include "commands/pdf_printing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qmh::commands {
namespace {

namespace fs = std::filesystem;
using seams::ChildProcessOutcome;

// Reads the AppleScript string literal after `set theFile to POSIX file `
// back as AppleScript would.
std::string literal_read_back(const std::string& script) {
  // Walks the literal from its opening quote, undoing escapes, until the first unescaped quote,
  // and returns the text between.
  const std::string opening = "set theFile to POSIX file \"";
  // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
  // value.
  EXPECT_TRUE(script.starts_with(opening)) << script;
  std::string value;
  for (std::size_t i = opening.size(); i < script.size(); ++i) {
    if (script[i] == '\\' && i + 1 < script.size()) {
      // Takes the character after a backslash as it is and steps over it, so an escaped quote does
      // not end the literal. For a path ending in a backslash the script holds two of them and
      // then the quote: the pair yields one backslash and the quote closes.
      value.push_back(script[++i]);
    } else if (script[i] == '"') {
      // If the quote were the script's last character, substr would give empty text and the check
      // would fail without reading past the end.
      EXPECT_EQ(script.substr(i + 1, 1), "\n") << "the literal must end the line";
      return value;
    } else {
      value.push_back(script[i]);
    }
  }
  ADD_FAILURE() << "unterminated literal";
  return value;
}

class AppleScriptLiteralTest : public testing::TestWithParam<std::string> {};

TEST_P(AppleScriptLiteralTest, PathReadsBackUnchanged) {
  EXPECT_EQ(literal_read_back(pdf_print_applescript(GetParam())), GetParam());
}

// The quotes in the fifth path would, if left unescaped, close the literal early and turn the rest
// of the name into script. The sixth shows that multi-byte characters survive.
INSTANTIATE_TEST_SUITE_P(Paths, AppleScriptLiteralTest,
                         testing::Values("/tmp/qmh/invoice_1738281600123.pdf", "/tmp/a \"quoted\" name.pdf",
                                         "/tmp/back\\slash.pdf", "/tmp/ends with \\", "/tmp/x\" & do shell script \"id",
                                         "/tmp/año €.pdf"));

// Compares the whole script, so a change to a step or its order has to be repeated here.
TEST(PdfPrintApplescript, OpensInPreviewAndPrintsWithTheDialog) {
  EXPECT_EQ(pdf_print_applescript("/tmp/a.pdf"),
            "set theFile to POSIX file \"/tmp/a.pdf\"\n"
            "tell application \"Preview\"\n"
            "  activate\n"
            "  open theFile\n"
            "  delay 1\n"
            "  print front document with print dialog\n"
            "end tell\n");
}

// A private temporary folder for the PDF, and a file outside it.
class PdfFolders {
 public:
  PdfFolders() {
    char name[] = "/tmp/qmh-print-pdf-XXXXXX";
    // Must be set before temp() and outside() are used, as both build on it.
    root_ = fs::path(::mkdtemp(name));
    fs::create_directories(temp());
    std::ofstream(outside()) << "%PDF-1.4";
    // The link's name is inside temp but it resolves to the file outside.
    fs::create_symlink(outside(), temp() / "link.pdf");
  }
  ~PdfFolders() { fs::remove_all(root_); }
  fs::path temp() const { return root_ / "temp"; }
  fs::path outside() const { return root_ / "outside.pdf"; }

 private:
  fs::path root_;
};

struct Case {
  const char* name;
  bool file_exists;
  std::optional<Result<ChildProcessOutcome>> run;  // nullopt: no process may start
  std::optional<std::string> error;                 // nullopt: success
};

// Builds the result of a process that did start; a failure to start is given as a Failure in the
// table instead.
ChildProcessOutcome ended(int code, std::string standard_error, bool timed_out = false) {
  ChildProcessOutcome outcome;
  outcome.exit_code = code;
  outcome.standard_error = std::move(standard_error);
  outcome.timed_out = timed_out;
  return outcome;
}

class PrintPdfTest : public testing::TestWithParam<Case> {};

TEST_P(PrintPdfTest, RunsOsascriptOnce) {
  const Case& c = GetParam();
  PdfFolders folders;
  seams::FakeKnownFolders known(std::nullopt, folders.temp());
  const fs::path pdf = folders.temp() / "invoice_1.pdf";
  if (c.file_exists) std::ofstream(pdf) << "%PDF-1.4";
  seams::FakeChildProcessRunner runner;
  // With no result queued, the row expects no call at all, which the count of calls below
  // confirms.
  if (c.run) runner.results.push_back(*c.run);

  Status status = print_pdf(pdf.string(), known, runner);

  ASSERT_EQ(status.ok(), !c.error) << (status.ok() ? "" : status.error());
  if (c.error) {
    std::string expected = *c.error;
    // Rows write {path}, six characters, for the PDF's path, which differs in each run.
    if (auto at = expected.find("{path}"); at != std::string::npos) expected.replace(at, 6, pdf.string());
    EXPECT_EQ(status.error(), expected);
  }
  ASSERT_EQ(runner.calls.size(), c.run ? 1u : 0u);
  if (c.run) {
    // The script travels as a single argument after -e, line feeds and quotes included.
    EXPECT_EQ(runner.calls[0].argv,
              (std::vector<std::string>{"osascript", "-e", pdf_print_applescript(pdf.string())}));
    EXPECT_EQ(runner.calls[0].timeout, kPdfPrintTimeout);
  }
}

// In invalid_utf8_in_error the lone byte FF comes back as EF BF BD, the UTF-8 form of the
// replacement character. In hung the error output is empty, so the message has to come from the
// timed_out flag and not from the exit code of -1.
INSTANTIATE_TEST_SUITE_P(
    Runs, PrintPdfTest,
    testing::Values(Case{"missing_file", false, std::nullopt, "PDF file not found: {path}"},
                    Case{"printed", true, ended(0, ""), std::nullopt},
                    Case{"program_absent", true, Failure{std::string("No such file or directory")},
                         "Failed to run osascript: No such file or directory"},
                    // The error output is kept as it is, its line feed included.
                    Case{"script_error", true, ended(1, "execution error: Preview got an error (-1728)\n"),
                         "AppleScript error: execution error: Preview got an error (-1728)\n"},
                    Case{"invalid_utf8_in_error", true, ended(1, "bad \xFF byte"),
                         "AppleScript error: bad \xEF\xBF\xBD byte"},
                    Case{"hung", true, ended(-1, "", true),
                         "AppleScript error: osascript did not finish within 120 seconds"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// What the page may not have printed: nothing starts for any of them.
TEST(PrintPdf, RefusesWhatIsNotAFileOfTheTemporaryFolder) {
  PdfFolders folders;
  seams::FakeKnownFolders known(std::nullopt, folders.temp());
  struct Refusal {
    std::string path;
    std::string error;
  };
  // The length is given because the literal would otherwise end at the nul: 13 characters, the nul
  // and ".pdf" make 18.
  const std::string nul_path("/etc/hostname\0.pdf", 18);
  const std::string outside = folders.outside().string();
  const std::string link = (folders.temp() / "link.pdf").string();
  // Joining does not tidy the path, so the text still starts with the temporary folder although it
  // leads out of it. A check by prefix alone would accept it.
  const std::string climbing = (folders.temp() / ".." / "outside.pdf").string();
  const Refusal refusals[] = {
      {nul_path, "PDF file not found: " + nul_path},
      {"/etc/hostname", "PDF file outside the temporary folder: /etc/hostname"},
      {outside, "PDF file outside the temporary folder: " + outside},
      {link, "PDF file outside the temporary folder: " + link},
      {climbing, "PDF file outside the temporary folder: " + climbing},
  };
  for (const Refusal& refusal : refusals) {
    // A fresh runner for each path, so a call recorded for one can't be blamed on the next.
    seams::FakeChildProcessRunner runner;
    Status status = print_pdf(refusal.path, known, runner);
    ASSERT_FALSE(status.ok()) << refusal.path;
    EXPECT_EQ(status.error(), refusal.error);
    EXPECT_TRUE(runner.calls.empty()) << refusal.path;
  }
}

// Here, as on every system without the program, the page then opens the
// file itself.
TEST(PrintPdf, WithoutOsascriptFailsWithTheSystemsReason) {
  PdfFolders folders;
  seams::FakeKnownFolders known(std::nullopt, folders.temp());
  // The file has to exist inside the folder, or print_pdf would refuse it before trying to start
  // the program.
  std::ofstream(folders.temp() / "a.pdf") << "%PDF-1.4";
  // Uses the real runner, so the expected text holds just where osascript is not installed.
  seams::RealChildProcessRunner runner;
  Status status = print_pdf((folders.temp() / "a.pdf").string(), known, runner);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error(), "Failed to run osascript: No such file or directory");
}

}  // namespace
}  // namespace qmh::commands
