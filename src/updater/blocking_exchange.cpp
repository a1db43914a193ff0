/*
 * Turns the callback style of http::Exchange into plain blocking calls. head() and next_chunk()
 * both start one asynchronous operation whose callback fills a promise, then block in await_answer
 * until the answer or the time limit comes. A time-out cancels the exchange, and so does the
 * destructor.
 */
#include "updater/blocking_exchange.h"

#include <algorithm>
#include <future>

namespace qmh::updater {
namespace {

// Waits for the one answer of an exchange call; the answer may still come
// after a time-out, so the promise is shared with the callback.
template <typename T>
std::optional<Result<T>> await_answer(const std::shared_ptr<std::promise<Result<T>>>& promise,
                                      Clock::time_point until) {
  auto future = promise->get_future();
  // nullopt means that time ran out; a failure reported by the exchange itself arrives as the
  // inner Result and is passed on unchanged.
  if (future.wait_until(until) != std::future_status::ready) return std::nullopt;
  return future.get();
}

}  // namespace

BlockingExchange::BlockingExchange(std::shared_ptr<http::Exchange> exchange, std::string url, WaitLimits limits)
    : exchange_(std::move(exchange)), url_(std::move(url)), limits_(limits) {}

BlockingExchange::~BlockingExchange() { exchange_->cancel(); }

Clock::time_point BlockingExchange::wait_until() const {
  // Worked out anew for each call, so the stall limit restarts with every chunk while the deadline
  // stays fixed: with 30 s of stall and 10 s left, the wait is 10 s.
  return std::min(limits_.deadline, Clock::now() + limits_.stall);
}

Result<http::ResponseHead> BlockingExchange::head() {
  auto promise = std::make_shared<std::promise<Result<http::ResponseHead>>>();
  exchange_->await_head([promise](Result<http::ResponseHead> head) { promise->set_value(std::move(head)); });
  auto answer = await_answer(promise, wait_until());
  if (!answer) {
    exchange_->cancel();
    return fail("error sending request for url (" + url_ + "): operation timed out");
  }
  return std::move(*answer);
}

Result<http::BodyChunk> BlockingExchange::next_chunk() {
  auto promise = std::make_shared<std::promise<Result<http::BodyChunk>>>();
  exchange_->read([promise](Result<http::BodyChunk> chunk) { promise->set_value(std::move(chunk)); });
  auto answer = await_answer(promise, wait_until());
  if (!answer) {
    exchange_->cancel();
    return fail("error reading a body from connection: operation timed out");
  }
  return std::move(*answer);
}

}  // namespace qmh::updater
