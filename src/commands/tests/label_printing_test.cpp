/*
 * Runs print_labels against fake folders and a fake printer, with a pause callback that records
 * its argument instead of sleeping. Each table row gives paths and scripted printer answers, and
 * the shared test compares the printed count, the error texts, the number of printer queries and
 * the pauses. The files are real ones in a private folder, because links, fifos and directories
 * have to be told apart on disk. Two tests outside the table cover an empty request and the exact
 * job handed to the printer.
 */
#include "commands/label_printing.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

namespace qmh::commands {
namespace {

namespace fs = std::filesystem;
using seams::MediaSize;
using seams::PrintJobError;
using JobResult = Result<Done, PrintJobError>;

const std::string kNotFound = "Brother QL-800 printer not found. Please install the Brother QL-800 driver.";
// A4 comes first, so a job on the label paper shows that the size was searched for and not just
// taken from the top of the list.
const std::vector<MediaSize> kLabelMedia = {{"A4", 827, 1169}, {"62x29mm", 244, 114}};

// A private temporary folder with label files, and a folder outside it.
class Folders {
 public:
  // The folders must exist before the files are written into them. Besides plain labels this lays
  // out a link, a fifo and a directory, each with a .png name, so that a check of the name alone
  // would let them through.
  Folders() {
    char name[] = "/tmp/qmh-print-labels-XXXXXX";
    root_ = fs::path(::mkdtemp(name));
    fs::create_directories(root_ / "temp");
    fs::create_directories(root_ / "outside");
    for (const char* file : {"temp/label_1_0.png", "temp/label_1_1.png", "temp/label_1_2.png",
                             "temp/we$ird `na\"me.png", "outside/label.png"}) {
      // The stream is a temporary, so the file is written and closed by the end of this statement.
      std::ofstream(root_ / file) << "png";
    }
    // The link's own path is inside temp while its target is outside, which tells a check of the
    // resolved path from one of the text.
    fs::create_symlink(root_ / "outside/label.png", root_ / "temp/link.png");
    ::mkfifo((root_ / "temp/queue.png").c_str(), 0600);
    fs::create_directories(root_ / "temp/folder.png");
  }
  // remove_all deletes links themselves and does not follow them.
  ~Folders() { fs::remove_all(root_); }
  // "~/x" names a file below the fixture's root.
  std::string path(const std::string& token) const {
    // "~/temp/a.png" becomes the root followed by temp/a.png. Both characters are cut because a
    // remainder starting with a slash would be an absolute path and replace root_ when joined.
    // Other paths, such as /nowhere/x.png, pass unchanged.
    return token.starts_with("~/") ? (root_ / token.substr(2)).string() : token;
  }
  fs::path temp() const { return root_ / "temp"; }

