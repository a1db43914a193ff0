#pragma once
// Lifetimes of the tokens the pool issues; the test controls may change them
// while the service runs.
#include <atomic>
#include <cstdint>

namespace qmh::service {

struct TokenLifetimes {
  static constexpr std::int64_t kDefaultIdSeconds = 3600;
  static constexpr std::int64_t kDefaultAccessSeconds = 3600;
  static constexpr std::int64_t kDefaultRefreshSeconds = 30 * 86400;

  std::atomic<std::int64_t> id_seconds{kDefaultIdSeconds};
  std::atomic<std::int64_t> access_seconds{kDefaultAccessSeconds};
  std::atomic<std::int64_t> refresh_seconds{kDefaultRefreshSeconds};

  void reset() {
    id_seconds = kDefaultIdSeconds;
    access_seconds = kDefaultAccessSeconds;
    refresh_seconds = kDefaultRefreshSeconds;
  }
};

}  // namespace qmh::service
