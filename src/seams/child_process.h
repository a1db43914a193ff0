#pragma once
// Runs a program with an argument vector (never through a shell), with an
// empty standard input and a time-out, and captures what it wrote.
#include <chrono>
#include <deque>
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
};

class RealChildProcessRunner : public ChildProcessRunner {
 public:
  Result<ChildProcessOutcome> run(const std::vector<std::string>& argv,
                                  std::chrono::milliseconds timeout) override;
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
};

}  // namespace qmh::seams
