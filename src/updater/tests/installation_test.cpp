/*
 * Runs install_package against a scratch temporary folder and a launcher that records commands, so
 * no real installer starts. The tests look at the recorded command, the files written below the
 * temporary folder and the error text. They cover packages that are handed over, packages that are
 * refused, a launcher that fails, and a temporary folder that can't be used. The fixture supplies
 * the folders, while each test makes its own launcher so that recorded launches never mix.
 */
#include "updater/installation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <regex>

#include "support/scratch_folder.h"
#include "support/stored_zip.h"

namespace qmh::updater {
namespace {

using testing::make_zip;
using testing::read_whole_file;

// Starts with the ar marker and a "debian-binary" member, which is all recognise_package looks at
// for this kind.
const std::string kDeb = "!<arch>\ndebian-binary   0           0     0     100644  4         `\n2.0\npayload";
// The length 11 is given because the header holds a NUL at offset 7, where a plain C string would
// end. The literal is split before "ELF" and "AI" since E and A are hex digits and would be read
// into the escape before them.
const std::string kAppImage = std::string("\x7F" "ELF\x02\x01\x01\x00" "AI\x02", 11) + "image payload";

// What lies directly in the temporary folder: only package folders may.
std::vector<std::string> top_level_of(const std::filesystem::path& temp) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(temp)) names.push_back(entry.path().filename());
  // Directory iteration has no specified order, so the names are sorted.
  std::sort(names.begin(), names.end());
  return names;
}

class InstallationTest : public ::testing::Test {
 protected:
  InstallationTest() : folders_(std::nullopt, scratch_.path() / "temp") {
    std::filesystem::create_directories(scratch_.path() / "temp");
  }

  Status install(const std::string& bytes, seams::InstallerLaunch& launcher) {
    // The argument with a space shows whether arguments stay separate entries instead of being
    // joined and split again.
    return install_package(bytes, {"QMH", "0.6.0", {"--from-update", "a b"}, true}, folders_, launcher);
  }

  std::filesystem::path temp() const { return scratch_.path() / "temp"; }

  // Must stay declared before folders_: members are initialised in declaration order, and folders_
  // is built from scratch_.path().
  testing::ScratchFolder scratch_;
  seams::FakeKnownFolders folders_;
};

// A bare package is written under a name made of product, version and kind, while one from a ZIP
// keeps its entry name. Among several installers in a ZIP the name order decides: b.AppImage is
// stored first, yet a.deb is launched.
TEST_F(InstallationTest, HandsEachKindToItsInstaller) {
  struct Case {
    const char* what;
    std::string package;
    std::string program;  // "@" stands for the installer file's path
    std::vector<std::string> arguments;
    const char* installer_name;
    std::string installer_content;
  };
  const Case cases[] = {
      {"a Debian package", kDeb, "dpkg", {"-i", "@"}, "QMH-0.6.0-installer.deb", kDeb},
      {"an AppImage", kAppImage, "@", {"--from-update", "a b"}, "QMH-0.6.0-installer.AppImage", kAppImage},
      {"a Debian package in a ZIP", make_zip({{"readme.txt", "read me"}, {"qmh_0.6.0_amd64.deb", kDeb}}), "dpkg",
       {"-i", "@"}, "qmh_0.6.0_amd64.deb", kDeb},
      {"the first by name", make_zip({{"b.AppImage", kAppImage}, {"a.deb", kDeb}}), "dpkg", {"-i", "@"}, "a.deb", kDeb},
      {"an AppImage in a ZIP", make_zip({{"bin/", ""}, {"QMH.AppImage", kAppImage}}), "@", {"--from-update", "a b"},
       "QMH.AppImage", kAppImage},
  };
  const std::regex folder_name("QMH-0\\.6\\.0-updater-[A-Za-z0-9]{6}");
  for (const auto& c : cases) {
    seams::FakeInstallerLaunch launcher;
    auto installed = install(c.package, launcher);
    ASSERT_TRUE(installed.ok()) << c.what << ": " << installed.error();
    const auto launches = launcher.launches();
    ASSERT_EQ(launches.size(), 1u) << c.what;
    const auto& command = launches[0];
    const auto folder = command.working_directory;
    EXPECT_EQ(folder.parent_path(), temp()) << c.what;
    EXPECT_TRUE(std::regex_match(folder.filename().string(), folder_name)) << folder;
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all) << c.what;
    const auto installer = folder / c.installer_name;
    EXPECT_EQ(read_whole_file(installer), c.installer_content) << c.what;
    // The folder's random suffix is known only after the run, so "@" is replaced with the real
    // path here.
    auto with_path = [&installer](std::string text) { return text == "@" ? installer.string() : text; };
    EXPECT_EQ(command.program, with_path(c.program)) << c.what;
    std::vector<std::string> arguments;
    for (const auto& argument : c.arguments) arguments.push_back(with_path(argument));
    EXPECT_EQ(command.arguments, arguments) << c.what;
    // When the installer is itself the program, it needs execute permission; the expected mode is
    // 0700. For dpkg the file is just an argument, and its mode is not checked.
    if (c.program == "@") {
      EXPECT_EQ(std::filesystem::status(installer).permissions(), std::filesystem::perms::owner_all) << c.what;
    }
  }
}

