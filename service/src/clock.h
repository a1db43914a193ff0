#pragma once
// The time the service reads, behind a seam so expiry rules are tested
// without waiting.
#include <chrono>
#include <cstdint>
#include <string>

namespace qmh::service {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::chrono::system_clock::time_point now() const = 0;

  std::int64_t now_seconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(now().time_since_epoch()).count();
  }
};

class SystemClock final : public Clock {
 public:
  std::chrono::system_clock::time_point now() const override {
    return std::chrono::system_clock::now();
  }
};

// UTC "YYYY-MM-DDTHH:MM:SSZ", the form every stored and answered timestamp takes.
std::string iso_utc(std::int64_t seconds);

}  // namespace qmh::service
