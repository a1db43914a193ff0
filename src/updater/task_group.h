#pragma once
// The updater's operations run as tasks of their own, so a check or a
// download in progress never holds up the window. Destroying the group
// waits for the tasks still running.
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace qmh::updater {

class TaskGroup {
 public:
  TaskGroup() = default;
  ~TaskGroup();
  TaskGroup(const TaskGroup&) = delete;
  TaskGroup& operator=(const TaskGroup&) = delete;

  void start(std::function<void()> work);

 private:
  struct Task {
    std::thread thread;
    std::atomic<bool> finished{false};
  };

  std::mutex mutex_;
  std::list<std::unique_ptr<Task>> tasks_;
};

}  // namespace qmh::updater
