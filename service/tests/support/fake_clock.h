/*
 * now() comes from a stored count of seconds and ignores real time. The count is atomic, so a test
 * may call advance() while another thread reads the clock.
 */
#pragma once
// A clock the test moves by hand.
#include <atomic>
#include <chrono>
#include <cstdint>

#include "clock.h"

namespace qmh::service::testing {

class FakeClock final : public Clock {
 public:
  explicit FakeClock(std::int64_t seconds) : seconds_(seconds) {}
  std::chrono::system_clock::time_point now() const override {
    return std::chrono::system_clock::time_point(std::chrono::seconds(seconds_.load()));
  }
  void advance(std::int64_t seconds) { seconds_ += seconds; }

 private:
  std::atomic<std::int64_t> seconds_;
};

}  // namespace qmh::service::testing
