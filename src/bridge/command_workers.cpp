#include "bridge/command_workers.h"

namespace qmh::bridge {

CommandWorkers::Worker::Worker() : thread_([this] { loop(); }) {}

CommandWorkers::Worker::~Worker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void CommandWorkers::Worker::post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void CommandWorkers::Worker::loop() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    job();
  }
}

CommandWorkers::~CommandWorkers() = default;

bool CommandWorkers::run(Invocation invocation) {
  if (!is_native_command(invocation.command)) return false;
  Worker* worker = nullptr;
  {
    std::lock_guard lock(mutex_);
    auto& slot = workers_[invocation.command];
    if (!slot) slot = std::make_unique<Worker>();
    worker = slot.get();
  }
  worker->post([this, invocation = std::move(invocation)]() mutable {
    handle_native_command_once(std::move(invocation), commands_);
  });
  return true;
}

}  // namespace qmh::bridge
