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
  const std::string opening = "set theFile to POSIX file \"";
  EXPECT_TRUE(script.starts_with(opening)) << script;
  std::string value;
  for (std::size_t i = opening.size(); i < script.size(); ++i) {
    if (script[i] == '\\' && i + 1 < script.size()) {
      value.push_back(script[++i]);
    } else if (script[i] == '"') {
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

INSTANTIATE_TEST_SUITE_P(Paths, AppleScriptLiteralTest,
                         testing::Values("/tmp/qmh/invoice_1738281600123.pdf", "/tmp/a \"quoted\" name.pdf",
                                         "/tmp/back\\slash.pdf", "/tmp/ends with \\", "/tmp/x\" & do shell script \"id",
                                         "/tmp/año €.pdf"));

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

struct Case {
  const char* name;
  bool file_exists;
  std::optional<Result<ChildProcessOutcome>> run;  // nullopt: no process may start
  std::optional<std::string> error;                 // nullopt: success
};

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
  char name[] = "/tmp/qmh-print-pdf-XXXXXX";
  const fs::path dir(::mkdtemp(name));
  const fs::path pdf = dir / "invoice_1.pdf";
  if (c.file_exists) std::ofstream(pdf) << "%PDF-1.4";
  seams::FakeChildProcessRunner runner;
  if (c.run) runner.results.push_back(*c.run);

  Status status = print_pdf(pdf.string(), runner);
  fs::remove_all(dir);

  ASSERT_EQ(status.ok(), !c.error) << (status.ok() ? "" : status.error());
  if (c.error) {
    std::string expected = *c.error;
    if (auto at = expected.find("{path}"); at != std::string::npos) expected.replace(at, 6, pdf.string());
    EXPECT_EQ(status.error(), expected);
  }
  ASSERT_EQ(runner.calls.size(), c.run ? 1u : 0u);
  if (c.run) {
    EXPECT_EQ(runner.calls[0].argv,
              (std::vector<std::string>{"osascript", "-e", pdf_print_applescript(pdf.string())}));
    EXPECT_EQ(runner.calls[0].timeout, kPdfPrintTimeout);
  }
}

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

TEST(PrintPdf, NulInThePathIsNotFoundAndStartsNothing) {
  seams::FakeChildProcessRunner runner;
  const std::string path("/etc/hostname\0.pdf", 18);
  Status status = print_pdf(path, runner);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error(), "PDF file not found: " + path);
  EXPECT_TRUE(runner.calls.empty());
}

// Here, as on every system without the program, the page then opens the
// file itself.
TEST(PrintPdf, WithoutOsascriptFailsWithTheSystemsReason) {
  seams::RealChildProcessRunner runner;
  Status status = print_pdf("/etc/hostname", runner);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error(), "Failed to run osascript: No such file or directory");
}

}  // namespace
}  // namespace qmh::commands
