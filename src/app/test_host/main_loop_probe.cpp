#include "app/test_host/main_loop_probe.h"

#include <glib.h>

#include <algorithm>
#include <fstream>

namespace qmh::app {

namespace {
// Short beside the stalls that matter (a frame is 16 ms).
constexpr unsigned kTickMs = 2;

// How long the calling thread has waited on a run queue in all; zero where
// the kernel does not say, which leaves the gaps as the clock reads them.
std::chrono::nanoseconds processor_wait() {
  std::ifstream schedstat("/proc/thread-self/schedstat");
  long long on_processor = 0;
  long long waiting = 0;
  if (!(schedstat >> on_processor >> waiting)) return {};
  return std::chrono::nanoseconds(waiting);
}
}  // namespace

void MainLoopProbe::restart() {
  if (source_ == 0) source_ = g_timeout_add(kTickMs, &MainLoopProbe::tick, this);
  last_tick_ = std::chrono::steady_clock::now();
  last_wait_ = processor_wait();
  longest_ = {};
}

std::chrono::steady_clock::duration MainLoopProbe::gap_until(std::chrono::steady_clock::time_point now) const {
  const auto gap = now - last_tick_;
  const auto waited = processor_wait() - last_wait_;
  return std::max<std::chrono::steady_clock::duration>(gap - waited, std::chrono::steady_clock::duration::zero());
}

int MainLoopProbe::tick(void* data) {
  auto* self = static_cast<MainLoopProbe*>(data);
  const auto now = std::chrono::steady_clock::now();
  self->longest_ = std::max(self->longest_, self->gap_until(now));
  self->last_tick_ = now;
  self->last_wait_ = processor_wait();
  return G_SOURCE_CONTINUE;
}

std::chrono::milliseconds MainLoopProbe::longest_stall() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::max(longest_, gap_until(std::chrono::steady_clock::now())));
}

}  // namespace qmh::app
