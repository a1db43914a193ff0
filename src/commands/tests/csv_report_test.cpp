/*
 * Runs the name rules, the stamping of names and the whole save command against tables of cases.
 * The save cases work on real folders under /tmp, each test or case with a fresh one, and compare
 * the result, the file's bytes, the folder's listing and the progress log. The clock is passed in
 * and stands still, which makes the stamped names predictable. Separate tests cover a link to an
 * existing file, failures at each stage and a write that breaks off.
 */
#include "commands/csv_report.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace qmh::commands {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

struct NameCase {
  std::string name;
  bool plain;
};

class PlainFileNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(PlainFileNameTest, AcceptsOnlyANameWithoutFolder) {
  EXPECT_EQ(is_plain_file_name(GetParam().name), GetParam().plain) << "name: " << GetParam().name;
}

// The s suffix keeps the bytes after a NUL; as a plain C string "a\0b.csv" would arrive as "a" and
// test nothing. In "\x07.csv" the dot ends the hex escape, which would otherwise swallow any hex
// digits that follow.
INSTANTIATE_TEST_SUITE_P(Names, PlainFileNameTest,
                         testing::Values(NameCase{"inventory_report_2025-01-31.csv", true}, NameCase{".csv", true},
                                         NameCase{"name.", true}, NameCase{"notes", true},
                                         NameCase{"informe_año.csv", true}, NameCase{"a..b.csv", true},
                                         NameCase{"...", true}, NameCase{"C_report.csv", true},
                                         NameCase{"", false}, NameCase{".", false}, NameCase{"..", false},
                                         NameCase{"../x.csv", false}, NameCase{"a/b.csv", false},
                                         NameCase{"/etc/passwd", false}, NameCase{"..\\report.csv", false},
                                         NameCase{"D:\\report.csv", false}, NameCase{"D:report.csv", false},
                                         NameCase{"a\0b.csv"s, false}, NameCase{"\0"s, false},
                                         NameCase{"line\nbreak.csv", false}, NameCase{"tab\t.csv", false},
                                         NameCase{"bell\x07.csv", false}, NameCase{"del\x7F.csv", false}));

// Thirteen digits, so a stamp with its underscore adds 14 bytes to a name; the length cases below
// rest on that.
constexpr auto kMillis = std::chrono::milliseconds(1'738'281'600'123);
const std::chrono::system_clock::time_point kNow{kMillis};

// Takes a piece of text rather than one char, because a letter such as ñ is two bytes in UTF-8.
std::string repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// `expected` holds the stamped path, or the error text where no name can be built.
struct UniqueCase {
  std::string target;
  std::string expected;
};

class UniqueReportPathTest : public testing::TestWithParam<UniqueCase> {};

TEST_P(UniqueReportPathTest, StampsTheStem) {
  Result<fs::path> unique = unique_report_path(GetParam().target, kNow);
  EXPECT_EQ(unique.ok() ? unique->string() : unique.error(), GetParam().expected);
}

// With ".csv" the stem may keep 255 - 14 - 4 = 237 bytes; without an extension 255 - 14 = 241, so
// 241 letters stay whole and 242 lose one. Of "archive.tar.gz" only ".gz" counts as the extension,
// and ".csv" alone is all stem. The dot that ends "name." is dropped, and "/d/" has no file name
// to stamp.
INSTANTIATE_TEST_SUITE_P(
    Targets, UniqueReportPathTest,
    testing::Values(UniqueCase{"/d/inventory_report_2025-01-31.csv", "/d/inventory_report_2025-01-31_1738281600123.csv"},
                    UniqueCase{"/d/notes", "/d/notes_1738281600123"},
                    UniqueCase{"/d/archive.tar.gz", "/d/archive.tar_1738281600123.gz"},
                    UniqueCase{"/d/.csv", "/d/.csv_1738281600123"}, UniqueCase{"/d/name.", "/d/name_1738281600123"},
                    UniqueCase{"/d/", "Failed to build unique filename"},
                    // Stamped, a name at the file system's 255 bytes gives up the end of its stem.
                    UniqueCase{"/d/" + std::string(251, 'r') + ".csv", "/d/" + std::string(237, 'r') + "_1738281600123.csv"},
                    UniqueCase{"/d/" + std::string(241, 'n'), "/d/" + std::string(241, 'n') + "_1738281600123"},
                    UniqueCase{"/d/" + std::string(242, 'n'), "/d/" + std::string(241, 'n') + "_1738281600123"},
                    // Never in the middle of a character: 118 two-byte letters fit, not 118.5.
                    UniqueCase{"/d/" + repeated("ñ", 125) + ".csv", "/d/" + repeated("ñ", 118) + "_1738281600123.csv"}));

