/*
 * Hands each native call to its command's worker, which is created at the first call.
 */
#include "bridge/command_workers.h"

namespace qmh::bridge {

CommandWorkers::~CommandWorkers() = default;

bool CommandWorkers::run(Invocation invocation) {
  if (!is_native_command(invocation.command)) return false;
  SerialWorker* worker = nullptr;
  {
    // Guards only the map; entries are never removed, so the pointer stays valid after unlocking.
    std::lock_guard lock(mutex_);
    auto& slot = workers_[invocation.command];
    if (!slot) slot = std::make_unique<SerialWorker>();
    worker = slot.get();
  }
  worker->post([this, invocation = std::move(invocation)]() mutable {
    handle_native_command_once(std::move(invocation), commands_);
  });
  return true;
}

}  // namespace qmh::bridge
