#pragma once
// The native commands run off the window's thread: each command has one
// worker of its own, so its calls run one after another while the window
// keeps painting and answering the page's other calls.
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "bridge/native_command.h"

namespace qmh::bridge {

class CommandWorkers {
 public:
  explicit CommandWorkers(NativeCommands& commands) : commands_(commands) {}
  // Waits for the calls already taken.
  ~CommandWorkers();
  CommandWorkers(const CommandWorkers&) = delete;
  CommandWorkers& operator=(const CommandWorkers&) = delete;

  // Queues the call on its command's worker, which answers through the
  // invocation's responder. False, with nothing queued, when the name is
  // not a native command.
  bool run(Invocation invocation);

 private:
  class Worker {
   public:
    Worker();
    ~Worker();
    void post(std::function<void()> job);

   private:
    void loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
  };

  NativeCommands& commands_;
  std::mutex mutex_;
  std::map<std::string, std::unique_ptr<Worker>> workers_;
};

}  // namespace qmh::bridge
