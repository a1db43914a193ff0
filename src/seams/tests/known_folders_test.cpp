/*
 * Checks which temporary folder RealKnownFolders hands out and when it refuses one. RuntimeDir
 * moves XDG_RUNTIME_DIR to a fresh root, a case may prepare something at the name qmh inside it,
 * and then temp_dir is asked. The result must be a real folder with mode 0700 owned by the user,
 * or an error naming the reason. The environment is shared by the whole process, so these tests
 * cannot run side by side in threads.
 */
#include "seams/known_folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace qmh::seams {
namespace {

namespace fs = std::filesystem;

// Points XDG_RUNTIME_DIR at a fresh folder for one case and restores it.
class RuntimeDir {
 public:
  RuntimeDir() {
    char name[] = "/tmp/qmh-runtime-XXXXXX";
    root_ = fs::path(::mkdtemp(name));
    // Copied before setenv, which may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) saved_ = old;
    ::setenv("XDG_RUNTIME_DIR", root_.c_str(), 1);
  }
  ~RuntimeDir() {
    if (saved_) {
      ::setenv("XDG_RUNTIME_DIR", saved_->c_str(), 1);
    } else {
      ::unsetenv("XDG_RUNTIME_DIR");
    }
    // Takes along whatever a case made beside the folder, such as the target of its link, since
    // that lies under the same root.
    fs::remove_all(root_);
  }
  fs::path root() const { return root_; }

 private:
  fs::path root_;
  // Empty when the variable was not set at all; the destructor then unsets it, which differs from
  // setting it to an empty text.
  std::optional<std::string> saved_;
};

struct Case {
  const char* name;
  // Runs before temp_dir is asked and gets the path the folder should have. Null leaves that path
  // missing.
  std::function<void(const fs::path& folder)> prepare;
  // Empty: the folder is accepted.
  std::string error_part;
};

class TempDirTest : public testing::TestWithParam<Case> {};

TEST_P(TempDirTest, IsPrivateToTheUser) {
  RuntimeDir runtime;
  const fs::path folder = runtime.root() / "qmh";
  if (GetParam().prepare) GetParam().prepare(folder);
  // GTEST_SKIP inside prepare returns from the lambda alone, so the test body has to stop here
  // itself.
  if (IsSkipped()) return;
  RealKnownFolders folders;
  Result<fs::path> temp = folders.temp_dir();
  if (GetParam().error_part.empty()) {
    ASSERT_TRUE(temp.ok()) << temp.error();
    EXPECT_EQ(*temp, folder);
    struct stat status {};
    // lstat looks at the name itself, so a link to a good folder would not pass as a folder.
    ASSERT_EQ(::lstat(temp->c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    // The mask keeps the nine permission bits and drops the file type.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_EQ(status.st_uid, ::getuid());
  } else {
    ASSERT_FALSE(temp.ok()) << *temp;
    EXPECT_NE(temp.error().find(GetParam().error_part), std::string::npos) << temp.error();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, TempDirTest,
    testing::Values(
        Case{"created_when_missing", nullptr, ""},
        Case{"kept_when_already_private", [](const fs::path& f) { ::mkdir(f.c_str(), 0700); }, ""},
        // Someone else's folder, or a link planted at the name, is not used.
        Case{"open_to_others", [](const fs::path& f) {
               ::mkdir(f.c_str(), 0700);
               ::chmod(f.c_str(), 0755);
             },
             "open to other users"},
        Case{"link_to_a_folder", [](const fs::path& f) {
               // The target is private to the user, so the link itself is the one reason left to
               // refuse.
               fs::create_directory(f.string() + "-elsewhere");
               ::chmod((f.string() + "-elsewhere").c_str(), 0700);
               fs::create_directory_symlink(f.string() + "-elsewhere", f);
             },
             "is not a folder"},
        Case{"a_file", [](const fs::path& f) { ::close(::creat(f.c_str(), 0600)); }, "is not a folder"},
        Case{"owned_by_another_user",
             [](const fs::path& f) {
               ::mkdir(f.c_str(), 0700);
               // Giving a file away usually needs root; without that right the case is skipped and
               // does not fail.
               if (::chown(f.c_str(), 65534, 65534) != 0) GTEST_SKIP() << "cannot hand the folder to another user";
             },
             "belongs to another user"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(TempDir, WithoutARuntimeFolderUsesTheUsersFolderInTmp) {
  RuntimeDir runtime;
  // An empty or relative value counts as no runtime folder. For user 1000 both give /tmp/qmh-1000.
  // The destructor of runtime later undoes the values set here.
  for (const char* value : {"", "relative/path"}) {
    ::setenv("XDG_RUNTIME_DIR", value, 1);
    RealKnownFolders folders;
    Result<fs::path> temp = folders.temp_dir();
    ASSERT_TRUE(temp.ok()) << temp.error();
    EXPECT_EQ(*temp, fs::path("/tmp") / ("qmh-" + std::to_string(::getuid())));
  }
}

}  // namespace
}  // namespace qmh::seams
