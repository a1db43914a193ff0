#pragma once
// Test host only: measures how long the main loop goes without running,
// the stalls a user sees as a window that does not answer. Time the system
// kept the thread waiting for a processor is left out, so a busy machine
// does not read as a stall of ours.
#include <chrono>

namespace qmh::app {

class MainLoopProbe {
 public:
  // Ticks on the main loop from now on; the longest gap starts at zero.
  void restart();
  // The longest gap between two ticks since the last restart.
  std::chrono::milliseconds longest_stall() const;

 private:
  static int tick(void* self);
  // The gap since the last tick, less the processor wait within it.
  std::chrono::steady_clock::duration gap_until(std::chrono::steady_clock::time_point now) const;

  unsigned source_ = 0;
  std::chrono::steady_clock::time_point last_tick_;
  std::chrono::nanoseconds last_wait_{};
  std::chrono::steady_clock::duration longest_{};
};

}  // namespace qmh::app
