// print_labels against a real, private cupsd with a cups-pdf queue
// (tests/cups/start-cupsd.sh): the jobs, their pages and the texts.
#include <cairo.h>
#include <cups/cups.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <thread>

#include "commands/label_printing.h"
#include "seams/child_process.h"

namespace qmh::commands {
namespace {

namespace fs = std::filesystem;

// Drops the line feeds at the end, so an address file that closes with a newline still gives a
// usable CUPS_SERVER value. A file that can't be opened reads as empty text.
std::string read_text(const fs::path& file) {
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// The private cupsd's folder from the fixture; libcups reads CUPS_SERVER.
class CupsServer : public testing::Test {
 protected:
  // A failed ASSERT or a skip in here keeps the test body from running, but gtest still calls
  // TearDown, which must therefore cope with an unset temp_.
  void SetUp() override {
    const char* folder = std::getenv("QMH_CUPS_DIR");
    ASSERT_NE(folder, nullptr) << "run through ctest: QMH_CUPS_DIR names the private cupsd's folder";
    dir_ = folder;
    // The skip file is looked for before the address, so a machine without a private cupsd skips
    // with the reason in that file instead of failing on the missing address.
    if (fs::exists(dir_ / "skip")) GTEST_SKIP() << "no private cupsd: " << read_text(dir_ / "skip");
    ASSERT_TRUE(fs::exists(dir_ / "server")) << "start-cupsd.sh left no address in " << dir_;
    ::setenv("CUPS_SERVER", read_text(dir_ / "server").c_str(), 1);
    // Null makes libcups forget a server name it has already settled on, so that the next default
    // connection takes up the variable set just above.
    cupsSetServer(nullptr);

    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/qmh-labels-XXXXXX";
    temp_ = fs::path(::mkdtemp(name));
  }
  void TearDown() override {
    // Empty when SetUp ended before making the folder.
    if (!temp_.empty()) fs::remove_all(temp_);
  }

  // A label as the page draws it: 732 x 342 pixels.
  std::string write_label(const std::string& name) {
    // This is three pixels for each hundredth of an inch of a 244 x 114 label: 3 x 244 = 732 and 3
    // x 114 = 342.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 732, 342);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // A new image surface starts out zeroed, which is black in this format; without the white
    // ground the black square would not show.
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_rectangle(cr, 20, 20, 300, 300);
    cairo_fill(cr);
    // Gives up the context's reference to the surface; the surface itself lives on for the PNG and
    // is released by its own destroy below.
    cairo_destroy(cr);
    const fs::path file = temp_ / name;
    cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    return file.string();
  }

  fs::path dir_;
  fs::path temp_;
};

// cups-pdf names each file after its job's title, the label's file name.
std::vector<fs::path> pdfs_in(const fs::path& folder, const std::string& title_part) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".pdf" && name.find(title_part) != std::string::npos) found.push_back(entry.path());
  }
  // A directory is listed in no particular order. Sorting puts the file of label _0 before that of
  // _1, which the caller relies on when it compares by index.
  std::sort(found.begin(), found.end());
  return found;
}

using CupsLabelPrinting = CupsServer;

TEST_F(CupsLabelPrinting, PrintsEachLabelAsOneJobOfOneLabelPage) {
  seams::FakeKnownFolders folders(std::nullopt, temp_);
  seams::CupsLabelPrinter printer;
  // The output folder belongs to the server and outlives the test, so a time stamp in the names
  // keeps PDFs of earlier runs out of the count.
  const std::string stamp = std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
  const std::vector<std::string> paths = {write_label("label_" + stamp + "_0.png"),
                                          write_label("label_" + stamp + "_1.png")};
  const auto start = std::chrono::steady_clock::now();
  // Passes a real sleep, so the pauses between jobs are truly waited out and can be measured
  // below.
  Result<bridge::PrintLabelsResult> result =
      print_labels(paths, folders, printer, [](std::chrono::milliseconds pause) { std::this_thread::sleep_for(pause); });
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result->printed, 2u);
  EXPECT_EQ(result->total, 2u);
  EXPECT_EQ(result->errors, std::vector<std::string>{});
  // Two printed labels with a pause of 500 ms after each come to at least 1000 ms.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));

  // cups-pdf writes one file per job while the job runs; a job is done
  // when the server lists it active no more.
  const fs::path out = dir_ / "out";
  const std::string title_part = "label_" + stamp + "_";
  // Bounds the wait: if jobs are still active after 60 seconds the loop ends anyway, and the count
  // of PDFs below decides the test.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;;) {
    cups_job_t* jobs = nullptr;
    // Asks for the active jobs of all users on all queues. A failed query returns -1, which is not
    // 0, so it is tried again and not mistaken for an empty queue.
    const int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(active, jobs);
    if (active == 0 || std::chrono::steady_clock::now() > deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  const std::vector<fs::path> pages = pdfs_in(out, title_part);
  ASSERT_EQ(pages.size(), 2u) << "jobs' output in " << out;
  seams::RealChildProcessRunner runner;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_NE(pages[i].filename().string().find(title_part + std::to_string(i)), std::string::npos) << pages[i];
    Result<seams::ChildProcessOutcome> info = runner.run({"pdfinfo", pages[i].string()}, std::chrono::seconds(20));
    ASSERT_TRUE(info.ok()) << info.error();
    EXPECT_TRUE(std::regex_search(info->standard_output, std::regex("Pages:\\s+1\\n"))) << info->standard_output;
    // 2.44 x 1.14 inches at 72 points an inch are 175.68 x 82.08 points, which round to the 176 x
    // 82 expected here.
    EXPECT_TRUE(std::regex_search(info->standard_output, std::regex("Page size:\\s+176 x 82 pts")))
        << info->standard_output;
  }
}

// Needs a server on which no queue matches the label printer, while the test above needs one that
// does. The body arranges neither, so the environment the test is started in decides it.
TEST_F(CupsLabelPrinting, WithoutALabelQueueEachExistingFileFails) {
  seams::FakeKnownFolders folders(std::nullopt, temp_);
  seams::CupsLabelPrinter printer;
  // The missing file stands in the middle to show that numbering goes by position in the request:
  // the last file is reported as label 3, not 2.
  const std::vector<std::string> paths = {write_label("a.png"), (temp_ / "missing.png").string(), write_label("b.png")};
  Result<bridge::PrintLabelsResult> result = print_labels(paths, folders, printer, [](std::chrono::milliseconds) {});
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result->printed, 0u);
  EXPECT_EQ(result->total, 3u);
  const std::string not_found = "Brother QL-800 printer not found. Please install the Brother QL-800 driver.";
  EXPECT_EQ(result->errors,
            (std::vector<std::string>{"Label 1: " + not_found, "File not found: " + paths[1], "Label 3: " + not_found}));
}

}  // namespace
}  // namespace qmh::commands
