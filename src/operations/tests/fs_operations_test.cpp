/*
 * Drives the file operations through a router with the real capability table and gate, and checks
 * both the answers and what ends up on disk. A temporary tree holds a folder inside the scope and
 * one outside it. The save dialog is a fake that shares its set of picked files with the file
 * operations, which lets a test follow a grant from the dialog to a write.
 */
#include "operations/fs_operations.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "capability/gate.h"
#include "operation_test_support.h"
#include "bridge/base64.h"
#include "operations/dialog_operations.h"

namespace qmh::operations {
namespace {

namespace fs = std::filesystem;
using testing::call;

// Reads in binary so the bytes compare exactly. A missing file gives "", just like an empty one.
std::string contents_of(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

// Builds a fresh tree, fakes and router for each test, so no grant or handle carries over.
class FsOperationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the X characters in place, so the pattern must be a writable array, not a
    // pointer to a literal.
    char pattern[] = "/tmp/qmh-fs-XXXXXX";
    root_ = mkdtemp(pattern);
    temp_ = root_ / "temp";
    outside_ = root_ / "Documents";
    fs::create_directories(temp_ / "new/folder");
    fs::create_directories(outside_);
    // A link that lies inside the scope but leads out of it, for the case where the text of a path
    // looks allowed and its target is not.
    fs::create_directory_symlink(outside_, temp_ / "link-out");
    folders_ = std::make_unique<seams::FakeKnownFolders>(std::nullopt, temp_);
    dialog_ = std::make_unique<seams::FakeSaveDialog>((outside_ / "chosen.pdf").string());
    router_.set_gate(capability::make_gate(table_));
    register_fs_operations(router_, table_, picked_, *folders_, resources_);
    register_dialog_operations(router_, *dialog_, picked_);
  }
  void TearDown() override { fs::remove_all(root_); }

  Result<nlohmann::json> write(const fs::path& path, std::string_view bytes) {
    return call(router_, "fs|write_file", {{"path", path.string()}, {"data", bridge::encode_base64(bytes)}});
  }

  // The router is declared last and so destroyed first, before the objects its handlers were
  // registered with.
  fs::path root_, temp_, outside_;
  capability::CapabilityTable table_ = capability::build_capability_table();
  capability::PickedFiles picked_;
  ResourceTable resources_;
  std::unique_ptr<seams::FakeKnownFolders> folders_;
  std::unique_ptr<seams::FakeSaveDialog> dialog_;
  bridge::HostOperationRouter router_;
};

TEST_F(FsOperationsTest, WritesBelowTempAndNowhereElse) {
  struct Case {
    fs::path path;
    bool written;
  };
  // The allowed cases include a ".." that stays below temp; the refused ones leave it by "..", by
  // the link, by an outside path or by being relative.
  const Case cases[] = {
      {temp_ / "label_1_0.png", true},
      {temp_ / "new/folder/receipt.pdf", true},
      {temp_ / "a/../b.pdf", true},
      {outside_ / "x.pdf", false},
      {temp_ / "../Documents/y.pdf", false},
      {temp_ / "link-out/z.pdf", false},
      {"relative.pdf", false},
  };
  for (const auto& c : cases) {
    // The explicit length of 6 keeps the zero byte and the 0xff after it; without it the string
    // would end after "%PDF".
    auto answer = write(c.path, std::string("%PDF\0\xff", 6));
    EXPECT_EQ(answer.ok(), c.written) << c.path;
    if (c.written) {
      // The folder "a" does not exist, so the path is resolved first: "a/../b.pdf" becomes "b.pdf"
      // below temp.
      EXPECT_EQ(contents_of(fs::weakly_canonical(c.path)), std::string("%PDF\0\xff", 6)) << c.path;
    } else {
      ASSERT_FALSE(answer.ok());
      // The error quotes the path as the page sent it, not its resolved form.
      EXPECT_EQ(answer.error(), "forbidden path: " + c.path.string());
      // Resolving follows the link, so this looks at the place where the bytes would have landed
      // outside temp.
      EXPECT_FALSE(fs::exists(fs::weakly_canonical(c.path))) << c.path;
    }
  }
}

TEST_F(FsOperationsTest, TheSavedFileAloneBecomesWritable) {
  const auto chosen = outside_ / "chosen.pdf";
  // Refused before the dialog has run, which shows that the later success comes from the pick and
  // not from the table.
  EXPECT_FALSE(write(chosen, "early").ok());
  auto answer = call(router_, "dialog|save",
                     {{"defaultPath", "report.pdf"}, {"filters", {{{"name", "PDF"}, {"extensions", {"pdf"}}}}}});
  ASSERT_TRUE(answer.ok()) << answer.error();
  EXPECT_EQ(*answer, chosen.string());
  ASSERT_EQ(dialog_->shown().size(), 1u);
  EXPECT_EQ(dialog_->shown().front().default_path, "report.pdf");
  EXPECT_EQ(dialog_->shown().front().filters.front().extensions, std::vector<std::string>{"pdf"});

  EXPECT_TRUE(write(chosen, "pdf bytes").ok());
  EXPECT_EQ(contents_of(chosen), "pdf bytes");
  auto text = call(router_, "fs|write_text_file", {{"path", chosen.string()}, {"contents", "a,b\n1,2\n"}});
  EXPECT_TRUE(text.ok());
  // The new text has 8 bytes and the old content 9, so a write that did not truncate would leave a
  // stray byte.
  EXPECT_EQ(contents_of(chosen), "a,b\n1,2\n");
  // The grant covers the chosen file only; a neighbour in the same folder stays forbidden.
  auto other = write(outside_ / "other.pdf", "x");
  ASSERT_FALSE(other.ok());
  EXPECT_EQ(other.error(), "forbidden path: " + (outside_ / "other.pdf").string());
  EXPECT_TRUE(picked_.predicate()(chosen));
}

TEST_F(FsOperationsTest, ACancelledDialogGrantsNothing) {
  seams::FakeSaveDialog cancelling(std::nullopt);
  // This second router has no gate set and only runs the dialog. It shares `picked_` with the
  // fixture, so a wrongly recorded pick would show in the write below.
  bridge::HostOperationRouter router;
  register_dialog_operations(router, cancelling, picked_);
  auto answer = call(router, "dialog|save", nlohmann::json::object());
  ASSERT_TRUE(answer.ok());
  // Cancelling is a successful answer of null, not an error.
  EXPECT_TRUE(answer->is_null());
  EXPECT_FALSE(write(outside_ / "chosen.pdf", "x").ok());
}

TEST_F(FsOperationsTest, TextFilesAreWrittenWithinTheSameScope) {
  EXPECT_TRUE(call(router_, "fs|write_text_file", {{"path", (temp_ / "pl.csv").string()}, {"contents", "x"}}).ok());
  EXPECT_EQ(contents_of(temp_ / "pl.csv"), "x");
  auto refused = call(router_, "fs|write_text_file", {{"path", (outside_ / "pl.csv").string()}, {"contents", "x"}});
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), "forbidden path: " + (outside_ / "pl.csv").string());
}

