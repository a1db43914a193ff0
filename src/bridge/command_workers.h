#pragma once
// The native commands run off the window's thread: each command has one
// worker of its own, so its calls run one after another while the window
// keeps painting and answering the page's other calls.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "bridge/native_command.h"
#include "core/serial_worker.h"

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
  NativeCommands& commands_;
  std::mutex mutex_;
  std::map<std::string, std::unique_ptr<SerialWorker>> workers_;
};

}  // namespace qmh::bridge
