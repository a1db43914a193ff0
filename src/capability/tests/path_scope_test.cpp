/*
 * Runs PathScope against real folders and symlinks, since resolving links depends on what exists
 * on disk. Each test gets its own root with a temp folder, a folder beside it and links crossing
 * between them. Most scopes come from the real capability table, so these tests also notice
 * changes to its "$TEMP" entries.
 */
#include "capability/path_scope.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "capability/capability_table.h"

namespace qmh::capability {
namespace {

namespace fs = std::filesystem;

// A private temp folder, a folder outside it and links between them.
class PathScopeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this has to be a writable array.
    char pattern[] = "/tmp/qmh-scope-XXXXXX";
    root_ = mkdtemp(pattern);
    temp_ = root_ / "temp";
    outside_ = root_ / "outside";
    fs::create_directories(temp_ / "labels");
    fs::create_directories(outside_);
    std::ofstream(outside_ / "secret.txt") << "x";
    // This link and the next lead out of the temp folder and must be refused; the last one leads
    // into it and must be admitted.
    fs::create_directory_symlink(outside_, temp_ / "out-link");
    fs::create_symlink(outside_ / "secret.txt", temp_ / "file-link");
    fs::create_directory_symlink(temp_, root_ / "temp-link");
  }
  // remove_all deletes the links themselves and does not follow them.
  void TearDown() override { fs::remove_all(root_); }

  // The scope keeps the `picked` pointer, so the caller's object must live as long as the result.
  PathScope fs_scope(const PickedFiles* picked) const {
    return PathScope(scopes_for(build_capability_table(), "fs|write_file"), temp_, picked);
  }

  fs::path root_, temp_, outside_;
};

TEST_F(PathScopeTest, AdmitsBelowTempAfterNormalisingAndResolvingLinks) {
  PickedFiles picked;
  picked.grant_picked_file(outside_ / "report.pdf");
  const auto scope = fs_scope(&picked);
  struct Case {
    std::string path;
    bool admitted;
  };
  // The temp folder itself is refused because "**" needs at least one step. The "-sibling" case
  // shows that whole steps are compared, not text prefixes. The case with a NUL passes its length
  // of 21, as the string would otherwise end at that first character.
  const Case cases[] = {
      {(temp_ / "a.pdf").string(), true},
      {(temp_ / "labels/label_1.png").string(), true},
      {(temp_ / "new/deeper/x.png").string(), true},
      {(temp_ / "./labels/../b.pdf").string(), true},
      {(root_ / "temp-link/c.pdf").string(), true},
      {temp_.string(), false},
      {(temp_.string() + "/"), false},
      {(outside_ / "x.pdf").string(), false},
      {(temp_ / "../outside/x.pdf").string(), false},
      {(temp_ / "labels/../../outside/x.pdf").string(), false},
      {(temp_ / "out-link/secret.txt").string(), false},
      {(temp_ / "out-link/new.txt").string(), false},
      {(temp_ / "file-link").string(), false},
      {(temp_.string() + "-sibling/x.pdf"), false},
      {"relative/x.pdf", false},
      {(temp_ / "x.pdf").string() + std::string("\0/../../../etc/passwd", 21), false},
      {"", false},
      {"/etc/passwd", false},
      {(outside_ / "report.pdf").string(), true},
      {(outside_ / "./report.pdf").string(), true},
      {(outside_ / "report.pdf.bak").string(), false},
      {(outside_ / "secret.txt").string(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(scope.admit(c.path).has_value(), c.admitted) << c.path;
}

TEST_F(PathScopeTest, TheResolvedPathIsWhatGetsWritten) {
  const auto scope = fs_scope(nullptr);
  auto resolved = scope.admit(root_ / "temp-link/labels/../x.png");
  ASSERT_TRUE(resolved);
  // The expected folder is made canonical as well, because the root may itself be reached through
  // a link.
  EXPECT_EQ(*resolved, fs::canonical(temp_) / "x.png");
}

TEST_F(PathScopeTest, PickedFilesCountOnlyWhereTheScopeTakesThem) {
  PickedFiles picked;
  picked.grant_picked_file(outside_ / "report.pdf");
  // Built without picked files, so the report stays refused here although `picked` holds it.
  const PathScope open_path(scopes_for(build_capability_table(), "opener|open_path"), temp_, nullptr);
  EXPECT_FALSE(open_path.admit(outside_ / "report.pdf"));
  EXPECT_TRUE(open_path.admit(temp_ / "print.pdf"));
  EXPECT_TRUE(picked.predicate()(outside_ / "report.pdf"));
  EXPECT_FALSE(picked.predicate()(outside_ / "other.pdf"));
}

TEST_F(PathScopeTest, DenyEntriesWinOverAllowEntries) {
  ScopeSet scopes;
  scopes.allow_entries.push_back({{"path", "$TEMP/**"}});
  // A single star covers exactly one step: "labels/x.png" is denied, while "labels/sub/x.png" lies
  // two steps below "labels" and falls through to the allow entry.
  scopes.deny_entries.push_back({{"path", "$TEMP/labels/*"}});
  const PathScope scope(scopes, temp_);
  EXPECT_FALSE(scope.admit(temp_ / "labels/x.png"));
  EXPECT_TRUE(scope.admit(temp_ / "labels/sub/x.png"));
  EXPECT_TRUE(scope.admit(temp_ / "x.png"));
}

}  // namespace
}  // namespace qmh::capability
