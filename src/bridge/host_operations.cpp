/*
 * Routes an operation by its key, answering refusals and unknown keys through the same reply.
 */
#include "bridge/host_operations.h"

namespace qmh::bridge {

void HostOperationRouter::call(std::string_view key, const nlohmann::json& args,
                               const Caller& caller, Reply reply) const {
  if (gate_) {
    if (auto admitted = gate_(key, caller); !admitted) return reply(fail(admitted.error()));
  }
  // Looked up after the gate, so a refused key without a handler gets the gate's text.
  auto it = handlers_.find(key);
  if (it == handlers_.end()) {
    return reply(fail("Command " + std::string(kOperationPrefix) + std::string(key) + " not found"));
  }
  it->second(args, caller, std::move(reply));
}

}  // namespace qmh::bridge