// A default time_point is the epoch itself, so one second less gives a negative count, which
// cannot serve as a stamp.
TEST(UniqueReportPath, ClockBefore1970Fails) {
  Result<fs::path> unique = unique_report_path("/d/r.csv", std::chrono::system_clock::time_point{} - std::chrono::seconds(1));
  ASSERT_FALSE(unique.ok());
  EXPECT_EQ(unique.error(), "Failed to generate unique filename: the system clock is set before 1970-01-01");
}

// A Downloads folder of its own for each case.
class Downloads {
 public:
  Downloads() {
    // mkdtemp writes the folder's final name over the X's, so this must be a writable array and
    // not a pointer to a literal.
    char name[] = "/tmp/qmh-downloads-XXXXXX";
    root_ = fs::path(::mkdtemp(name));
    fs::create_directories(root_ / "Downloads");
  }
  // Links are removed as links, without touching what they point to.
  ~Downloads() { fs::remove_all(root_); }
  fs::path dir() const { return root_ / "Downloads"; }
  // Files placed here lie beside Downloads, out of reach of listing(), which suits the targets of
  // planted links.
  fs::path root() const { return root_; }
  std::string read(const fs::path& file) const {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  void write(const fs::path& file, const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }
  // Folders and links are listed along with files. A set is used because directory iteration has
  // no fixed order.
  std::set<std::string> listing() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir())) names.insert(entry.path().filename().string());
    return names;
  }

 private:
  fs::path root_;
};

struct SaveCase {
  const char* name;
  std::string filename;
  std::string contents;
  // Prepares the Downloads folder before the save.
  std::function<void(const Downloads&)> prepare;
  // The saved file's name, or the rejection text.
  std::string expected;
  // Decides how `expected` is read: as a file name when true, as the error text when false.
  bool saved;
  // The names in the folder afterwards.
  std::set<std::string> listing;
  // How many of the four progress lines were written.
  int lines;
  // The name as the start line shows it, when it is not `filename` itself.
  const char* logged = nullptr;
};

class SaveCsvTest : public testing::TestWithParam<SaveCase> {};

// These strings are built at start-up in the order they stand in the file, so the stamps must come
// before the names made from them.
const std::string kStamp = std::to_string(kMillis.count());
const std::string kStampNext = std::to_string(kMillis.count() + 1);

TEST_P(SaveCsvTest, WritesANewFileAndNeverReplacesOne) {
  const SaveCase& c = GetParam();
  Downloads downloads;
  if (c.prepare) c.prepare(downloads);
  seams::FakeKnownFolders folders(downloads.dir(), "/tmp");
  std::ostringstream log;
  // Each call of the clock gives the same instant, so a second free name cannot come from waiting;
  // it has to come from counting the stamp up.
  Result<bridge::SaveCsvResult> result =
      save_csv_to_downloads(folders, c.filename, c.contents, log, [] { return kNow; });

  // Must stop the test on a mismatch, since the lines below read the value or the error according
  // to `saved`.
  ASSERT_EQ(result.ok(), c.saved) << (result.ok() ? result->savedPath : result.error());
  if (c.saved) {
    EXPECT_EQ(result->savedPath, (downloads.dir() / c.expected).string());
    EXPECT_EQ(downloads.read(result->savedPath), c.contents);
  } else {
    EXPECT_EQ(result.error(), c.expected);
  }
  // Compared as a whole set for saves and refusals alike, so a leftover partial file or a vanished
  // earlier one shows up.
  EXPECT_EQ(downloads.listing(), c.listing);

  // For a refused name this holds the error text behind the folder, which does no harm: those
  // cases expect one line, and the target is the third.
  const std::string target = (downloads.dir() / c.expected).string();
  const std::vector<std::string> all = {"[Reports] save_csv_to_downloads: start filename=" +
                                            (c.logged ? std::string(c.logged) : c.filename),
                                        "[Reports] save_csv_to_downloads: downloads_dir=" + downloads.dir().string(),
                                        "[Reports] save_csv_to_downloads: target_path=" + target,
                                        "[Reports] save_csv_to_downloads: write complete"};
  std::string expected_log;
  // Progress stops where the command fails, so the expected log is the first `lines` entries, each
  // ended by a line feed.
  for (int i = 0; i < c.lines; ++i) expected_log += all[i] + "\n";
  EXPECT_EQ(log.str(), expected_log);
}

