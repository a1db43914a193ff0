/*
 * Launches real child processes from a scratch folder and judges them by the files they leave
 * there. The script records its working folder and arguments in `out`, then creates `out.done`,
 * which the polling helper waits for before it reads. The second test covers programs that cannot
 * be started, where the launch itself has to report the system's reason.
 */
#include "seams/installer_launch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "support/scratch_folder.h"

namespace qmh::seams {
namespace {

// The launch does not wait for the program: wait for what it writes.
std::string wait_for_file(const std::filesystem::path& file) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    // The marker is created after `out` is complete, so a half-written file is not read.
    if (std::filesystem::exists(file.string() + ".done")) return updater::testing::read_whole_file(file);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // After ten seconds this text fails the caller's comparison instead of hanging the test run.
  return "(nothing written)";
}

TEST(RealInstallerLaunch, StartsTheProgramWithoutAShell) {
  updater::testing::ScratchFolder scratch;
  // Writes its working folder and arguments, each ended by "|".
  const auto script = scratch.write("installer", "#!/bin/sh\n{ pwd; printf '%s|' \"$@\"; } > out\ntouch out.done\n");
  ::chmod(script.c_str(), 0700);
  RealInstallerLaunch launch;
  auto started = launch.launch({script.string(), {"-i", "a b", "c;d", "$(touch injected)", ""}, scratch.path()});
  ASSERT_TRUE(started.ok()) << started.error();
  // The last argument is empty, so it adds nothing but its own `|`, which makes two at the end.
  EXPECT_EQ(wait_for_file(scratch.path() / "out"), scratch.path().string() + "\n-i|a b|c;d|$(touch injected)||");
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "injected"));
}

TEST(RealInstallerLaunch, AProgramThatCannotStartIsAnError) {
  updater::testing::ScratchFolder scratch;
  const auto not_executable = scratch.write("plain.AppImage", "not a program");
  struct Case {
    std::string program;
    std::filesystem::path directory;
    const char* reason;
  };
  // `true` is an ordinary program, so in the last case it is the missing working folder that stops
  // the launch.
  const Case cases[] = {
      {(scratch.path() / "missing").string(), scratch.path(), "No such file or directory"},
      {"qmh-no-such-installer", scratch.path(), "No such file or directory"},
      {not_executable.string(), scratch.path(), "Permission denied"},
      {"true", scratch.path() / "gone", "No such file or directory"},
  };
  RealInstallerLaunch launch;
  for (const auto& c : cases) {
    auto started = launch.launch({c.program, {}, c.directory});
    ASSERT_FALSE(started.ok()) << c.program;
    EXPECT_NE(started.error().find(c.reason), std::string::npos) << c.program << ": " << started.error();
  }
}

}  // namespace
}  // namespace qmh::seams
