#pragma once
// Connection workers made when connections need them, up to a ceiling, that
// leave after lingering idle: an idle service holds none. When no thread can
// be made, a connection waits in the queue for a worker to come free.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace qmh::service {

class WorkerPool final : public httplib::TaskQueue {
 public:
  WorkerPool(std::size_t most, std::chrono::milliseconds linger) : most_(most), linger_(linger) {}
  ~WorkerPool() override { shutdown(); }

  void enqueue(std::function<void()> job) override;
  // Runs what is queued, then waits until every worker has left.
  void shutdown() override;

 private:
  void work();

  const std::size_t most_;
  const std::chrono::milliseconds linger_;
  std::mutex mutex_;
  std::condition_variable job_waiting_;
  std::condition_variable all_gone_;
  std::deque<std::function<void()>> jobs_;
  std::size_t workers_ = 0;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace qmh::service