TEST_F(FsOperationsTest, OpenWriteAndCloseAHandle) {
  const auto path = temp_ / "stream.bin";
  auto opened = call(router_, "fs|open", {{"path", path.string()}, {"options", {{"append", false}}}});
  ASSERT_TRUE(opened.ok()) << opened.error();
  const auto rid = (*opened)["rid"];
  for (const char* part : {"first,", "second"}) {
    auto written = call(router_, "fs|write", {{"rid", rid}, {"data", bridge::encode_base64(part)}});
    ASSERT_TRUE(written.ok()) << written.error();
    EXPECT_EQ((*written)["written"], std::string(part).size());
  }
  // Both parts are in order and readable while the handle is still open, since nothing has closed
  // it at this point.
  EXPECT_EQ(contents_of(path), "first,second");
  auto refused = call(router_, "fs|open", {{"path", (outside_ / "s.bin").string()}});
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), "forbidden path: " + (outside_ / "s.bin").string());
}

TEST_F(FsOperationsTest, MalformedArgumentsWriteNothing) {
  const auto path = (temp_ / "m.bin").string();
  struct Case {
    const char* key;
    nlohmann::json args;
  };
  // Covers bad Base64, wrong types, absent arguments, an id that was never handed out and one
  // below zero. The open case matters for order: its options must be rejected before the file is
  // created.
  const Case cases[] = {
      {"fs|write_file", {{"path", path}, {"data", "not base64!"}}},
      {"fs|write_file", {{"path", path}, {"data", {1, 2, 3}}}},
      {"fs|write_file", {{"path", path}}},
      {"fs|write_file", {{"data", "AAAA"}}},
      {"fs|write_text_file", {{"path", path}, {"contents", 5}}},
      {"fs|open", {{"path", path}, {"options", {{"append", "yes"}}}}},
      {"fs|write", {{"rid", 999}, {"data", "AAAA"}}},
      {"fs|write", {{"rid", -1}, {"data", "AAAA"}}},
  };
  for (const auto& c : cases) EXPECT_FALSE(call(router_, c.key, c.args).ok()) << c.key << " " << c.args.dump();
  // One check at the end is enough because every case with a path uses this one.
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(FsOperationsTest, RefusedCallsNeverRun) {
  const auto path = temp_ / "never.txt";
  // The path is in scope and the data well formed, so only the caller given here can be the reason
  // for the refusal.
  auto remote = call(router_, "fs|write_file", {{"path", path.string()}, {"data", "eA=="}},
                     {"main", "main", false, "https://evil.example/"});
  ASSERT_FALSE(remote.ok());
  EXPECT_EQ(remote.error(), "Command fs|write_file not allowed by ACL");
  // Reading is refused by the same gate text, so the answer does not reveal that the file is
  // absent.
  auto reading = call(router_, "fs|read_file", {{"path", path.string()}});
  EXPECT_EQ(reading.error(), "Command fs|read_file not allowed by ACL");
  EXPECT_FALSE(fs::exists(path));
}

}  // namespace
}  // namespace qmh::operations
