#include "updater/task_group.h"

namespace qmh::updater {

TaskGroup::~TaskGroup() {
  std::list<std::unique_ptr<Task>> tasks;
  {
    std::lock_guard lock(mutex_);
    tasks.swap(tasks_);
  }
  for (auto& task : tasks) task->thread.join();
}

void TaskGroup::start(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  // Finished tasks are joined here, so a long session keeps no dead threads.
  for (auto it = tasks_.begin(); it != tasks_.end();) {
    if ((*it)->finished) {
      (*it)->thread.join();
      it = tasks_.erase(it);
    } else {
      ++it;
    }
  }
  auto task = std::make_unique<Task>();
  Task* raw = task.get();
  task->thread = std::thread([raw, work = std::move(work)] {
    work();
    raw->finished = true;
  });
  tasks_.push_back(std::move(task));
}

}  // namespace qmh::updater
