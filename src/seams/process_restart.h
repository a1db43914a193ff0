#pragma once
// Starting this executable again with the arguments it received, once the
// event loop has ended.
#include <memory>
#include <string>
#include <vector>

#include "core/result.h"

namespace qmh::seams {

class ProcessRestart {
 public:
  virtual ~ProcessRestart() = default;
  // Starts the new process; the caller exits with 0 whatever this answers.
  virtual Status start_again() = 0;
};

std::unique_ptr<ProcessRestart> make_process_restart(std::vector<std::string> arguments);

}  // namespace qmh::seams
