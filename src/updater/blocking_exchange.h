#pragma once
// One request of the updater, waited for on the updater's own task thread
// with a limit for the request as a whole and one for a silent server, so
// a stalled update host ends the call instead of holding it for good.
#include <chrono>
#include <memory>
#include <string>

#include "core/result.h"
#include "http/exchange.h"

namespace qmh::updater {

using Clock = std::chrono::steady_clock;

struct WaitLimits {
  Clock::time_point deadline;
  // The longest wait for the answer or for the next piece of the body.
  std::chrono::milliseconds stall;
};

class BlockingExchange {
 public:
  BlockingExchange(std::shared_ptr<http::Exchange> exchange, std::string url, WaitLimits limits);
  // Whatever is still running is dropped.
  ~BlockingExchange();
  BlockingExchange(const BlockingExchange&) = delete;
  BlockingExchange& operator=(const BlockingExchange&) = delete;

  Result<http::ResponseHead> head();
  // The next piece of the body, or nullopt at its end.
  Result<http::BodyChunk> next_chunk();

 private:
  Clock::time_point wait_until() const;

  std::shared_ptr<http::Exchange> exchange_;
  std::string url_;
  WaitLimits limits_;
};

}  // namespace qmh::updater
