/*
 * Runs queued jobs on detached threads, with one mutex guarding the queue and both counts. enqueue
 * wakes a lingering worker or starts another, and shutdown waits for the worker count to reach
 * zero, since detached threads cannot be joined.
 */
#include "http/worker_pool.h"

#include <system_error>
#include <thread>

namespace qmh::service {

void WorkerPool::enqueue(std::function<void()> job) {
  std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  // Queued jobs are weighed against idle workers: with one idle, a second job queued before it
  // wakes makes 2 > 1 and goes on to start a thread.
  if (jobs_.size() <= idle_) {
    job_waiting_.notify_one();
    return;
  }
  if (workers_ >= most_) return;
  try {
    std::thread([this] { work(); }).detach();
    ++workers_;
  } catch (const std::system_error&) {
    // Out of threads: the job stays queued for a worker that frees up, and the next one tries again.
  }
}

void WorkerPool::shutdown() {
  std::unique_lock lock(mutex_);
  stopping_ = true;
  job_waiting_.notify_all();
  all_gone_.wait(lock, [this] { return workers_ == 0; });
}

void WorkerPool::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (jobs_.empty()) {
      if (stopping_) break;
      ++idle_;
      bool woken = job_waiting_.wait_for(lock, linger_, [this] { return !jobs_.empty() || stopping_; });
      --idle_;
      if (!woken) break;
      continue;
    }
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    // Released while the job runs, so others can enqueue and work meanwhile.
    lock.unlock();
    job();
    lock.lock();
  }
  if (--workers_ == 0) all_gone_.notify_all();
}

}  // namespace qmh::service
