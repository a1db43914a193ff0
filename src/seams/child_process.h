#pragma once
// Runs a program with an argument vector (never through a shell), with an
// empty standard input and a time-out, and captures what it wrote.
#include <sys/types.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "core/result.h"

namespace qmh::seams {

struct ChildProcessOutcome {
  // Exit status when it ended by itself; -1 when a signal ended it.
  int exit_code = 0;
  bool timed_out = false;
  std::string standard_output;
  std::string standard_error;
};

class ChildProcessRunner {
 public:
  virtual ~ChildProcessRunner() = default;
  // argv[0] is looked up on PATH. Fails, with the system's description,
  // only when the program cannot be started. A run that outlives
  // `timeout` is killed and reported with timed_out set.
  virtual Result<ChildProcessOutcome> run(const std::vector<std::string>& argv,
                                          std::chrono::milliseconds timeout) = 0;
  // Ends every program still running, with whatever it started, when the
  // host exits; a later run fails without starting anything.
  virtual void end_all() = 0;
};

class RealChildProcessRunner : public ChildProcessRunner {
 public:
  Result<ChildProcessOutcome> run(const std::vector<std::string>& argv,
                                  std::chrono::milliseconds timeout) override;
  void end_all() override;

 private:
  // Waits for the run's end and returns its status.
  int reap(pid_t pid);

  std::mutex mutex_;
  // The process groups of the runs not yet reaped.
  std::set<pid_t> running_;
  bool ended_ = false;
};

// Answers each run with the next scripted result and records the calls.
class FakeChildProcessRunner : public ChildProcessRunner {
 public:
  struct Call {
    std::vector<std::string> argv;
    std::chrono::milliseconds timeout;
  };
  std::deque<Result<ChildProcessOutcome>> results;
  std::vector<Call> calls;

  Result<ChildProcessOutcome> run(const std::vector<std::string>& argv,
                                  std::chrono::milliseconds timeout) override;
  // Starts nothing, so there is nothing to end.
  void end_all() override {}
};

}  // namespace qmh::seams