 private:
  fs::path root_;
};

// Has a default for each field, so a row names just what differs from one matching printer that
// offers the label paper.
struct Case {
  const char* name = "";
  std::vector<std::string> paths = {};
  Result<std::vector<std::string>> printers = std::vector<std::string>{"Brother_QL-800"};
  Result<std::vector<MediaSize>> media = kLabelMedia;
  // Answers for the jobs in the order they are sent, not by label number; files refused earlier
  // use none up. Rows that list fewer answers than jobs expect the remaining jobs to succeed.
  std::vector<JobResult> jobs = {};
  std::uint32_t printed = 0;
  // Written with the same "~/" tokens as the paths, since the real folder name is not known until
  // the test runs.
  std::vector<std::string> errors = {};
  // Printer queries, in total, for the batch.
  int queries = 0;
};

class PrintLabelsTest : public testing::TestWithParam<Case> {};

TEST_P(PrintLabelsTest, CountsJobsAndReportsEachFailure) {
  const Case& c = GetParam();
  Folders folders;
  // The fake's temporary folder is the temp subfolder and not the root, which leaves outside/
  // beyond the permitted area.
  seams::FakeKnownFolders known(std::nullopt, folders.temp());
  seams::FakeLabelPrinter printer;
  printer.names = c.printers;
  printer.media = c.media;
  printer.job_results.assign(c.jobs.begin(), c.jobs.end());
  std::vector<std::chrono::milliseconds> pauses;

  std::vector<std::string> paths;
  for (const std::string& token : c.paths) paths.push_back(folders.path(token));
  Result<bridge::PrintLabelsResult> result =
      print_labels(paths, known, printer, [&](std::chrono::milliseconds pause) { pauses.push_back(pause); });

  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result->printed, c.printed);
  EXPECT_EQ(result->total, paths.size());
  std::vector<std::string> errors;
  for (const std::string& error : c.errors) {
    // Expands the token inside the message: in "File not found: ~/temp/none.png" it is found at
    // 16, the first 16 characters are kept and the rest goes through path(). Just the first token
    // in a message is replaced.
    std::size_t at = error.find("~/");
    errors.push_back(at == std::string::npos ? error : error.substr(0, at) + folders.path(error.substr(at)));
  }
  EXPECT_EQ(result->errors, errors);
  // The rows expect one query per file that passes the file checks, failed lookups included: two
  // missing files cost 0, and two good files without a matching printer cost 2.
  EXPECT_EQ(printer.name_queries, c.queries);
  // The pause follows every successful job, the last one included.
  EXPECT_EQ(pauses, std::vector<std::chrono::milliseconds>(c.printed, std::chrono::milliseconds(500)));
}

// In missing_printable_failing the first path is absent, so Done answers label 2 and the failure
// label 3. The flag in PrintJobError selects the wording: true gives "Failed to send print job",
// false "Print failed". The nul row passes explicit lengths, as a plain literal would end at the
// nul: 20 characters, the nul and ".txt" make 25, and the 16 of "File not found: " bring the
// message to 41.
INSTANTIATE_TEST_SUITE_P(
    Batches, PrintLabelsTest,
    testing::Values(
        Case{.name = "two_printed", .paths = {"~/temp/label_1_0.png", "~/temp/label_1_1.png"}, .printed = 2,
             .queries = 2},
        Case{.name = "all_missing",
             .paths = {"~/temp/none.png", "/nowhere/x.png"},
             .errors = {"File not found: ~/temp/none.png", "File not found: /nowhere/x.png"}},
        Case{.name = "missing_printable_failing",
             .paths = {"~/temp/none.png", "~/temp/label_1_1.png", "~/temp/label_1_2.png"},
             .jobs = {Done{}, Failure{PrintJobError{false, "Printer is out of labels"}}},
             .printed = 1,
             .errors = {"File not found: ~/temp/none.png", "Label 3: Print failed: Printer is out of labels"},
             .queries = 2},
        Case{.name = "no_label_printer",
             .paths = {"~/temp/label_1_0.png", "~/temp/none.png", "~/temp/label_1_2.png"},
             .printers = std::vector<std::string>{"Office_Laser", "PDF"},
             .errors = {"Label 1: " + kNotFound, "File not found: ~/temp/none.png", "Label 3: " + kNotFound},
             .queries = 2},
        Case{.name = "no_printers_at_all", .paths = {"~/temp/label_1_0.png"},
             .printers = std::vector<std::string>{}, .errors = {"Label 1: " + kNotFound}, .queries = 1},
        // The name is matched as the system's wildcard does: without regard to case.
        Case{.name = "first_matching_name_any_case", .paths = {"~/temp/label_1_0.png"},
             .printers = std::vector<std::string>{"Office", "brother ql-800 (copy)", "QL-800"}, .printed = 1,
             .queries = 1},
        Case{.name = "printers_cannot_be_asked", .paths = {"~/temp/label_1_0.png"},
             .printers = Failure{std::string("the print server localhost:631 does not answer")},
             .errors = {"Label 1: Failed to query printers: the print server localhost:631 does not answer"},
             .queries = 1},
        Case{.name = "no_label_paper", .paths = {"~/temp/label_1_0.png"},
             .media = std::vector<MediaSize>{{"A4", 827, 1169}},
             .errors = {"Label 1: Print failed: Could not find 62x29mm (2.4 x 1.1 inch) paper size in Brother QL-800 "
                        "driver. Available sizes: A4: 827x1169"},
             .queries = 1},
        Case{.name = "paper_list_unavailable", .paths = {"~/temp/label_1_0.png"},
             .media = Failure{std::string("printer is gone")}, .errors = {"Label 1: Print failed: printer is gone"},
             .queries = 1},
        Case{.name = "job_not_sent", .paths = {"~/temp/label_1_0.png", "~/temp/label_1_1.png"},
             .jobs = {Failure{PrintJobError{true, "Connection refused"}}},
             .printed = 1, .errors = {"Label 1: Failed to send print job: Connection refused"}, .queries = 2},
        Case{.name = "quotes_and_dollars_in_the_path", .paths = {"~/temp/we$ird `na\"me.png"}, .printed = 1,
             .queries = 1},
        // Only files of the private temporary folder reach the printer.
        Case{.name = "file_outside_the_temporary_folder", .paths = {"~/outside/label.png"},
             .errors = {"Label file outside the temporary folder: ~/outside/label.png"}},
        Case{.name = "link_leading_outside", .paths = {"~/temp/link.png"},
             .errors = {"Label file outside the temporary folder: ~/temp/link.png"}},
        Case{.name = "climbing_out_by_parent_steps", .paths = {"~/temp/../outside/label.png"},
             .errors = {"Label file outside the temporary folder: ~/temp/../outside/label.png"}},
        // Nothing but a regular file is read, and none is waited on: the batch goes on.
        Case{.name = "fifo_named_as_an_image", .paths = {"~/temp/queue.png", "~/temp/label_1_0.png"}, .printed = 1,
             .errors = {"Label file is not a regular file: ~/temp/queue.png"}, .queries = 1},
        Case{.name = "folder_named_as_an_image", .paths = {"~/temp/folder.png"},
             .errors = {"Label file is not a regular file: ~/temp/folder.png"}},
        Case{.name = "the_folder_itself", .paths = {"~/temp"},
             .errors = {"Label file outside the temporary folder: ~/temp"}},
        Case{.name = "nul_in_the_path", .paths = {std::string("~/temp/label_1_0.png\0.txt", 25)},
             .errors = {std::string("File not found: ~/temp/label_1_0.png\0.txt", 41)}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// An empty request fails as a whole, unlike a batch whose labels all fail, which still returns a
// result with its errors.
TEST(PrintLabels, NoPathsIsRefusedWithoutAsking) {
  seams::FakeKnownFolders known(std::nullopt, "/tmp");
  seams::FakeLabelPrinter printer;
  Result<bridge::PrintLabelsResult> result = print_labels({}, known, printer, [](std::chrono::milliseconds) {});
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), "No label files provided");
  EXPECT_EQ(printer.name_queries, 0);
}

TEST(PrintLabels, SendsTheResolvedFileWithTheChosenPaper) {
  Folders folders;
  seams::FakeKnownFolders known(std::nullopt, folders.temp());
  seams::FakeLabelPrinter printer;
  printer.names = std::vector<std::string>{"Brother_QL-800"};
  printer.media = kLabelMedia;
  // The awkward name checks that the path reaches the job as it is, without quoting or escaping
  // added on the way.
  const std::string path = folders.path("~/temp/we$ird `na\"me.png");
  ASSERT_TRUE(print_labels({path}, known, printer, [](std::chrono::milliseconds) {}).ok());
  ASSERT_EQ(printer.jobs.size(), 1u);
  EXPECT_EQ(printer.jobs[0].printer, "Brother_QL-800");
  EXPECT_EQ(printer.jobs[0].media, (MediaSize{"62x29mm", 244, 114}));
  // Compared with the canonical path, because the file is resolved before it is sent; the two
  // differ where /tmp is itself a link.
  EXPECT_EQ(printer.jobs[0].png, fs::canonical(path));
}

}  // namespace
}  // namespace qmh::commands
