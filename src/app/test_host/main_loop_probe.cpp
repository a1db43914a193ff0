#include "app/test_host/main_loop_probe.h"

#include <glib.h>

#include <algorithm>

namespace qmh::app {

namespace {
// Short beside the stalls that matter (a frame is 16 ms).
constexpr unsigned kTickMs = 2;
}  // namespace

void MainLoopProbe::restart() {
  if (source_ == 0) source_ = g_timeout_add(kTickMs, &MainLoopProbe::tick, this);
  last_tick_ = std::chrono::steady_clock::now();
  longest_ = {};
}

int MainLoopProbe::tick(void* data) {
  auto* self = static_cast<MainLoopProbe*>(data);
  const auto now = std::chrono::steady_clock::now();
  self->longest_ = std::max(self->longest_, now - self->last_tick_);
  self->last_tick_ = now;
  return G_SOURCE_CONTINUE;
}

std::chrono::milliseconds MainLoopProbe::longest_stall() const {
  const auto now = std::chrono::steady_clock::now();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::max(longest_, now - last_tick_));
}

}  // namespace qmh::app