TEST_F(InstallationTest, RefusalsStartNothingAndWriteNothingOutside) {
  struct Case {
    const char* what;
    std::string package;
    std::string error;
    // Bare packages of an unusable kind are refused before a folder is made; a ZIP is refused only
    // once its folder exists.
    bool makes_folder;
  };
  const Case cases[] = {
      {"an NSIS installer", "MZ\x90", "invalid updater binary format", false},
      {"an MSI package", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1rest", "invalid updater binary format", false},
      {"one byte", "!", "invalid updater binary format", false},
      {"nothing", "", "invalid updater binary format", false},
      {"a ZIP with the installer in a folder", make_zip({{"bin/qmh.deb", kDeb}}),
       "binary for the current target not found in the archive", true},
      {"a ZIP with a Windows installer", make_zip({{"setup.exe", "MZ"}}),
       "binary for the current target not found in the archive", true},
      {"a ZIP with a compressed installer", make_zip({{"qmh.deb", kDeb, 8}}),
       "unsupported Zip archive: Compression method not supported", true},
      {"a ZIP reaching out of its folder", make_zip({{"../escaped.deb", kDeb}}),
       "invalid Zip archive: the entry `../escaped.deb` would be written outside its folder", true},
      {"a ZIP naming an absolute file", make_zip({{"/tmp/escaped.deb", kDeb}}),
       "invalid Zip archive: the entry `/tmp/escaped.deb` would be written outside its folder", true},
  };
  for (const auto& c : cases) {
    // Starting each case with an empty folder lets the count below belong to that case alone.
    std::filesystem::remove_all(temp());
    std::filesystem::create_directories(temp());
    seams::FakeInstallerLaunch launcher;
    auto installed = install(c.package, launcher);
    ASSERT_FALSE(installed.ok()) << c.what;
    EXPECT_EQ(installed.error(), c.error) << c.what;
    EXPECT_TRUE(launcher.launches().empty()) << c.what;
    const auto written = top_level_of(temp());
    // Also catches an escaping entry: "../escaped.deb" would land beside the package folder and
    // make the count 2. ASSERT stops the test here, so written[0] below is never read from an
    // empty list.
    ASSERT_EQ(written.size(), c.makes_folder ? 1u : 0u) << c.what;
    if (c.makes_folder) {
      EXPECT_EQ(written[0].rfind("QMH-0.6.0-updater-", 0), 0u) << c.what;
    }
  }
  // The entry with an absolute name would land outside the scratch folder, where the count above
  // can't see it.
  EXPECT_FALSE(std::filesystem::exists("/tmp/escaped.deb"));
}

// The launcher's own message must come back unchanged. The fake records the attempt even though it
// fails, hence one launch.
TEST_F(InstallationTest, AFailedStartIsAnError) {
  seams::FakeInstallerLaunch launcher(fail("Failed to execute child process \"dpkg\" (No such file or directory)"));
  auto installed = install(kDeb, launcher);
  ASSERT_FALSE(installed.ok());
  EXPECT_EQ(installed.error(), "Failed to execute child process \"dpkg\" (No such file or directory)");
  EXPECT_EQ(launcher.launches().size(), 1u);
}

// Product and version are the same both times, so the random suffix must make the difference.
TEST_F(InstallationTest, EveryInstallationGetsAFreshFolder) {
  seams::FakeInstallerLaunch launcher;
  ASSERT_TRUE(install(kDeb, launcher).ok());
  ASSERT_TRUE(install(kDeb, launcher).ok());
  const auto launches = launcher.launches();
  ASSERT_EQ(launches.size(), 2u);
  EXPECT_NE(launches[0].working_directory, launches[1].working_directory);
}

TEST_F(InstallationTest, AnUnusableTemporaryFolderIsTheSystemsMessage) {
  const auto file = scratch_.write("not-a-folder", "x");
  // The temporary folder is a regular file here, so no package folder can be created below it.
  seams::FakeKnownFolders folders(std::nullopt, file);
  seams::FakeInstallerLaunch launcher;
  auto installed = install_package(kDeb, {"QMH", "0.6.0", {}, true}, folders, launcher);
  ASSERT_FALSE(installed.ok());
  // Searched for as a part, since the message may hold more than the system's words.
  EXPECT_NE(installed.error().find("Not a directory"), std::string::npos) << installed.error();
  EXPECT_TRUE(launcher.launches().empty());
}

}  // namespace
}  // namespace qmh::updater
