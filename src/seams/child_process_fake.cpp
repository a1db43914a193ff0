/*
 * Replays scripted results in order; once they run out, a run fails.
 */
#include "seams/child_process.h"

namespace qmh::seams {

Result<ChildProcessOutcome> FakeChildProcessRunner::run(const std::vector<std::string>& argv,
                                                        std::chrono::milliseconds timeout) {
  // Recorded first, so calls without a scripted result show too.
  calls.push_back({argv, timeout});
  if (results.empty()) return fail("no scripted result");
  Result<ChildProcessOutcome> result = std::move(results.front());
  results.pop_front();
  return result;
}

}  // namespace qmh::seams
