/*
 * Runs real programs through RealChildProcessRunner and checks what comes back: status, both
 * outputs and whether time ran out. The table covers ordinary, killed and hung programs, each also
 * held to a wall-clock bound. Separate tests cover programs that cannot be started and the ending
 * of a running program from another thread. They lean on common Unix tools such as sh, sleep and
 * head being on the path.
 */
#include "seams/child_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

namespace qmh::seams {
namespace {

using namespace std::chrono_literals;

struct Case {
  const char* name;
  std::vector<std::string> argv;
  std::chrono::milliseconds timeout;
  // The exit status, or -1 when a signal ended the program. It is independent of timed_out: when
  // the program exits but its child keeps the output open, the run has status 0 and is timed out
  // as well.
  int exit_code;
  bool timed_out;
  std::string standard_output;
  std::string standard_error;
};

class RealChildProcessTest : public testing::TestWithParam<Case> {};

TEST_P(RealChildProcessTest, RunsTheArgumentVectorWithinItsTime) {
  const Case& c = GetParam();
  RealChildProcessRunner runner;
  const auto start = std::chrono::steady_clock::now();
  // The outcome is an error only when the program could not be run; a non-zero status or a
  // time-out still gives an ok outcome with its details inside.
  Result<ChildProcessOutcome> outcome = runner.run(c.argv, c.timeout);
  const auto took = std::chrono::steady_clock::now() - start;
  ASSERT_TRUE(outcome.ok()) << outcome.error();
  EXPECT_EQ(outcome->exit_code, c.exit_code);
  EXPECT_EQ(outcome->timed_out, c.timed_out);
  EXPECT_EQ(outcome->standard_output, c.standard_output);
  EXPECT_EQ(outcome->standard_error, c.standard_error);
  // A hung run ends soon after its time-out, not when it would have.
  EXPECT_LT(took, c.timeout + 5s);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, RealChildProcessTest,
    testing::Values(
        Case{"output_captured", {"echo", "label"}, 10s, 0, false, "label\n", ""},
        Case{"error_output_and_status", {"sh", "-c", "echo out; echo oops >&2; exit 3"}, 10s, 3, false, "out\n",
             "oops\n"},
        // Arguments reach the program as they are: no shell reads them.
        Case{"no_shell_in_between",
             {"printf", "%s|", "a b", "$HOME", "`id`", "\"; rm -rf x; \"", "it's"},
             10s, 0, false, "a b|$HOME|`id`|\"; rm -rf x; \"|it's|", ""},
        Case{"empty_standard_input", {"cat"}, 10s, 0, false, "", ""},
        Case{"large_output", {"head", "-c", "1000000", "/dev/zero"}, 10s, 0, false, std::string(1'000'000, '\0'), ""},
        Case{"killed_by_a_signal", {"sh", "-c", "kill -9 $$"}, 10s, -1, false, "", ""},
        Case{"hung", {"sleep", "30"}, 300ms, -1, true, "", ""},
        Case{"hung_after_closing_its_output", {"sh", "-c", "exec >&- 2>&-; sleep 30"}, 300ms, -1, true, "", ""},
        // What it started is ended with it.
        Case{"hung_grandchild_holding_the_output", {"sh", "-c", "sleep 30 & echo started"}, 300ms, 0, true,
             "started\n", ""}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The failure to execute must come back as the run's own error, not as an exit status. One name is
// looked up on the path, the other is absolute. The first case needs a machine without osascript.
TEST(RealChildProcess, MissingProgramCannotBeStarted) {
  RealChildProcessRunner runner;
  for (const std::vector<std::string>& argv :
       {std::vector<std::string>{"osascript", "-e", "x"}, std::vector<std::string>{"/nonexistent/bin/tool"}}) {
    Result<ChildProcessOutcome> outcome = runner.run(argv, 1s);
    ASSERT_FALSE(outcome.ok()) << argv[0];
    EXPECT_EQ(outcome.error(), "No such file or directory");
  }
  // An empty argument vector names no program and is refused.
  EXPECT_FALSE(runner.run({}, 1s).ok());
}

// At the host's exit: the running program and what it started end at once
// (the grandchild holds the output, so the run ends only when both have),
// and nothing starts after.
TEST(RealChildProcess, EndAllEndsTheRunningProgramsAndStartsNoMore) {
  // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
  // pointer to a literal.
  char folder[] = "/tmp/qmh-child-end-XXXXXX";
  const std::filesystem::path started = std::filesystem::path(::mkdtemp(folder)) / "started";
  RealChildProcessRunner runner;
  const auto start = std::chrono::steady_clock::now();
  std::optional<Result<ChildProcessOutcome>> outcome;
  std::thread running([&] {
    // The path after the script becomes $0 in the shell. The file is touched only after sleep went
    // to the background, so its existence shows that the grandchild was launched; wait keeps the
    // shell itself running until it is ended.
    outcome = runner.run({"sh", "-c", "sleep 30 & touch \"$0\"; wait", started.string()}, 60s);
  });
  // Waits up to 1000 times 10 ms, about 10 s, so that end_all meets a program that is really
  // running.
  for (int attempt = 0; attempt < 1000 && !std::filesystem::exists(started); ++attempt) {
    std::this_thread::sleep_for(10ms);
  }
  runner.end_all();
  // The other thread writes outcome, so it may be read only after this join.
  running.join();
  std::filesystem::remove_all(started.parent_path());
  ASSERT_TRUE(outcome && outcome->ok());
  EXPECT_EQ((*outcome)->exit_code, -1);
  EXPECT_FALSE((*outcome)->timed_out);
  // 20 s is below both the 30 s sleep and the 60 s time-out, so neither of them can have ended the
  // run in time.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
  Result<ChildProcessOutcome> later = runner.run({"echo", "x"}, 1s);
  ASSERT_FALSE(later.ok());
  EXPECT_EQ(later.error(), "the host is exiting");
}

}  // namespace
}  // namespace qmh::seams