const std::string kName = "inventory_report_2025-01-31.csv";
const std::string kStamped = "inventory_report_2025-01-31_" + kStamp + ".csv";
const std::string kStampedNext = "inventory_report_2025-01-31_" + kStampNext + ".csv";
// Mixes LF and CRLF line ends on purpose: any newline conversion would break the byte comparison.
const std::string kCsv = "sku,qty\nA-1,3\r\nB-2,0\n";
// 251 + 4 = 255 bytes, the longest name allowed, so adding a stamp forces the stem down to 237.
const std::string kLongName = std::string(251, 'r') + ".csv";
const std::string kLongStamped = std::string(237, 'r') + "_" + kStamp + ".csv";
const std::string kNotReport = "Not a report file name (<name>.csv, no leading dot): ";

INSTANTIATE_TEST_SUITE_P(
    Saves, SaveCsvTest,
    testing::Values(
        SaveCase{"first_save", kName, kCsv, nullptr, kName, true, {kName}, 4},
        SaveCase{"second_save_same_name", kName, kCsv,
                 [](const Downloads& d) { d.write(d.dir() / kName, "first"); }, kStamped, true, {kName, kStamped}, 4},
        SaveCase{"folder_of_that_name", kName, kCsv,
                 [](const Downloads& d) { fs::create_directory(d.dir() / kName); }, kStamped, true, {kName, kStamped},
                 4},
        // A link planted at the name is never followed.
        SaveCase{"dangling_link_at_the_name", kName, kCsv,
                 [](const Downloads& d) { fs::create_symlink(d.root() / "victim.csv", d.dir() / kName); }, kStamped,
                 true, {kName, kStamped}, 4},
        // The stamped name is taken too: the next millisecond's name, both files kept.
        SaveCase{"stamped_name_taken", kName, kCsv,
                 [](const Downloads& d) {
                   d.write(d.dir() / kName, "first");
                   // With the stamp ending in 123 also taken, the save must land on the one ending
                   // in 124.
                   d.write(d.dir() / kStamped, "second");
                 },
                 kStampedNext, true, {kName, kStamped, kStampedNext}, 4},
        SaveCase{"link_planted_at_the_stamped_name", kName, kCsv,
                 [](const Downloads& d) {
                   d.write(d.dir() / kName, "first");
                   // The link's target does not exist, so a check that follows links would take
                   // this name for free, and opening it for writing could create the victim file.
                   fs::create_symlink(d.root() / "victim.csv", d.dir() / kStamped);
                 },
                 kStampedNext, true, {kName, kStamped, kStampedNext}, 4},
        // A clash at the longest name the folder keeps: the stem gives way to the stamp.
        SaveCase{"clash_at_the_longest_name", kLongName, kCsv,
                 [](const Downloads& d) { d.write(d.dir() / kLongName, "first"); }, kLongStamped, true,
                 {kLongName, kLongStamped}, 4},
        SaveCase{"empty_contents", "empty.csv", "", nullptr, "empty.csv", true, {"empty.csv"}, 4},
        SaveCase{"utf8_without_mark", "año.csv", "cliente,importe\nPeña,12€\n", nullptr, "año.csv", true,
                 {"año.csv"}, 4},
        // Refused names write nothing, and only the start line.
        SaveCase{"parent_folder", "../x.csv", kCsv, nullptr, "Not a plain file name: ../x.csv", false, {}, 1},
        SaveCase{"sub_folder", "a/b.csv", kCsv, nullptr, "Not a plain file name: a/b.csv", false, {}, 1},
        SaveCase{"backslash_folder", "..\\report.csv", kCsv, nullptr, "Not a plain file name: ..\\report.csv", false,
                 {}, 1, "..\\\\report.csv"},
        SaveCase{"drive_prefix", "D:\\report.csv", kCsv, nullptr, "Not a plain file name: D:\\report.csv", false, {},
                 1, "D:\\\\report.csv"},
        SaveCase{"empty_name", "", kCsv, nullptr, "Not a plain file name: ", false, {}, 1},
        // Downloads may be the home folder: only "<stem>.csv" names are written there.
        SaveCase{"login_file", ".bash_login", kCsv, nullptr, kNotReport + ".bash_login", false, {}, 1},
        SaveCase{"session_file", ".xsessionrc", kCsv, nullptr, kNotReport + ".xsessionrc", false, {}, 1},
        SaveCase{"hidden_report", ".hidden.csv", kCsv, nullptr, kNotReport + ".hidden.csv", false, {}, 1},
        SaveCase{"suffix_alone", ".csv", kCsv, nullptr, kNotReport + ".csv", false, {}, 1},
        SaveCase{"no_extension", "notes", kCsv, nullptr, kNotReport + "notes", false, {}, 1},
        SaveCase{"other_extension", "report.sh", kCsv, nullptr, kNotReport + "report.sh", false, {}, 1},
        SaveCase{"csv_inside_the_name", "report.csv.desktop", kCsv, nullptr, kNotReport + "report.csv.desktop", false,
                 {}, 1},
        // Such a name stays on its one line, its NUL and line feed spelled out.
        SaveCase{"nul_in_name", "x.csv\0.sh"s, kCsv, nullptr, "Not a plain file name: x.csv\0.sh"s, false, {}, 1,
                 "x.csv\\0.sh"},
        SaveCase{"newline_in_name", "a\nb.csv", kCsv, nullptr, "Not a plain file name: a\nb.csv", false, {}, 1,
                 "a\\nb.csv"},
        SaveCase{"escape_lookalike_in_name", "a\\nb.csv", kCsv, nullptr, "Not a plain file name: a\\nb.csv", false,
                 {}, 1, "a\\\\nb.csv"}),
    [](const testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

// Here the link's target exists and has contents. The table's cases compare only the new file and
// the Downloads listing, so damage to a file outside that folder would go unseen there.
TEST(SaveCsv, VictimOfAPlantedLinkStaysUntouched) {
  Downloads downloads;
  downloads.write(downloads.dir() / kName, "first");
  downloads.write(downloads.root() / "victim.csv", "keep me");
  fs::create_symlink(downloads.root() / "victim.csv", downloads.dir() / kStamped);
  seams::FakeKnownFolders folders(downloads.dir(), "/tmp");
  std::ostringstream log;
  ASSERT_TRUE(save_csv_to_downloads(folders, kName, kCsv, log, [] { return kNow; }).ok());
  EXPECT_EQ(downloads.read(downloads.root() / "victim.csv"), "keep me");
  EXPECT_EQ(downloads.read(downloads.dir() / kName), "first");
}

struct FailureCase {
  const char* name;
  // Empty stands for a system that cannot name a Downloads folder, as opposed to a path that is
  // known but absent on disk.
  std::optional<fs::path> downloads;
  std::function<std::chrono::system_clock::time_point()> clock;
  std::string error;
  int lines;
};

TEST(SaveCsv, FailuresStopTheProgressLines) {
  Downloads existing;
  // Occupies the plain name so that the clock case has to build a stamp; with the name free the
  // save would succeed without needing one.
  existing.write(existing.dir() / "r.csv", "taken");
  const FailureCase cases[] = {
      {"no_downloads_folder", std::nullopt, [] { return kNow; },
       "Failed to resolve Downloads directory: unknown path", 1},
      {"clock_before_1970", existing.dir(),
       [] { return std::chrono::system_clock::time_point{} - std::chrono::hours(1); },
       "Failed to generate unique filename: the system clock is set before 1970-01-01", 2},
      {"folder_missing_on_disk", existing.root() / "gone", [] { return kNow; },
       "Failed to write report file: No such file or directory", 3},
  };
  for (const FailureCase& c : cases) {
    seams::FakeKnownFolders folders(c.downloads, "/tmp");
    std::ostringstream log;
    Result<bridge::SaveCsvResult> result = save_csv_to_downloads(folders, "r.csv", "x", log, c.clock);
    ASSERT_FALSE(result.ok()) << c.name;
    EXPECT_EQ(result.error(), c.error) << c.name;
    std::string text = log.str();
    // Each progress line ends in one line feed, so the count tells how far the command got: 1
    // before the folder is known, 2 before the target is settled, 3 before the write completes.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), c.lines) << c.name << ": " << text;
  }
  // None of the failing runs may have touched the file that was there before them.
  EXPECT_EQ(existing.read(existing.dir() / "r.csv"), "taken");
}

// The file-size limit stands in for a disk that fills up half-way.
TEST(SaveCsv, AWriteThatBreaksOffLeavesNoFileBehind) {
  Downloads downloads;
  seams::FakeKnownFolders folders(downloads.dir(), "/tmp");
  std::ostringstream log;
  struct rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  // By default this signal ends the process when a write passes the limit. Ignored, the write
  // fails with an ordinary error that the command can report.
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = before;
  // Only the soft limit is lowered; with the hard limit kept, the process may raise it again
  // afterwards. The 65536 bytes of contents pass 4096, so the write breaks off after part of the
  // file is on disk.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  Result<bridge::SaveCsvResult> result =
      save_csv_to_downloads(folders, kName, std::string(64 * 1024, 'x'), log, [] { return kNow; });
  ::setrlimit(RLIMIT_FSIZE, &before);
  // Limit and signal handling belong to the whole process, so both are put back before the checks:
  // a failing ASSERT returns at once and would leave them changed for later tests.
  std::signal(SIGXFSZ, previous);

  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), "Failed to write report file: File too large");
  // The empty listing shows that the partly written file was removed again, so the name is free
  // for another try.
  EXPECT_EQ(downloads.listing(), std::set<std::string>{});
}

}  // namespace
}  // namespace qmh::commands
